#pragma once

#include <QGraphicsItem>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QToolBar>

#include "document/CMyMdiSubWindow.h"

class QIconListWidget;
class QListWidget;
class QListWidgetItem;
class QSealSysWidget;
class QSealTmpListWidget;
class QTabWidget;

// The library bar on the right: icon sets, template libraries and the system seals, one tab
// each. It reads "SealIcons" and "SealLibs" once, when it is made, hands new items to the
// active document and tells the main window whenever its visibility or its tab changes.
class CJiHeBar : public QToolBar
{
    Q_OBJECT
public:
    // The tab a style selects; note that 0 selects the middle tab.
    enum STYLE { STYLE_LIB = 0, STYLE_ICON = 1, STYLE_SYS = 2 };

    explicit CJiHeBar(QToolBar* parent = nullptr);

    void OnSubWindowActivated(CMyMdiSubWindow* doc);
    void showStyle(CJiHeBar::STYLE style);
    bool isShowIconBarStyle() const;
    bool isShowLibBarStyle() const;
    bool isShowSysLibBarStyle() const;
    void setVisible(bool visible) override;

    // A library's preview, or an empty icon when the file does not read cleanly.
    static QIcon getImgFromLibFile(QString path);
    // A library's items (the caller owns them), or none when the file does not read cleanly.
    static QList<QGraphicsItem*> getlstFromLibFile(QString path);

    CMyMdiSubWindow* currentDocument() const { return curWindow; }
    QTabWidget* tabs() const { return tabWidget; }
    QIconListWidget* iconListWidget() const { return iconList; }
    QSealTmpListWidget* tmpListWidget() const { return tmpList; }
    QSealSysWidget* sysListWidget() const { return sysList; }

signals:
    void statusChange();
    // New items for the active document, which takes them over.
    void insertTempSeal(QList<QGraphicsItem*> lst);

public slots:
    void OnUseIcon();
    void OnDelIcon();
    void OnDelAllIcon();
    void OnCloseBar();
    void OnInsTmp();
    void OnDelTmp();
    void OnDelAllTmp();
    void OnInsSysSeal();
    void OnTabChange(int index);
    void onItemDoubleClicked(QListWidgetItem* item);

private:
    bool showsTab(int index) const;
    void loadIcons();
    void loadLib();
    void loadSysLib();
    // Asks before a delete; true only for "是".
    bool confirmDelete(const QString& text);
    // Removes the files of the rows from `first` on (or only `row` when `onlyOne`), each row
    // with its file; a file that stays keeps its row, and the user hears of it.
    void deleteRows(QListWidget* list, const QString& folder, int first, bool onlyOne);
    // Deletes the current row and its file after asking, when it is a row the user added.
    void deleteCurrentRow(QListWidget* list, int firstUserRow, const QString& question, const QString& folder);

    // A document may close before the bar hears of the next activation: it is dropped as it
    // announces its end.
    QPointer<CMyMdiSubWindow> curWindow;
    QMetaObject::Connection curWindowClosing;
    QTabWidget* tabWidget = nullptr;
    QIconListWidget* iconList = nullptr;
    QSealTmpListWidget* tmpList = nullptr;
    QSealSysWidget* sysList = nullptr;
};
