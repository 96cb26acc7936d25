#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QToolBar>

class CMyMdiSubWindow;
class QTabWidget;

// The library bar on the right: icon sets, template libraries and the system seals, one tab
// each. It hands new items to the active document and tells the main window whenever its
// visibility or its tab changes.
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

    CMyMdiSubWindow* currentDocument() const { return curWindow; }
    QTabWidget* tabs() const { return tabWidget; }

signals:
    void statusChange();
    // New items for the active document, which takes them over.
    void insertTempSeal(QList<QGraphicsItem*> lst);

public slots:
    void OnCloseBar();
    void OnTabChange(int index);

private:
    bool showsTab(int index) const;

    CMyMdiSubWindow* curWindow = nullptr;
    QTabWidget* tabWidget = nullptr;
};
