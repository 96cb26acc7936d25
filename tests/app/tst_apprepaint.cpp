// What a document shows after the edits that come from the main window's toolbars and the
// property dialog, and after switching and closing documents, at device pixel ratios 1, 1.5 and
// 2: the very pixels its canvas paints when it paints all of itself afresh.
#include <QAction>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include <functional>

#include "app/CToolBar2.h"
#include "app/CToolBarInMenu.h"
#include "app/MainWindow.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "model/CSealBase.h"
#include "properties/CSealPropertyDlg.h"
#include "properties/KuangProperty.h"
#include "support/PropertyEditor.h"
#include "support/ScreenPixels.h"
#include "support/SealTestMain.h"

namespace {

void settle()
{
    settleRepaints();
}

// The property editor's main window on the screen of one ratio, its document holding a heap of
// round seals over the one the editor placed (selected).
struct Desk
{
    explicit Desk(qreal ratio)
    {
        placeAtRatio(&e.w, ratio);
        e.w.resize(1003, 741);
        settle();
        for (int i = 0; i < 4; ++i)
            addSealTo(e.doc, SEAL_YUANG, QPointF(45.0 + 8 * i, 50.0 + 5 * (i % 2)));
        e.select(e.seal);
        e.doc->updateView();
        settle();
    }
    LabelGraphicsView* view() const { return e.doc->getView(); }
    PropertyEditor e;
};

// Every document of the window shows what it paints afresh; returns a description of the first
// that does not, or nothing.
QString screensDiffer(MainWindow& w)
{
    settle();
    const QList<QMdiSubWindow*> windows = w.findChildren<QMdiSubWindow*>();
    for (QMdiSubWindow* sub : windows) {
        auto* doc = qobject_cast<CMyMdiSubWindow*>(sub);
        if (!doc || !doc->isVisible() || !doc->getView())
            continue;
        // Only a document no other one covers shows all of its canvas.
        if (doc != w.getActiveMdiSubWin())
            continue;
        QWidget* vp = doc->getView()->viewport();
        const QImage shown = shownPixels(vp);
        const PixelDifference d = comparePixels(shown, freshRepaint(vp));
        if (d.pixels)
            return doc->windowTitle() + QStringLiteral(": ") + d.describe();
    }
    return QString();
}

using Step = std::function<void(Desk&)>;

QMap<QString, QList<Step>> operations()
{
    QMap<QString, QList<Step>> ops;
    ops["quick toolbar: turn, blur, face, mirror"] = {
        [](Desk& d) { d.e.w.quickPropertyToolBar()->rotationBox()->setValue(33); },
        [](Desk& d) { d.e.w.quickPropertyToolBar()->blurBox()->setValue(12); },
        [](Desk& d) { d.e.w.quickPropertyToolBar()->yangBox()->click(); },
        [](Desk& d) { d.e.w.quickPropertyToolBar()->mirrorBox()->click(); },
    };
    ops["font box"] = {[](Desk& d) { d.e.w.fontToolBar()->OnFontChange(QFont(QStringLiteral("Noto Sans CJK SC"))); }};
    ops["property page: frame size"] = {[](Desk& d) {
                                            auto* page = d.e.open<KuangProperty>(QStringLiteral("边框"));
                                            QVERIFY(page);
                                            page->OnChangeMainKuangWidth(31);
                                            page->OnChangeMainKuangHeight(27);
                                        },
                                        [](Desk& d) {
                                            d.e.dlg().leaveOpenPage();
                                            d.e.doc->OnUnDo();
                                        }};
    ops["switching documents"] = {[](Desk& d) {
                                      d.e.trigger(QStringLiteral("新建(&N)"));
                                      CMyMdiSubWindow* other = d.e.w.getActiveMdiSubWin();
                                      addSealTo(other, SEAL_SIZIF, QPointF(50, 50));
                                  },
                                  [](Desk& d) { d.e.w.findChild<QMdiArea*>()->setActiveSubWindow(d.e.doc); },
                                  [](Desk& d) { d.e.w.findChild<QMdiArea*>()->activateNextSubWindow(); }};
    ops["closing a document"] = {[](Desk& d) {
                                     d.e.trigger(QStringLiteral("新建(&N)"));
                                     addSealTo(d.e.w.getActiveMdiSubWin(), SEAL_SIZIF, QPointF(70, 60));
                                 },
                                 [](Desk& d) {
                                     // Not saved: "否" discards.
                                     d.e.dialogs.answers.enqueue(false);
                                     d.e.w.getActiveMdiSubWin()->close();
                                 }};
    return ops;
}

} // namespace

class TestAppRepaint : public QObject
{
    Q_OBJECT

private slots:
    void screenIsAFreshRepaint_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<qreal>("ratio");
        const QStringList names = operations().keys();
        for (const QString& name : names) {
            for (qreal ratio : {1.0, 1.5, 2.0})
                QTest::addRow("%s, ratio %g", qPrintable(name), ratio) << name << ratio;
        }
    }

    void screenIsAFreshRepaint()
    {
        QFETCH(QString, operation);
        QFETCH(qreal, ratio);
        Desk d(ratio);
        QCOMPARE(d.view()->viewport()->devicePixelRatioF(), ratio);
        const QList<Step> steps = operations().value(operation);
        for (int i = 0; i < steps.size(); ++i) {
            steps.at(i)(d);
            const QString differs = screensDiffer(d.e.w);
            QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(i).arg(differs)));
        }
    }
};

SEAL_TEST_MAIN_RATIOS(TestAppRepaint)
#include "tst_apprepaint.moc"
