// The property window on the small screens of laptops: it opens within the screen, and every
// control of every page can be scrolled into view.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "support/SealTestMain.h"
#include "support/PropertyEditor.h"
#include "support/ScreenPixels.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "properties/MyTreeWidgetItem.h"

namespace {

bool isControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           (qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QScrollBar*>(w));
}

// What the user works on a page: the controls shown there, not the parts inside them (a spin
// box's line edit, a list's scroll bars).
QList<QWidget*> controlsOf(QWidget* page)
{
    QList<QWidget*> out;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!isControl(w) || !w->isVisibleTo(page))
            continue;
        bool inner = false;
        for (QWidget* up = w->parentWidget(); up && up != page; up = up->parentWidget())
            inner = inner || isControl(up);
        if (!inner)
            out << w;
    }
    return out;
}

QRect onScreen(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

QString describe(const QWidget* w)
{
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()),
                                           button ? button->text() : w->objectName());
}

// The item each page edits, and the page of the tree row that opens it.
struct PageCase
{
    int kind;
    int page;
};

}  // namespace

class TestPropertyWindowFit : public QObject
{
    Q_OBJECT
private slots:
    void everyControlCanBeReached_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1280 x 720") << qreal(1);
        QTest::newRow("1600 x 1000 at ratio 1.5") << qreal(1.5);
        QTest::newRow("2400 x 1500 at ratio 2") << qreal(2);
    }
    void everyControlCanBeReached()
    {
        QFETCH(qreal, ratio);
        QScreen* screen = screenAtRatio(ratio);
        QVERIFY(qFuzzyCompare(screen->devicePixelRatio(), ratio));
        const QRect available = screen->availableGeometry();

        ScriptedDialogs dialogs;
        MainWindow w;
        // The offscreen platform maximises a window onto the wrong place of a screen whose ratio
        // is not 1: the window covers the screen by its own size instead.
        w.setWindowState(Qt::WindowNoState);
        w.setScreen(screen);
        w.move(available.topLeft());
        w.resize(available.size());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QAction* newDoc = nullptr;
        QAction* tool = nullptr;
        for (QAction* menu : w.menuBar()->actions())
            for (QAction* a : menu->menu()->actions()) {
                const QString text = a->text().section(QLatin1Char('\t'), 0, 0);
                if (text == QStringLiteral("新建(&N)"))
                    newDoc = a;
                if (text == QStringLiteral("属性工具"))
                    tool = a;
            }
        QVERIFY(newDoc && tool);
        newDoc->trigger();
        CMyMdiSubWindow* doc = w.getActiveMdiSubWin();
        QVERIFY(doc);
        tool->trigger();
        CSealPropertyDlg& dlg = *w.propertyDialog();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));

        QScrollArea* scroller = dlg.pageScroller();

        const PageCase cases[] = {
            {SEAL_YUANG, -1}, // the element tree itself
            {SEAL_YUANG, KuangPage},          {SEAL_YUANG, WenZiPage},        {SEAL_YUANG, ZhuanlunPage},
            {SEAL_YUANG, IconPage},           {SEAL_YUANG, WenXianPage},      {SEAL_YUANG, BianMaPage},
            {SEAL_SHUIPX, HorizLinePage},     {SEAL_SHUZX, VerLinePage},      {SEAL_RENYX, RenYiLinePage},
            {SEAL_HUX, HuLinePage},           {SEAL_TABLE, TablePage},        {SEAL_STARX, StarPage},
            {SEAL_YUANG, WenZiWeiTiaoPage},   {SEAL_HUANPWENZI, SingleWenZiPage}, {SEAL_IMAGE, ImageSealPage},
        };
        QSet<int> shown;
        bool scrolled = false;
        for (const PageCase& c : cases) {
            CSealBase* item = addSealTo(doc, c.kind);
            doc->getView()->clearSelectSealFlag();
            item->setSelected(true);
            QCOMPARE(dlg.pages()->currentIndex(), 0);
            if (c.page >= 0) {
                // The glyph page opens from a text's row (by right click).
                const int rowPage = c.page == WenZiWeiTiaoPage ? int(WenZiPage) : c.page;
                MyTreeWidgetItem* row = nullptr;
                for (MyTreeWidgetItem* r : treeRows(dlg))
                    if (!row && r->page().toInt() == rowPage && (rowPage != WenZiPage || r->QTreeWidgetItem::parent()))
                        row = r;
                QVERIFY2(row, qPrintable(QString::number(c.page)));
                dlg.elementTree()->OnItemDoubleClicked(row, 0);
                if (c.page == WenZiWeiTiaoPage)
                    dlg.OnShowPropertyPage(WenZiWeiTiaoPage, row->value());
                QCOMPARE(dlg.pages()->currentIndex(), CSealPropertyDlg::stackIndex(c.page));
            }
            QWidget* page = dlg.pages()->currentWidget();
            shown.insert(dlg.pages()->currentIndex());
            QCoreApplication::processEvents();

            const QString where = QStringLiteral("page %1 (%2)").arg(dlg.pages()->currentIndex())
                                      .arg(QString::fromLatin1(page->metaObject()->className()));
            QVERIFY2(available.contains(dlg.frameGeometry()), qPrintable(where));
            QCOMPARE(page->width(), 200);
            const QList<QWidget*> controls = controlsOf(page);
            QVERIFY2(!controls.isEmpty(), qPrintable(where));
            scrolled = scrolled || scroller->verticalScrollBar()->isVisible();
            for (QWidget* control : controls) {
                // The whole control, as the user scrolls to it (ensureWidgetVisible would bring
                // only a spin box's text cursor into view).
                const QRect inPages(control->mapTo(scroller->widget(), QPoint(0, 0)), control->size());
                scroller->ensureVisible(inPages.center().x(), inPages.center().y(), inPages.width() / 2 + 1,
                                        inPages.height() / 2 + 1);
                const QRect r = onScreen(control);
                const QString what = where + QLatin1Char(' ') + describe(control);
                QVERIFY2(onScreen(scroller->viewport()).contains(r), qPrintable(what));
                QVERIFY2(available.contains(r), qPrintable(what));
            }
        }
        QCOMPARE(shown.size(), 16);
        // On these screens the tallest pages do not fit: the window scrolls rather than grows.
        QVERIFY(scrolled);
        QVERIFY(available.contains(dlg.frameGeometry()));
    }

    void frameWithinTheArea_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected");
        const QRect laptop(0, 0, 1280, 720);
        QTest::newRow("fits: stays") << QRect(1000, 98, 215, 500) << laptop << QRect(1000, 98, 215, 500);
        QTest::newRow("runs off the bottom: moves up") << QRect(1000, 98, 215, 663) << laptop
                                                       << QRect(1000, 57, 215, 663);
        QTest::newRow("taller than the area: cut") << QRect(1000, 98, 215, 900) << laptop
                                                   << QRect(1000, 0, 215, 720);
        QTest::newRow("off the right and the top") << QRect(1200, -30, 215, 400) << laptop
                                                   << QRect(1065, 0, 215, 400);
        QTest::newRow("second screen, under a top panel") << QRect(1300, 10, 215, 600)
                                                          << QRect(1280, 28, 1067, 639)
                                                          << QRect(1300, 28, 215, 600);
    }
    void frameWithinTheArea()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        QCOMPARE(CSealPropertyDlg::frameWithin(frame, area), expected);
    }
};

SEAL_TEST_MAIN_SCREENS(TestPropertyWindowFit, "screens-small-laptops.json")
#include "tst_propertywindowfit.moc"
