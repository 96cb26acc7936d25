#include "document/CMyMdiSubWindow.h"

#include <QCloseEvent>
#include <QGraphicsItem>

// Placeholder bodies: the document window is being built; until then a window is an empty page.

CMyMdiSubWindow::CMyMdiSubWindow() : curColor(Qt::red) {}

CMyMdiSubWindow::~CMyMdiSubWindow() = default;

void CMyMdiSubWindow::pasteSeals(QList<QGraphicsItem*>&) { }
bool CMyMdiSubWindow::EnableUndo() { return false; }
bool CMyMdiSubWindow::EnableRedo() { return false; }
void CMyMdiSubWindow::setSelectedSameXY() { }
void CMyMdiSubWindow::setSelectedSameLeft() { }
void CMyMdiSubWindow::setSelectedSameRight() { }
void CMyMdiSubWindow::setSelectedSameTop() { }
void CMyMdiSubWindow::setSelectedSameBottom() { }
void CMyMdiSubWindow::setSelectedSameX() { }
void CMyMdiSubWindow::setSelectedSameY() { }
void CMyMdiSubWindow::setSelectedSamePageLeft() { }
void CMyMdiSubWindow::setSelectedSamePageRight() { }
void CMyMdiSubWindow::setSelectedSamePageTop() { }
void CMyMdiSubWindow::setSelectedSamePageBottom() { }
void CMyMdiSubWindow::setSelectedItemColor(QColor) { }
void CMyMdiSubWindow::delSelectedSeal() { }
void CMyMdiSubWindow::delAllSeal() { }
void CMyMdiSubWindow::selectedItemToTop() { }
void CMyMdiSubWindow::selectedToBottom() { }
bool CMyMdiSubWindow::bItemAtLayerTop(QGraphicsItem*) { return false; }
bool CMyMdiSubWindow::bItemAtLayerBottom(QGraphicsItem*) { return false; }
int CMyMdiSubWindow::getSealNum() { return 0; }
void CMyMdiSubWindow::setContextMenu(QMenu*, QMenu*) { }
void CMyMdiSubWindow::setPageSize(QSizeF) { }
QSizeF CMyMdiSubWindow::getPageSize() { return QSizeF(); }
QGraphicsItem* CMyMdiSubWindow::getCurSelectSingleSeal() { return nullptr; }
QRectF CMyMdiSubWindow::getSelectedBround() { return QRectF(); }
void CMyMdiSubWindow::setDocModidy(bool) { }
bool CMyMdiSubWindow::docIsModify() { return false; }
void CMyMdiSubWindow::updateView() { }
void CMyMdiSubWindow::reFreshRuler() { }
void CMyMdiSubWindow::setPageViewMode(bool) { }
void CMyMdiSubWindow::setViewScale(float) { }
float CMyMdiSubWindow::getViewScale() { return 1.0f; }
void CMyMdiSubWindow::setRulerVisible(bool) { }
bool CMyMdiSubWindow::isRulerShow() { return false; }
void CMyMdiSubWindow::setHorizScrollBarVisible(bool) { }
bool CMyMdiSubWindow::horizScrollBarVisible() { return false; }
void CMyMdiSubWindow::setVerizScrollBarVisible(bool) { }
bool CMyMdiSubWindow::verizScrollBarVisible() { return false; }
QList<QGraphicsItem*> CMyMdiSubWindow::getAllSeals() { return {}; }
QList<QGraphicsItem*> CMyMdiSubWindow::getSelectedItems() { return {}; }
bool CMyMdiSubWindow::save() { return false; }
bool CMyMdiSubWindow::saveAs() { return false; }
bool CMyMdiSubWindow::openFile() { return false; }
bool CMyMdiSubWindow::saveAsTemp() { return false; }
bool CMyMdiSubWindow::openTemFile() { return false; }
void CMyMdiSubWindow::print(QPrinter*) { }
QImage CMyMdiSubWindow::selectedItemsToImg(int, bool, bool) { return QImage(); }
QPixmap CMyMdiSubWindow::selectedItemsToImg(int, int, bool, bool) { return QPixmap(); }
void CMyMdiSubWindow::OnUnDo() {}
void CMyMdiSubWindow::OnReDo() {}
void CMyMdiSubWindow::OnZuHeSeal() {}
void CMyMdiSubWindow::OnMouseMove(QPointF) {}
void CMyMdiSubWindow::OnViewOperatedFinish(OPerateOb) {}
void CMyMdiSubWindow::OnCreateObject(SEAL_TYPE, QColor) {}
void CMyMdiSubWindow::OnPressViewCmd(ViewOPCommand) {}
void CMyMdiSubWindow::OnInsertTemSeal(QList<QGraphicsItem*> lst) { qDeleteAll(lst); }
void CMyMdiSubWindow::closeEvent(QCloseEvent* event) { event->accept(); }
