// The second toolbar row as the user meets it in the program: the quick-property toolbar of the
// single selected seal, and the font, zoom and colour toolbar with its font filter, its zoom list
// and its colour swatch; and the picture commands that fill a seal's icon from a file.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QPainter>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <limits>

#include "app/CToolBar2.h"
#include "app/CToolBarInMenu.h"
#include "app/MainWindow.h"
#include "app/MyColorBtn.h"
#include "document/CMyMdiSubWindow.h"
#include "document/CRecordCtrl.h"
#include "document/LabelGraphicsView.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "support/ScriptedDialogs.h"
#include "support/SealTestMain.h"
#include "support/TempProgramDir.h"
#include "support/TestPictures.h"

namespace {

// What the colour swatch shows: the colour of its corner (its border) and of its middle, each
// the same all along.
QList<QColor> swatchPixels(MyColorBtn* swatch)
{
    QPushButton* button = swatch->button();
    const QImage picture = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor edge = picture.pixelColor(0, 0);
    const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const bool border = x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
            if (picture.pixelColor(x, y) != (border ? edge : middle))
                return {};
        }
    return {edge, middle};
}

QString plain(const QString& text)
{
    return text.section(QLatin1Char('\t'), 0, 0);
}

QAction* menuAction(MainWindow& w, const QString& text)
{
    for (QAction* menu : w.menuBar()->actions())
        for (QAction* a : menu->menu()->actions())
            if (plain(a->text()) == text)
                return a;
    return nullptr;
}

QStringList itemTexts(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The families a font box lists when nothing is filtered out.
QStringList allListedFamilies()
{
    QStringList out;
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family))
            out << family;
    return out;
}

QString textFont(CSealBase* seal)
{
    CWenZi text = CWenZi::standard();
    seal->GetDiYiWenZi(text);
    return text.font;
}

// A main window with one new document holding round company seals (the first one selected),
// dialogs answered by script.
struct Desk
{
    explicit Desk(int sealCount = 1)
    {
        window.show();
        menuAction(window, QStringLiteral("新建(&N)"))->trigger();
        doc = window.getActiveMdiSubWin();
        QList<QGraphicsItem*> items;
        for (int i = 0; i < sealCount; ++i) {
            auto* seal = static_cast<CSealBase*>(createSeal(SEAL_YUANG));
            seal->setPos(40 + 50 * i, 40);
            seals << seal;
            items << seal;
        }
        doc->getView()->addSealItems(items);
        doc->setDocModidy(false);
    }
    CSealBase* seal() const { return seals.first(); }
    CToolBarInMenu* quick() { return window.quickPropertyToolBar(); }
    CToolBar2* fonts() { return window.fontToolBar(); }
    int undoRecords() const { return doc->getView()->getRecordCtrl()->recordList.size(); }

    TempProgramDir programDir;
    ScriptedDialogs dialogs;
    MainWindow window;
    CMyMdiSubWindow* doc = nullptr;
    QList<CSealBase*> seals;
};

}  // namespace

class TestQuickToolbars : public QObject
{
    Q_OBJECT

private slots:
    // ---- The quick-property toolbar ----

    void controlsInOrderAndDisabled()
    {
        CToolBarInMenu bar;
        QStringList order;
        for (QAction* a : bar.actions()) {
            if (a->isSeparator()) {
                order << "|";
                continue;
            }
            QWidget* w = bar.widgetForAction(a);
            if (auto* box = qobject_cast<QCheckBox*>(w))
                order << box->text();
            else if (auto* label = qobject_cast<QLabel*>(w))
                order << label->text();
            else if (qobject_cast<QSpinBox*>(w))
                order << "spin";
        }
        QCOMPARE(order, (QStringList{"旋转角:", "spin", "|", "模糊度:", "spin", "|", "阳章", "五星", "图符",
                                     "镜像", "浮雕"}));
        QCOMPARE(bar.rotationBox()->minimum(), -999);
        QCOMPARE(bar.rotationBox()->maximum(), 999);
        QCOMPARE(bar.blurBox()->maximum(), 99);
        const QList<QWidget*> controls{bar.rotationBox(), bar.blurBox(),   bar.yangBox(),  bar.starBox(),
                                       bar.iconBox(),     bar.mirrorBox(), bar.embossBox()};
        for (QWidget* w : controls)
            QVERIFY(!w->isEnabled());
    }

    // Each control writes its own field of the selected seal, marks the document modified and
    // makes no undo record.
    void eachControlWritesItsField_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("rotation 30") << "rotation";
        QTest::newRow("blur 20") << "blur";
        QTest::newRow("yin face") << "阳章";
        QTest::newRow("star off") << "五星";
        QTest::newRow("icon off") << "图符";
        QTest::newRow("mirror") << "镜像";
    }
    void eachControlWritesItsField()
    {
        QFETCH(QString, control);
        Desk desk(2);
        CSealBase* seal = desk.seal();
        CSealBase* other = desk.seals.at(1);
        seal->setSelected(true);
        CToolBarInMenu* bar = desk.quick();
        QCOMPARE(bar->seal(), seal);
        QVERIFY(!desk.doc->docIsModify());
        QVERIFY(seal->bYangSeal && seal->sealIcon.bShow && seal->sealIcon.bStar && !seal->bMirror);

        if (control == "rotation")
            bar->rotationBox()->setValue(30);
        else if (control == "blur")
            bar->blurBox()->setValue(20);
        else if (control == "阳章")
            bar->yangBox()->click();
        else if (control == "五星")
            bar->starBox()->click();
        else if (control == "图符")
            bar->iconBox()->click();
        else
            bar->mirrorBox()->click();

        QCOMPARE(seal->rotation, control == "rotation" ? 30.0 : 0.0);
        QCOMPARE(seal->noice, control == "blur" ? 20 : 0);
        QCOMPARE(seal->bYangSeal, control != "阳章");
        QCOMPARE(seal->sealIcon.bStar, control != "五星");
        QCOMPARE(seal->sealIcon.bShow, control != "图符");
        QCOMPARE(seal->bMirror, control == "镜像");
        QVERIFY(desk.doc->docIsModify());
        QCOMPARE(desk.undoRecords(), 0);
        // The other seal is untouched.
        QCOMPARE(other->rotation, 0.0);
        QCOMPARE(other->noice, 0);
        QVERIFY(other->bYangSeal && other->sealIcon.bShow && other->sealIcon.bStar && !other->bMirror);
    }

    // Showing a seal changes nothing: values outside a box's range show clamped, the seal keeps
    // its own, and the document is not marked modified.
    void loadingWritesNothingBack_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<int>("blur");
        QTest::addColumn<int>("rotationShown");
        QTest::addColumn<int>("blurShown");
        QTest::newRow("12.5 degrees") << 12.5 << 30 << 12 << 30;
        QTest::newRow("-12.5 degrees, blur 100") << -12.5 << 100 << -12 << 99;
        QTest::newRow("beyond the box") << 5000.0 << 0 << 999 << 0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0 << 0 << 0;
    }
    void loadingWritesNothingBack()
    {
        QFETCH(double, rotation);
        QFETCH(int, blur);
        QFETCH(int, rotationShown);
        QFETCH(int, blurShown);
        Desk desk;
        CSealBase* seal = desk.seal();
        seal->rotation = rotation;
        seal->noice = blur;
        seal->bYangSeal = false;
        seal->bMirror = true;
        seal->sealIcon.bShow = false;  // a hidden star shows unchecked
        QSignalSpy modified(desk.doc, &CMyMdiSubWindow::docModied);

        seal->setSelected(true);
        CToolBarInMenu* bar = desk.quick();
        QCOMPARE(bar->rotationBox()->value(), rotationShown);
        QCOMPARE(bar->blurBox()->value(), blurShown);
        QVERIFY(!bar->yangBox()->isChecked());
        QVERIFY(!bar->starBox()->isChecked());
        QVERIFY(!bar->iconBox()->isChecked());
        QVERIFY(bar->mirrorBox()->isChecked());
        QVERIFY(!bar->embossBox()->isChecked());
        QVERIFY(bar->rotationBox()->isEnabled());
        QVERIFY(bar->iconBox()->isEnabled());

        QCOMPARE(seal->noice, blur);
        QVERIFY(std::isnan(rotation) ? std::isnan(seal->rotation) : seal->rotation == rotation);
        QVERIFY(!desk.doc->docIsModify());
        QCOMPARE(modified.count(), 0);

        // The user stepping the box is an edit again.
        if (rotationShown < bar->rotationBox()->maximum()) {
            bar->rotationBox()->stepUp();
            QCOMPARE(seal->rotation, double(rotationShown + 1));
            QVERIFY(desk.doc->docIsModify());
        }
    }

    void typingAppliesEveryValue()
    {
        Desk desk;
        desk.seal()->setSelected(true);
        QSpinBox* box = desk.quick()->rotationBox();
        box->selectAll();
        QList<double> seen;
        QObject::connect(box, &QSpinBox::valueChanged, box, [&] { seen << desk.seal()->rotation; });
        QTest::keyClicks(box, QStringLiteral("45"));
        QCOMPARE(seen, (QList<double>{4, 45}));
    }

    void nothingOrSeveralOrAGroupDisables()
    {
        Desk desk(2);
        CToolBarInMenu* bar = desk.quick();
        desk.seal()->setSelected(true);
        QVERIFY(bar->blurBox()->isEnabled());
        desk.seals.at(1)->setSelected(true);
        QCOMPARE(bar->seal(), nullptr);
        QVERIFY(!bar->blurBox()->isEnabled());
        QVERIFY(!bar->embossBox()->isEnabled());
        // The controls keep their last values and clicking them does nothing.
        bar->rotationBox()->setValue(77);
        QCOMPARE(desk.seal()->rotation, 0.0);

        desk.doc->OnZuHeSeal();
        QCOMPARE(desk.doc->getSelectedItems().size(), 1);
        QCOMPARE(bar->seal(), nullptr);
        QVERIFY(!bar->yangBox()->isEnabled());
    }

    // The emboss box goes by the seal's flag: it asks for a picture to turn emboss on and drops
    // the picture to turn it off; a cancelled or unreadable picture leaves the seal as it was.
    void embossPicture()
    {
        Desk desk;
        CSealBase* seal = desk.seal();
        const QString good = desk.programDir.filePath("emboss.png");
        QVERIFY(testDiscPicture().save(good));
        const QString bad = desk.programDir.filePath("emboss.jpg");
        QVERIFY(desk.programDir.write("emboss.jpg", "no picture in here"));
        const QImage before(8, 8, QImage::Format_RGB32);
        seal->sealIcon.image = before;
        seal->setSelected(true);
        CToolBarInMenu* bar = desk.quick();

        bar->embossBox()->click();  // cancelled
        QCOMPARE(desk.dialogs.fileCaptions.last(), QStringLiteral("装入图像..."));
        QCOMPARE(desk.dialogs.fileDirs.last(), desk.programDir.path());
        QVERIFY(!seal->bEmboss);
        QVERIFY(!bar->embossBox()->isChecked());
        QVERIFY(!desk.doc->docIsModify());

        desk.dialogs.openFiles.enqueue(bad);
        bar->embossBox()->click();
        QVERIFY(!seal->bEmboss);
        QVERIFY(!bar->embossBox()->isChecked());
        QCOMPARE(seal->sealIcon.image, before);
        QCOMPARE(desk.dialogs.messages.size(), 1);
        QCOMPARE(desk.dialogs.messages.first().text, bad + QStringLiteral("文件格式不正确！"));
        QVERIFY(!desk.doc->docIsModify());

        desk.dialogs.openFiles.enqueue(good);
        bar->embossBox()->click();
        QVERIFY(seal->bEmboss);
        QCOMPARE(seal->sealIcon.image.size(), QSize(32, 32));
        QVERIFY(!seal->sealIcon.bColorFromPen);
        QVERIFY(desk.doc->docIsModify());
        QVERIFY(bar->iconBox()->isEnabled());  // until the seal is loaded again
        bar->OnCurSelectedSeal(seal);
        QVERIFY(!bar->iconBox()->isEnabled());

        desk.doc->setDocModidy(false);
        bar->embossBox()->click();
        QVERIFY(!seal->bEmboss);
        QVERIFY(seal->sealIcon.image.isNull());
        QVERIFY(desk.doc->docIsModify());
        QCOMPARE(desk.dialogs.fileCaptions.size(), 3);  // turning off asks nothing
        QCOMPARE(desk.undoRecords(), 0);
    }

    // The toolbar holds the document and its seal only while the document lives, whoever
    // deletes it and whether or not anyone tells the toolbar.
    void closedDocumentIsForgotten()
    {
        CToolBarInMenu bar;
        auto* doc = new CMyMdiSubWindow;
        auto* seal = static_cast<CSealBase*>(createSeal(SEAL_YUANG));
        QList<QGraphicsItem*> items{seal};
        doc->getView()->addSealItems(items);
        seal->setSelected(true);
        bar.OnSubWindowActivated(doc);
        QCOMPARE(bar.document(), doc);
        QCOMPARE(bar.seal(), seal);
        QVERIFY(bar.mirrorBox()->isEnabled());
        delete doc;
        QCOMPARE(bar.document(), nullptr);
        QCOMPARE(bar.seal(), nullptr);
        QVERIFY(!bar.mirrorBox()->isEnabled());
        bar.mirrorBox()->click();  // nothing left to write to
        bar.blurBox()->setValue(5);
    }

    // "清除印章图符" hides the icon of the single selected seal; the "图符" box follows.
    void clearIconHidesTheIcon()
    {
        Desk desk(2);
        desk.seal()->setSelected(true);
        QVERIFY(desk.quick()->iconBox()->isChecked());
        menuAction(desk.window, QStringLiteral("清除印章图符"))->trigger();
        QVERIFY(!desk.seal()->sealIcon.bShow);
        QVERIFY(desk.seals.at(1)->sealIcon.bShow);
        QVERIFY(!desk.quick()->iconBox()->isChecked());
        QVERIFY(desk.doc->docIsModify());
        desk.quick()->iconBox()->click();
        QVERIFY(desk.seal()->sealIcon.bShow);
    }

    // ---- The font, zoom and colour toolbar ----

    void fontToolbarWidgets()
    {
        CToolBar2 bar;
        QList<QWidget*> order;
        for (QAction* a : bar.actions())
            order << bar.widgetForAction(a);
        QCOMPARE(order, (QList<QWidget*>{bar.chineseOnlyBox(), bar.fontBox(), bar.zoomBox(), bar.colorButton()}));
        QCOMPARE(bar.chineseOnlyBox()->text(), QStringLiteral("仅中文"));
        QVERIFY(!bar.chineseOnlyBox()->isChecked());
        QVERIFY(!bar.fontBox()->isEditable());
        QCOMPARE(bar.fontBox()->fontFilters(), QFontComboBox::FontFilters(QFontComboBox::AllFonts));
        QCOMPARE(bar.fontBox()->writingSystem(), QFontDatabase::Any);
        QCOMPARE(bar.colorButton()->toolTip(), QStringLiteral("设置印章颜色"));
        QCOMPARE(bar.colorButton()->button()->size(), QSize(22, 22));
        QCOMPARE(bar.zoomBox()->toolTip(), QStringLiteral("视图比例"));
        QCOMPARE(itemTexts(bar.zoomBox()),
                 (QStringList{"25%", "50%", "75%", "100%", "150%", "175%", "200%", "250%", "275%", "300%", "325%",
                              "350%", "375%", "400%", "425%", "450%", "500%", "525%", "550%", "575%", "600%",
                              "700%", "800%", "900%", "1000%"}));
        QCOMPARE(bar.zoomBox()->currentText(), QStringLiteral("25%"));
        QVERIFY(!bar.zoomBox()->isEnabled());
    }

    // The zoom box and the zoom entries of the View menu keep each other in step.
    void zoomBoxRoundTrip()
    {
        Desk desk;
        QComboBox* box = desk.fonts()->zoomBox();
        QVERIFY(box->isEnabled());
        box->setCurrentText(QStringLiteral("150%"));
        QCOMPARE(desk.doc->getViewScale(), 1.5f);
        menuAction(desk.window, QStringLiteral("放大显示(&I)"))->trigger();
        QCOMPARE(desk.doc->getViewScale(), 1.75f);
        QCOMPARE(box->currentText(), QStringLiteral("175%"));

        // 125% has no item: the box stays where it was, and choosing that item again is no change.
        menuAction(desk.window, QStringLiteral("正常显示(&N)"))->trigger();
        QCOMPARE(box->currentText(), QStringLiteral("100%"));
        menuAction(desk.window, QStringLiteral("放大显示(&I)"))->trigger();
        QCOMPARE(desk.doc->getViewScale(), 1.25f);
        QCOMPARE(box->currentText(), QStringLiteral("100%"));
        box->setCurrentText(QStringLiteral("100%"));
        QCOMPARE(desk.doc->getViewScale(), 1.25f);

        // A factor near an item snaps to it when the document shows again.
        menuAction(desk.window, QStringLiteral("新建(&N)"))->trigger();
        CMyMdiSubWindow* second = desk.window.getActiveMdiSubWin();
        QCOMPARE(box->currentText(), QStringLiteral("100%"));
        second->setViewScale(1.504f);
        QCOMPARE(box->currentText(), QStringLiteral("150%"));
        QCOMPARE(second->getViewScale(), 1.5f);

        menuAction(desk.window, QStringLiteral("全部关闭"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->currentText(), QStringLiteral("150%"));
    }

    // The swatch shows the single selection's colour, new elements take it, and a click on it
    // asks for a colour for the selection.
    void swatchFollowsTheSelection()
    {
        CToolBar2 fresh;
        QCOMPARE(fresh.getColor(), QColor(255, 0, 0));
        QCOMPARE(fresh.colorButton()->button()->styleSheet(),
                 QStringLiteral("border:1px solid #000000;background-color: rgb(255,0,0); "));
        QCOMPARE(swatchPixels(fresh.colorButton()), (QList<QColor>{Qt::black, QColor(255, 0, 0)}));

        Desk desk(2);
        desk.seals.at(1)->SetColor(QColor(0, 0, 255));
        desk.seals.at(1)->setSelected(true);
        CToolBar2* bar = desk.fonts();
        QCOMPARE(bar->getColor(), QColor(0, 0, 255));
        QCOMPARE(bar->colorButton()->button()->styleSheet(),
                 QStringLiteral("border:1px solid #000000;background-color: rgb(0,0,255); "));
        QCOMPARE(swatchPixels(bar->colorButton()), (QList<QColor>{Qt::black, QColor(0, 0, 255)}));
        desk.seal()->setSelected(true);  // two selected: the swatch keeps its colour
        QCOMPARE(bar->getColor(), QColor(0, 0, 255));

        desk.window.drawingToolBar()->actions().at(0)->trigger();  // a horizontal line
        QCOMPARE(desk.doc->getView()->getCreatObjLst().size(), 1);
        QCOMPARE(static_cast<CSealBase*>(desk.doc->getView()->getCreatObjLst().first())->color, QColor(0, 0, 255));

        desk.dialogs.colors.enqueue(QColor(0, 128, 0));
        QTest::mouseClick(bar->colorButton()->button(), Qt::LeftButton);
        QCOMPARE(desk.seal()->color, QColor(0, 128, 0));
        QCOMPARE(desk.seals.at(1)->color, QColor(0, 128, 0));
    }

    // Without the filter the box lists every family; with it only those that write Simplified
    // Chinese, and lifting it brings every family back.
    void chineseOnlyFilter()
    {
        CToolBar2 bar;
        const QStringList chinese = CToolBar2::getChinsesFontName();
        qInfo("Simplified Chinese families here: %s", qPrintable(chinese.join(QStringLiteral(", "))));
        QVERIFY(bar.containsChinese(QStringLiteral("Noto Sans CJK SC")));
        QVERIFY(bar.containsChinese(QStringLiteral("Noto Serif CJK SC")));
        QVERIFY(!bar.containsChinese(QStringLiteral("noto sans cjk sc")));
        const QStringList all = itemTexts(bar.fontBox());
        QCOMPARE(all, allListedFamilies());

        QSignalSpy listChanged(&bar, &CToolBar2::onChangeListFont);
        QSignalSpy fontChosen(&bar, &CToolBar2::changeFont);
        bar.chineseOnlyBox()->click();
        QVERIFY(bar.isFontOnlyChinese());
        const QStringList filtered = itemTexts(bar.fontBox());
        QVERIFY(!filtered.isEmpty());
        for (const QString& family : all)
            QCOMPARE(filtered.contains(family), chinese.contains(family));
        QVERIFY(filtered.contains(QStringLiteral("Noto Sans CJK SC")));
        QCOMPARE(listChanged.count(), 1);
        QCOMPARE(listChanged.first().first().toBool(), true);

        bar.setFontOnlyChinese(false);
        QVERIFY(!bar.chineseOnlyBox()->isChecked());
        QCOMPARE(itemTexts(bar.fontBox()), all);
        QCOMPARE(listChanged.last().first().toBool(), false);
        QCOMPARE(fontChosen.count(), 0);  // filtering chooses nothing
    }

    // The box starts on the interface font's family. Leaving the Chinese-only list keeps the
    // family chosen in it.
    void fontBoxKeepsItsFamilyAcrossTheFilter()
    {
        CToolBar2 bar;
        QFontComboBox* box = bar.fontBox();
        QCOMPARE(box->currentText(), QFontInfo(QApplication::font()).family());
        bar.setFontOnlyChinese(true);
        const int serif = box->findText(QStringLiteral("Noto Serif CJK SC"));
        QVERIFY(serif >= 0);
        box->setCurrentIndex(serif);
        bar.setFontOnlyChinese(false);
        QCOMPARE(box->count(), allListedFamilies().size());
        QCOMPARE(box->currentText(), QStringLiteral("Noto Serif CJK SC"));
    }

    // The opened list writes each family's name in that family, larger than the box's text.
    void fontListShowsEachFamilyInItsFace()
    {
        CToolBar2 bar;
        QFontComboBox* box = bar.fontBox();
        QStyleOptionViewItem option;
        option.initFrom(box->view());
        option.font = box->font();
        option.fontMetrics = box->fontMetrics();
        option.rect = QRect(0, 0, 400, 60);
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        auto picture = [&](const QString& family) {
            const QModelIndex index = box->model()->index(box->findText(family), 0);
            QImage img(option.rect.size(), QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter painter(&img);
            box->itemDelegate()->paint(&painter, option, index);
            painter.end();
            return img;
        };
        // Both names have the same letters apart from "Sans"/"Serif": compare the shared
        // beginning, "Noto S", drawn in the two faces.
        const QImage sans = picture(QStringLiteral("Noto Sans CJK SC"));
        const QImage serif = picture(QStringLiteral("Noto Serif CJK SC"));
        const int shared = QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("Noto S"));
        int inked = 0, differing = 0;
        for (int y = 0; y < sans.height(); ++y)
            for (int x = 0; x < shared; ++x) {
                inked += qGray(sans.pixel(x, y)) < 128;
                differing += sans.pixel(x, y) != serif.pixel(x, y);
            }
        QVERIFY(inked > 20);
        QVERIFY2(differing > inked / 4, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(inked)));
        const QModelIndex first = box->model()->index(0, 0);
        QVERIFY(box->itemDelegate()->sizeHint(option, first).height() >= box->fontMetrics().height() * 1.4);
    }

    // A family the user chooses goes to every selected seal; the filter changing the current
    // family leaves the seals' fonts alone.
    void fontBoxWritesOnlyWhatTheUserChooses()
    {
        Desk desk(2);
        QComboBox* box = desk.fonts()->fontBox();
        const QString stored = textFont(desk.seal());
        for (CSealBase* s : desk.seals)
            s->setSelected(true);
        desk.doc->setDocModidy(false);
        // Start on a family the filter removes, so that filtering moves the current item.
        int latin = -1;
        for (int i = 0; i < box->count() && latin < 0; ++i)
            if (!desk.fonts()->containsChinese(box->itemText(i)))
                latin = i;
        if (latin < 0)
            QSKIP("every installed family writes Chinese");
        box->setCurrentIndex(latin);

        const QString before = box->currentText();
        menuAction(desk.window, QStringLiteral("字体选择器中仅显示中文字体"))->trigger();
        QVERIFY(desk.fonts()->isFontOnlyChinese());
        QVERIFY(menuAction(desk.window, QStringLiteral("字体选择器中仅显示中文字体"))->isChecked());
        QVERIFY(box->currentText() != before);
        menuAction(desk.window, QStringLiteral("字体选择器中仅显示中文字体"))->trigger();
        QVERIFY(!desk.fonts()->isFontOnlyChinese());
        for (CSealBase* s : desk.seals)
            QCOMPARE(textFont(s), stored);
        QVERIFY(!desk.doc->docIsModify());

        // The user steps to another family with the keyboard.
        desk.fonts()->setFontOnlyChinese(true);
        box->setCurrentIndex(0);
        QTest::keyClick(box, Qt::Key_Down);
        const QString chosen = box->currentText();
        QCOMPARE(chosen, box->itemText(1));
        for (CSealBase* s : desk.seals)
            QCOMPARE(textFont(s), chosen);
        QVERIFY(desk.doc->docIsModify());
        QCOMPARE(desk.undoRecords(), 0);
    }

    // ---- Pictures from files ----

    // A file that gives no picture changes nothing and says so; the seal keeps its icon and no
    // image element waits to be placed.
    void unreadablePictureFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("icon from a damaged file") << "从文件装入印章图符" << 1 << true;
        QTest::newRow("icon from a missing file") << "从文件装入印章图符" << 1 << false;
        QTest::newRow("picture to the selected seal") << "图像粘贴为图符印章" << 1 << true;
        QTest::newRow("picture to a new image element") << "图像粘贴为图符印章" << 0 << true;
        QTest::newRow("image element, missing file") << "图像粘贴为图符印章" << 2 << false;
    }
    void unreadablePictureFile()
    {
        QFETCH(QString, command);
        QFETCH(int, selected);
        QFETCH(bool, fileThere);
        Desk desk(2);
        const QString path = desk.programDir.filePath("picture.png");
        if (fileThere)
            QVERIFY(desk.programDir.write("picture.png", QByteArray("\x89PNG\r\n\x1a\n truncated", 19)));
        CSealBase* seal = desk.seal();
        const QImage old = testDiscPicture();
        seal->sealIcon.image = old;
        for (int i = 0; i < selected; ++i)
            desk.seals.at(i)->setSelected(true);
        desk.doc->setDocModidy(false);

        desk.dialogs.openFiles.enqueue(path);
        menuAction(desk.window, command)->trigger();
        QCOMPARE(desk.dialogs.fileCaptions, QStringList{QStringLiteral("打开图像...")});
        QCOMPARE(desk.dialogs.messages.size(), 1);
        QCOMPARE(desk.dialogs.messages.first().title, QStringLiteral("警告"));
        QCOMPARE(desk.dialogs.messages.first().text,
                 path + (fileThere ? QStringLiteral("文件格式不正确！") : QStringLiteral("文件打开出错！")));
        QCOMPARE(seal->sealIcon.image, old);
        QVERIFY(seal->sealIcon.bStar);
        QVERIFY(desk.doc->getView()->getCreatObjLst().isEmpty());
        QVERIFY(!desk.doc->docIsModify());
    }

    // A readable file still does what it did: the seal's icon, or a new image element.
    void readablePictureFile()
    {
        Desk desk(2);
        const QString path = desk.programDir.filePath("picture.png");
        QVERIFY(testDiscPicture().save(path));
        desk.seal()->setSelected(true);
        desk.quick()->iconBox()->click();  // hidden; loading a picture shows it again
        desk.dialogs.openFiles.enqueue(path);
        menuAction(desk.window, QStringLiteral("从文件装入印章图符"))->trigger();
        QCOMPARE(desk.seal()->sealIcon.image.size(), QSize(32, 32));
        QVERIFY(!desk.seal()->sealIcon.bStar);
        QVERIFY(desk.quick()->iconBox()->isChecked());

        desk.seals.at(1)->setSelected(true);
        desk.dialogs.openFiles.enqueue(path);
        menuAction(desk.window, QStringLiteral("图像粘贴为图符印章"))->trigger();
        QCOMPARE(desk.doc->getView()->getCreatObjLst().size(), 1);
        auto* image = static_cast<CSealBase*>(desk.doc->getView()->getCreatObjLst().first());
        QCOMPARE(image->sealType, int(SEAL_IMAGE));
        QCOMPARE(image->sealIcon.image.size(), QSize(32, 32));
        QVERIFY(desk.dialogs.messages.isEmpty());
    }
};

SEAL_TEST_MAIN(TestQuickToolbars)
#include "tst_quicktoolbars.moc"
