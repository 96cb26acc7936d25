// The pages of the drawing elements (lines, arc, star, table, picture, the three text elements)
// as the user meets them: opened from the element tree, read and typed into by their captions,
// left, and undone with 撤销.

#include <QCheckBox>
#include <QFontComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "support/SealTestMain.h"
#include "support/PropertyEditor.h"
#include "support/StreamBytes.h"
#include "support/TestPictures.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "elements/CImageSeal.h"
#include "elements/CRenYXSeal.h"
#include "elements/CStarXSeal.h"
#include "elements/CZhuHeSeal.h"
#include "properties/CSealPropertyDlg.h"
#include "properties/MyQLabel.h"
#include "properties/MyTreeWidget.h"
#include "properties/MyTreeWidgetItem.h"

namespace {

// A caption as compared here: without its spaces and colon.
QString bare(QString text)
{
    static const QRegularExpression padding(QStringLiteral("[\\s:：]"));
    return text.remove(padding);
}

// A page's controls as the user reads them, top to bottom: each caption with the control
// beside it, and the check boxes by their own text.
class PageReader
{
public:
    explicit PageReader(QWidget* page) { walk(page->layout()); }

    // The control of the nth row with the caption (spaces do not count); null when there is none.
    QWidget* control(const QString& caption, int nth = 0) const
    {
        for (const auto& row : rows)
            if (row.first == bare(caption) && nth-- == 0)
                return row.second;
        return nullptr;
    }
    // What the row shows: the number or text in its box, "on" or "off" for a check box, or
    // "hidden" when the row is not shown.
    QString shown(const QString& caption, int nth = 0) const
    {
        QWidget* c = control(caption, nth);
        if (!c)
            return QStringLiteral("missing");
        if (c->isHidden())
            return QStringLiteral("hidden");
        if (auto* box = qobject_cast<QAbstractSpinBox*>(c))
            return box->text();
        if (auto* check = qobject_cast<QCheckBox*>(c))
            return check->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        if (auto* font = qobject_cast<QFontComboBox*>(c))
            return font->currentText();
        if (auto* line = qobject_cast<QLineEdit*>(c))
            return line->text();
        return QStringLiteral("?");
    }
    // Types a value into the row's box, or clicks its check box, as the user does.
    void set(const QString& caption, double value, int nth = 0) const
    {
        QWidget* c = control(caption, nth);
        QVERIFY2(c && !c->isHidden(), qPrintable(caption));
        if (auto* d = qobject_cast<QDoubleSpinBox*>(c))
            d->setValue(value);
        else if (auto* i = qobject_cast<QSpinBox*>(c))
            i->setValue(int(value));
        else if (auto* check = qobject_cast<QCheckBox*>(c))
            check->click();
    }

private:
    void walk(QLayout* layout)
    {
        if (!layout)
            return;
        QWidget* caption = nullptr;
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->layout()) {
                walk(item->layout());
                continue;
            }
            QWidget* w = item->widget();
            if (!w)
                continue;
            if (auto* check = qobject_cast<QCheckBox*>(w))
                rows.append({bare(check->text()), w});
            else if (qobject_cast<QLineEdit*>(w))
                rows.append({QStringLiteral("文字内容"), w}); // the text field stands under its section
            else if (dynamic_cast<MyQLabel*>(w))
                caption = w;
            else if (caption) {
                rows.append({bare(static_cast<QLabel*>(caption)->text()), w});
                caption = nullptr;
            } else if (!qobject_cast<QAbstractSpinBox*>(w) && w->layout())
                walk(w->layout()); // a group of controls shared with another page
        }
    }

    QList<QPair<QString, QWidget*>> rows;
};

// The main window with one document holding one new element, selected, as the user has it
// after placing one.
struct ElementEditor : PropertyEditor
{
    using PropertyEditor::PropertyEditor;

    // The page of the nth top-level row of the tree (an element's own row), opened by a double
    // click.
    PropertyBase* open(int row = 0)
    {
        auto* item = dynamic_cast<MyTreeWidgetItem*>(dlg().elementTree()->tree()->topLevelItem(row));
        if (!item)
            return nullptr;
        dlg().elementTree()->OnItemDoubleClicked(item, 0);
        return qobject_cast<PropertyBase*>(dlg().pages()->currentWidget());
    }
    void leave() { dlg().leaveOpenPage(); }
    // What the document holds of the element: its record, with the frame of a text or star
    // element brought up to its text box or icon, as every paint does.
    QByteArray state() const
    {
        seal->GetSealRect();
        return recordBytes(*seal);
    }
};

} // namespace

class TestElementPages : public QObject
{
    Q_OBJECT
private slots:
    // A new element's page shows its defaults; the rows of other kinds are hidden. Opening and
    // leaving changes nothing and records nothing.
    void openingShowsTheDefaults_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QStringList>("expected"); // "caption=shown", "caption#n=shown" for the nth
        const QStringList centre{"横向定位=60.00", "纵向定位=60.00"};
        const QStringList text{"文字内容=江北青禾应用软件公司", "笔画加粗=0.00", "空心字=off",
                               "左右(右左)排版=on"};
        QTest::newRow("horizontal line")
            << int(SEAL_SHUIPX) << "horizLineProperty"
            << centre + QStringList{"线宽=1.00", "线长=40.00", "启用定制效果=off"};
        QTest::newRow("vertical line")
            << int(SEAL_SHUZX) << "VerLineProperty" << centre + QStringList{"线宽=1.00", "线长=40.00"};
        QTest::newRow("oblique line")
            << int(SEAL_RENYX) << "RenYiLineProperty"
            << centre + QStringList{"线宽=1.00", "宽度=40.00", "高度=40.00", "倾角=45"};
        QTest::newRow("arc") << int(SEAL_HUX) << "HuLinePropertye"
                             << centre + QStringList{"线宽=1.20",   "宽度=42.00",   "高度=42.00",
                                                     "起始角度=30", "终止角度=150", "弧线闭合成扇形=on"};
        // The star is its icon: the outline and texture-line rows show the icon's settings.
        QTest::newRow("star") << int(SEAL_STARX) << "StarPropertye"
                              << centre + QStringList{"线宽=0.35",   "宽度=12.00", "高度=12.00",
                                                      "线宽#1=0.08", "条数=0",     "直线(贝塞尔曲线)=off"};
        QTest::newRow("table") << int(SEAL_TABLE) << "TableProperty"
                               << centre + QStringList{"外框线宽=0.60",  "分隔线宽=0.30", "表格宽度=60.00",
                                                       "表格高度=38.63", "表格列数=4",    "表格行数=3"};
        QTest::newRow("horizontal text")
            << int(SEAL_SHUPWENZI) << "SingleWenZiProperty"
            << centre + text + QStringList{"宽度=70.00",      "高度=6.50",       "字宽=6.00",
                                           "字高=6.50",       "行列数=1",        "横向(纵向)排版=on",
                                           "环绕角度=hidden", "倾斜角度=hidden", "弧顶朝上(下)=hidden"};
        QTest::newRow("ring text") << int(SEAL_HUANPWENZI) << "SingleWenZiProperty"
                                   << centre + text +
                                          QStringList{
                                              "宽度=42.00",    "高度=39.00",      "字宽=4.50",
                                              "字高=7.50",     "环绕角度=235",    "弧顶朝上(下)=on",
                                              "行列数=hidden", "倾斜角度=hidden", "横向(纵向)排版=hidden"};
        QTest::newRow("free text")
            << int(SEAL_RENYWENZI) << "SingleWenZiProperty"
            << centre + text + QStringList{"宽度=42.00",    "高度=42.00",          "字宽=4.50",
                                           "字高=6.50",     "倾斜角度=45",         "环绕角度=hidden",
                                           "行列数=hidden", "弧顶朝上(下)=hidden", "横向(纵向)排版=hidden"};
        QTest::newRow("picture") << int(SEAL_IMAGE) << "ImageSealProperty"
                                 << centre + QStringList{"宽度=20.00", "高度=20.00",      "线宽=0.08",
                                                         "条数=0",     "颜色跟随画笔=on", "图符透明白色)=on"};
    }
    void openingShowsTheDefaults()
    {
        QFETCH(int, kind);
        QFETCH(QString, pageClass);
        QFETCH(QStringList, expected);
        ElementEditor e(kind);
        const QByteArray entry = e.state();
        PropertyBase* page = e.open();
        QVERIFY(page);
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()), pageClass);
        QCOMPARE(page->boundSeal(), e.seal);
        const PageReader reader(page);
        for (const QString& row : expected) {
            const QString where = row.section(QLatin1Char('='), 0, 0);
            const QString caption = where.section(QLatin1Char('#'), 0, 0);
            const int nth = where.section(QLatin1Char('#'), 1, 1).toInt();
            QCOMPARE(reader.shown(caption, nth) + " (" + where + ")",
                     row.section(QLatin1Char('='), 1) + " (" + where + ")");
        }
        e.leave();
        QCOMPARE(recordCount(e.doc), 0);
        QVERIFY(!e.doc->docIsModify());
        QCOMPARE(e.state(), entry);
    }

    // A stay on a page gives one undo step where the element's record puts the centre back too
    // (horizontal and oblique line, arc, picture), and two elsewhere: the element first, then the
    // centre, so the first 撤销 moves the element back and the second undoes the rest.
    void oneOrTwoUndoSteps_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("steps");
        QTest::newRow("horizontal line") << int(SEAL_SHUIPX) << "线长" << 60.0 << 1;
        QTest::newRow("vertical line") << int(SEAL_SHUZX) << "线长" << 55.0 << 2;
        QTest::newRow("oblique line") << int(SEAL_RENYX) << "倾角" << 30.0 << 1;
        QTest::newRow("arc") << int(SEAL_HUX) << "终止角度" << 200.0 << 1;
        QTest::newRow("arc sector box") << int(SEAL_HUX) << "弧线闭合成扇形" << 0.0 << 1;
        QTest::newRow("star") << int(SEAL_STARX) << "宽度" << 20.0 << 2;
        QTest::newRow("star texture lines") << int(SEAL_STARX) << "条数" << 5.0 << 2;
        QTest::newRow("table") << int(SEAL_TABLE) << "分隔线宽" << 0.5 << 2;
        QTest::newRow("horizontal text") << int(SEAL_SHUPWENZI) << "字高" << 8.0 << 2;
        QTest::newRow("ring text") << int(SEAL_HUANPWENZI) << "环绕角度" << 200.0 << 2;
        QTest::newRow("free text") << int(SEAL_RENYWENZI) << "倾斜角度" << 30.0 << 2;
        QTest::newRow("picture") << int(SEAL_IMAGE) << "宽度" << 30.0 << 1;
        QTest::newRow("picture colour") << int(SEAL_IMAGE) << "颜色跟随画笔" << 0.0 << 1;
    }
    void oneOrTwoUndoSteps()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(double, value);
        QFETCH(int, steps);
        ElementEditor e(kind);
        const QByteArray entry = e.state();
        const PageReader page(e.open());
        page.set(caption, value);
        page.set("横向定位", 30);
        QCOMPARE(e.seal->GetCenterPt(), QPointF(30, 60));
        QVERIFY(e.doc->docIsModify());
        const QByteArray edited = e.state();
        QVERIFY(edited != entry);
        e.leave();
        QCOMPARE(recordCount(e.doc), steps);

        e.trigger("撤销");
        if (steps == 2) {
            // The centre is back; the element's own change is still there.
            QCOMPARE(e.seal->GetCenterPt(), QPointF(60, 60));
            QVERIFY(e.state() != entry);
            e.trigger("撤销");
        }
        QCOMPARE(e.state(), entry);
        for (int i = 0; i < steps; ++i)
            e.trigger("重做");
        QCOMPARE(e.state(), edited);
    }

    // The oblique line's box and inclination follow each other: a new inclination keeps the
    // line's length, a new width lets the inclination follow; undo and redo give each state back
    // exactly as it was.
    void obliqueLineRefits()
    {
        ElementEditor e(SEAL_RENYX);
        auto* line = static_cast<CRenYXSeal*>(e.seal);
        PageReader page(e.open());
        page.set("倾角", 30);
        QCOMPARE(page.shown("宽度"), QStringLiteral("48.99"));
        QCOMPARE(page.shown("高度"), QStringLiteral("28.28"));
        page.set("倾角", 120); // draws like 60 and keeps the 120 typed
        QCOMPARE(line->GetQinJ(), 120);
        QCOMPARE(page.shown("宽度"), QStringLiteral("28.28"));
        QCOMPARE(page.shown("高度"), QStringLiteral("48.99"));
        e.leave();
        e.trigger("撤销");
        QCOMPARE(line->GetQinJ(), 45);
        QVERIFY(qAbs(line->mainKuang.dWidth - 40) < 1e-9 && qAbs(line->mainKuang.dHeight - 40) < 1e-9);

        // A width typed in: the inclination is the box's, cut to whole degrees; redo brings the
        // 60 x 40 box back, not one refitted to 33 degrees.
        page = PageReader(e.open());
        page.set("宽度", 60);
        QCOMPARE(page.shown("倾角"), QStringLiteral("33"));
        e.leave();
        const QByteArray wide = e.state();
        e.trigger("撤销");
        QCOMPARE(line->GetQinJ(), 45);
        e.trigger("重做");
        QCOMPARE(e.state(), wide);
        QCOMPARE(line->mainKuang.dWidth, 60.0);
        QCOMPARE(line->GetQinJ(), 33);
    }

    // A free text turned on its page refits its box along the new direction, keeping the old
    // box's diagonal; undo gives back the text, its box and its inclination. The ring-only
    // controls never write a free text's inclination or its ring flag.
    void freeTextRefits()
    {
        ElementEditor e(SEAL_RENYWENZI);
        CWenZi* text = e.seal->getDiYiWenZi();
        PropertyBase* opened = e.open();
        auto* page = qobject_cast<SingleWenZiProperty*>(opened);
        QVERIFY(page);
        const PageReader reader(page);
        const double diagonal = std::hypot(42.0, 42.0);

        page->OnChangeAngle(200);
        page->OnArtAtTop(true);
        page->OnHengPai(true);
        QCOMPARE(text->dAngle, 45.0);
        QVERIFY(text->bHuanPai && !text->bArtAtTop);
        QVERIFY(!e.doc->docIsModify());

        reader.set("倾斜角度", 30);
        QCOMPARE(text->dAngle, 30.0);
        QVERIFY(qAbs(text->dWidth - std::cos(30 * 3.1415926 / 180) * diagonal) < 1e-9);
        QVERIFY(qAbs(text->dHeight - std::sin(30 * 3.1415926 / 180) * diagonal) < 1e-9);
        QCOMPARE(e.seal->GetSealRect().width(), 100 * text->dWidth);
        QCOMPARE(reader.shown("宽度"), QStringLiteral("51.44"));
        QVERIFY(text->bHuanPai);
        e.leave();
        QCOMPARE(recordCount(e.doc), 1);

        e.trigger("撤销");
        QCOMPARE(text->dAngle, 45.0);
        QCOMPARE(text->dWidth, 42.0);
        QCOMPARE(text->dHeight, 42.0);
        QCOMPARE(e.seal->GetSealRect().width(), 4200.0);
        QCOMPARE(reader.shown("倾斜角度"), QStringLiteral("45"));
    }

    // The picture page follows the selection even while it is not shown; a group binds nothing
    // until one of its pictures is opened from the tree.
    void imagePageFollowsTheSelection()
    {
        ElementEditor e(SEAL_IMAGE);
        auto* page = qobject_cast<ImageSealProperty*>(e.dlg().pages()->widget(15));
        QCOMPARE(page->boundImage(), e.seal);
        CSealBase* other = addSealTo(e.doc, SEAL_IMAGE, QPointF(120, 60));
        other->SetSize(25, 10);
        e.select(other);
        QCOMPARE(page->boundImage(), other);
        QCOMPARE(PageReader(page).shown("宽度"), QString::number(other->mainKuang.dWidth, 'f', 2));
        e.select(addSealTo(e.doc, SEAL_YUANG, QPointF(60, 120)));
        QCOMPARE(page->boundImage(), nullptr);

        auto* group = new CZhuHeSeal(nullptr);
        group->addToGroup({e.seal, addSealTo(e.doc, SEAL_STARX, QPointF(90, 90))});
        e.doc->getView()->addZuHeSeal(group);
        e.select(group);
        QCOMPARE(page->boundImage(), nullptr);
        QCOMPARE(e.open(0), page);
        QCOMPARE(page->boundImage(), e.seal);
    }

    // A picture from a file shows in the element and undoes with its stay; a file that is no
    // picture changes nothing and says so.
    void imagePageLoadsAPicture()
    {
        ElementEditor e(SEAL_IMAGE);
        auto* page = qobject_cast<ImageSealProperty*>(e.open());
        QVERIFY(page);
        QTemporaryDir dir;
        const QString junk = dir.filePath("junk.png");
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        f.close();
        e.dialogs.openFiles.enqueue(junk);
        page->OnLoadPicture();
        QCOMPARE(e.dialogs.messages.size(), 1);
        QVERIFY(e.dialogs.messages.last().text.startsWith(junk));
        QVERIFY(e.seal->sealIcon.image.isNull());
        QVERIFY(!e.doc->docIsModify());

        const QString disc = dir.filePath("disc.png");
        QVERIFY(testDiscPicture().save(disc));
        e.dialogs.openFiles.enqueue(disc);
        page->OnLoadPicture();
        QCOMPARE(e.seal->sealIcon.image.size(), QSize(32, 32));
        QCOMPARE(static_cast<CImageSeal*>(e.seal)->getSize(), QSizeF(20, 20));
        e.leave();
        QCOMPARE(recordCount(e.doc), 1);
        e.trigger("撤销");
        QVERIFY(e.seal->sealIcon.image.isNull());
    }

    // The star and the picture get exactly the size typed, also when turned (where the base
    // resize would solve another size for the turn), and undo and redo give exact sizes back.
    void exactSizes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<double>("side"); // of the new element, mm
        QTest::newRow("star") << int(SEAL_STARX) << 0.0 << 12.0;
        QTest::newRow("turned star") << int(SEAL_STARX) << 30.0 << 12.0;
        QTest::newRow("picture") << int(SEAL_IMAGE) << 0.0 << 20.0;
        QTest::newRow("turned picture") << int(SEAL_IMAGE) << 30.0 << 20.0;
    }
    void exactSizes()
    {
        QFETCH(int, kind);
        QFETCH(double, rotation);
        QFETCH(double, side);
        ElementEditor e(kind);
        CSealBase* el = e.seal;
        el->rotation = rotation;
        auto exactly = [el](double w, double h) {
            el->GetSealRect();
            return el->mainKuang.dWidth == w && el->mainKuang.dHeight == h && el->sealIcon.dWidth == w &&
                   el->sealIcon.dHeight == h;
        };
        const PageReader page(e.open());
        page.set("宽度", 20.5);
        page.set("高度", 15.25);
        QVERIFY(exactly(20.5, 15.25));
        e.leave();
        for (int round = 0; round < 2; ++round) {
            while (recordCount(e.doc) > 0 && e.doc->getView()->EnableUndo())
                e.trigger("撤销");
            QVERIFY(exactly(side, side));
            while (e.doc->getView()->EnableRedo())
                e.trigger("重做");
            QVERIFY(exactly(20.5, 15.25));
        }
    }

    // The star's outline and texture-line controls edit the star itself (its icon), and its
    // undo step gives them back.
    void starOutlineAndTextureLines()
    {
        ElementEditor e(SEAL_STARX);
        const CIcon& star = e.seal->sealIcon;
        const PageReader page(e.open());
        page.set("线宽", 0.8);
        page.set("线宽", 0.2, 1);
        page.set("条数", 4);
        page.set("直线(贝塞尔曲线)", 1);
        QCOMPARE(star.dLineWidth, 0.8);
        QCOMPARE(star.dWenXianWidth, 0.2);
        QCOMPARE(star.iWenXianNum, 4);
        QVERIFY(star.bWenXianZhiXian);
        QVERIFY(!star.wenXianPath.isEmpty());
        e.leave();
        QCOMPARE(recordCount(e.doc), 1);
        e.trigger("撤销");
        QCOMPARE(star.dLineWidth, 0.35);
        QCOMPARE(star.dWenXianWidth, 0.08);
        QCOMPARE(star.iWenXianNum, 0);
        QVERIFY(!star.bWenXianZhiXian);
        QCOMPARE(page.shown("直线(贝塞尔曲线)"), QStringLiteral("off"));
    }
};

SEAL_TEST_MAIN(TestElementPages)
#include "tst_elementpages.moc"
