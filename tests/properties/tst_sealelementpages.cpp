// The pages of a seal's other elements as the user meets them in the property dialog: rotary
// lines ("转    轮"), icon ("图    符"), texture lines ("纹    线") and the code ring (the row with
// the code's text). Each is opened from the element tree of a seal in the main window and driven
// through its controls, found by the captions the user reads.

#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <functional>

#include "support/SealTestMain.h"
#include "support/ScriptedDialogs.h"
#include "support/StreamBytes.h"
#include "support/TestPictures.h"
#include "app/MainWindow.h"
#include "document/CMyMdiSubWindow.h"
#include "document/CRecordCtrl.h"
#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "model/SealFactory.h"
#include "properties/CSealPropertyDlg.h"
#include "properties/MyTreeWidget.h"
#include "properties/MyTreeWidgetItem.h"

namespace {

// A model field a row checks, read from the seal.
using Field = std::function<QVariant(const CSealBase*)>;

// The tree rows of the four pages; the code row is labelled with the code's text.
const char* const kRotary = "转    轮";
const char* const kIcon = "图    符";
const char* const kTexture = "纹    线";
const char* const kCode = "@code";

// Values no kind has by default, so that a page showing them has read this seal.
void giveDistinctValues(CSealBase* seal)
{
    if (CZhuanLun* lines = seal->getZhuanLunXian()) {
        lines->dLineWidth = 0.6;
        lines->dWidth = 21.25;
        lines->dHeight = 7.5;
        lines->dJianJu = 2.25;
        lines->dXoffset = 1.5;
        lines->dYoffset = -2.75;
    }
    CIcon& icon = seal->sealIcon;
    icon.dLineWidth = 0.3;
    icon.dWidth = 14.5;
    icon.dHeight = 13.25;
    icon.dXoffset = 0.75;
    icon.dYoffset = -1.25;
    icon.dWenXianWidth = 0.12;
    icon.iWenXianNum = 3;
    icon.bWenXianZhiXian = false;
    icon.bColorFromPen = true;
    icon.bWhiteToTrans = true;
    CWenLine& texture = seal->mainKuang.wenLine;
    texture.bRandom = true;
    texture.dLineWidth = 0.35;
    texture.iLineNum = 4;
    texture.bZhiXian = false;
    texture.bPoWai = true;
    texture.bPoNei = false;
    if (CBianMa* code = seal->getSealBianMa()) {
        code->text = QStringLiteral("1234567890123");
        code->dZiWidth = 2.5;
        code->dZiHeight = 3.25;
        code->dLong = 30;
        code->dOffset = 1.75;
        code->dAngle = 123.7;
        code->iPenWidth = 15;
        code->bHollow = false;
        code->bXieTi = false;
        code->bAtKuang = false;
        code->bAtShangBu = false;
    }
}

QByteArray sealBytes(const CSealBase* seal)
{
    return recordBytes(*seal);
}

int recordCount(CMyMdiSubWindow* doc)
{
    return int(doc->getView()->getRecordCtrl()->recordList.size());
}

// What a control shows, as the user reads it.
QString shown(QWidget* control)
{
    if (auto* box = qobject_cast<QDoubleSpinBox*>(control))
        return QString::number(box->value(), 'f', box->decimals());
    if (auto* box = qobject_cast<QSpinBox*>(control))
        return QString::number(box->value());
    if (auto* box = qobject_cast<QCheckBox*>(control))
        return box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    if (auto* box = qobject_cast<QFontComboBox*>(control))
        return box->currentFont().family();
    if (auto* box = qobject_cast<QComboBox*>(control))
        return box->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    return QStringLiteral("?");
}

// Changes a control as the user does; a check box is clicked into the state given ("on"/"off").
void enter(QWidget* control, const QString& value)
{
    if (auto* box = qobject_cast<QDoubleSpinBox*>(control))
        box->setValue(value.toDouble());
    else if (auto* box = qobject_cast<QSpinBox*>(control))
        box->setValue(value.toInt());
    else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        if (box->isChecked() != (value == QLatin1String("on")))
            box->click();
    } else if (auto* box = qobject_cast<QFontComboBox*>(control))
        box->setCurrentFont(QFont(value));
    else if (auto* box = qobject_cast<QComboBox*>(control))
        box->setCurrentText(value);
    else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
        QTest::keyClicks(edit, value);
    } else
        QFAIL("no such control");
}

// The control beside a caption, or the check box with that text; the code text field is the
// line edit of the page.
QWidget* control(QWidget* page, const QString& caption)
{
    if (caption == QLatin1String("@text"))
        return page->findChild<QLineEdit*>();
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        if (box->text() == caption)
            return box;
    for (QHBoxLayout* line : page->findChildren<QHBoxLayout*>()) {
        if (line->count() < 2)
            continue;
        auto* label = qobject_cast<QLabel*>(line->itemAt(0)->widget());
        if (label && (label->text() == caption || label->text() == MyQLabel::padded(caption)))
            return line->itemAt(1)->widget();
    }
    return nullptr;
}

bool rowShown(QWidget* page, const QString& caption)
{
    QWidget* c = control(page, caption);
    return c && !c->isHidden();
}

// A family the font box lists that is not the one it shows.
QString anotherFamily(QFontComboBox* box)
{
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) != box->currentFont().family())
            return box->itemText(i);
    return QString();
}

// Paints the seal as the page does, building its raster when it is blurred.
void paint(CSealBase* seal)
{
    QImage page(400, 400, QImage::Format_ARGB32);
    QPainter p(&page);
    p.scale(0.01, 0.01);
    seal->DrawObject(&p);
}

int moveCount(const QPainterPath& path)
{
    int n = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        n += path.elementAt(i).isMoveTo() ? 1 : 0;
    return n;
}

// The main window with one document holding one seal of the kind, selected, as the user has it
// after placing one; the property dialog follows the window as in the program.
struct Editor
{
    ScriptedDialogs dialogs;
    MainWindow w;
    CMyMdiSubWindow* doc = nullptr;
    CSealBase* seal = nullptr;

    explicit Editor(int kind, std::function<void(CSealBase*)> prepare = giveDistinctValues)
    {
        w.show();
        trigger("新建(&N)");
        doc = w.getActiveMdiSubWin();
        seal = add(kind);
        if (prepare)
            prepare(seal);
        select(seal);
        doc->setDocModidy(false);
    }
    CSealBase* add(int kind, QPointF centre = QPointF(60, 60))
    {
        auto* made = qgraphicsitem_cast<CSealBase*>(createSeal(kind));
        made->SetCenterPt(centre);
        QList<QGraphicsItem*> items{made};
        doc->getView()->addSealItems(items);
        return made;
    }
    CSealPropertyDlg& dlg() { return *w.propertyDialog(); }
    void select(QGraphicsItem* item)
    {
        doc->getView()->clearSelectSealFlag();
        if (item)
            item->setSelected(true);
        dlg().OnSubWindowActivated(doc);
    }
    void trigger(const QString& text)
    {
        for (QAction* menu : w.menuBar()->actions())
            for (QAction* a : menu->menu()->actions())
                if (a->text().section(QLatin1Char('\t'), 0, 0) == text) {
                    a->trigger();
                    return;
                }
        QFAIL(qPrintable(text));
    }
    // The tree row of an element of the seal (the nth seal in the tree), or null.
    MyTreeWidgetItem* row(const QString& label, const CSealBase* of = nullptr)
    {
        of = of ? of : seal;
        QString want = label;
        if (label == QLatin1String(kCode)) {
            want = of->getSealBianMa() ? of->getSealBianMa()->text : QString();
            if (want.isEmpty())
                want = QStringLiteral("无");
        }
        for (QTreeWidgetItemIterator it(dlg().elementTree()->tree()); *it; ++it) {
            auto* r = dynamic_cast<MyTreeWidgetItem*>(*it);
            if (r && r->getSeal() == of && r->QTreeWidgetItem::parent() && r->text(0) == want)
                return r;
        }
        return nullptr;
    }
    // Opens the element's page by a double click on its row; null when the seal has no such row.
    PropertyBase* open(const QString& label, const CSealBase* of = nullptr)
    {
        MyTreeWidgetItem* r = row(label, of);
        if (!r)
            return nullptr;
        dlg().elementTree()->OnItemDoubleClicked(r, 0);
        return qobject_cast<PropertyBase*>(dlg().pages()->currentWidget());
    }
};

}  // namespace

Q_DECLARE_METATYPE(Field)

class TestSealElementPages : public QObject
{
    Q_OBJECT
private slots:
    // One row per control: the page shows the seal's value on opening; a change writes the
    // model's field at once and marks the document modified; leaving gives one undo step; undo
    // gives back the seal's stored bytes as they were on entry, redo those after the edit.
    void editOneControl_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("before");  // shown on opening
        QTest::addColumn<QString>("value");   // entered
        QTest::addColumn<Field>("field");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("after");  // shown after the edit; empty: the value entered

        const int round = SEAL_YUANZL1;  // round rotary seal: rotary lines, a picture icon
        const int company = SEAL_YUANG;  // round company seal: a star icon
        auto lines = [](double CZhuanLun::*f) {
            return Field([f](const CSealBase* s) { return QVariant(s->getZhuanLunXian()->*f); });
        };
        QTest::newRow("rotary line width") << round << kRotary << "线宽：" << "0.60" << "0.00"
                                           << lines(&CZhuanLun::dLineWidth) << QVariant(0.0) << "";
        QTest::newRow("rotary width") << round << kRotary << "宽  度：" << "21.25" << "18.50"
                                      << lines(&CZhuanLun::dWidth) << QVariant(18.5) << "";
        QTest::newRow("rotary height") << round << kRotary << "高  度：" << "7.50" << "9.25"
                                       << lines(&CZhuanLun::dHeight) << QVariant(9.25) << "";
        QTest::newRow("rotary gap") << round << kRotary << "间  距：" << "2.25" << "3.00"
                                    << lines(&CZhuanLun::dJianJu) << QVariant(3.0) << "";
        QTest::newRow("rotary x offset") << round << kRotary << "水平偏移：" << "1.50" << "-4.25"
                                         << lines(&CZhuanLun::dXoffset) << QVariant(-4.25) << "";
        QTest::newRow("rotary y offset") << round << kRotary << "垂直偏移：" << "-2.75" << "5.50"
                                         << lines(&CZhuanLun::dYoffset) << QVariant(5.5) << "";

        auto icon = [](auto CIcon::*f) {
            return Field([f](const CSealBase* s) { return QVariant(s->sealIcon.*f); });
        };
        QTest::newRow("star outline") << company << kIcon << "线宽:" << "0.30" << "-0.50"
                                      << icon(&CIcon::dLineWidth) << QVariant(-0.5) << "";
        QTest::newRow("icon width") << company << kIcon << "宽度：" << "14.50" << "10.25"
                                    << icon(&CIcon::dWidth) << QVariant(10.25) << "";
        QTest::newRow("icon height") << company << kIcon << "高度：" << "13.25" << "9.50"
                                     << icon(&CIcon::dHeight) << QVariant(9.5) << "";
        QTest::newRow("icon x offset") << company << kIcon << "水平偏移：" << "0.75" << "-3.00"
                                       << icon(&CIcon::dXoffset) << QVariant(-3.0) << "";
        QTest::newRow("icon y offset") << company << kIcon << "垂直偏移：" << "-1.25" << "2.50"
                                       << icon(&CIcon::dYoffset) << QVariant(2.5) << "";
        QTest::newRow("icon line width") << company << kIcon << "线宽：" << "0.12" << "0.25"
                                         << icon(&CIcon::dWenXianWidth) << QVariant(0.25) << "";
        QTest::newRow("icon line count") << company << kIcon << "条 数：" << "3" << "7"
                                         << icon(&CIcon::iWenXianNum) << QVariant(7) << "";
        QTest::newRow("icon straight lines") << company << kIcon << "直线(贝塞尔曲线)" << "off" << "on"
                                             << icon(&CIcon::bWenXianZhiXian) << QVariant(true) << "";
        QTest::newRow("icon colour from pen") << round << kIcon << "颜色跟随画笔" << "on" << "off"
                                              << icon(&CIcon::bColorFromPen) << QVariant(false) << "";
        QTest::newRow("icon white transparent") << round << kIcon << "图符透明白色)" << "on" << "off"
                                                << icon(&CIcon::bWhiteToTrans) << QVariant(false) << "";

        auto texture = [](auto CWenLine::*f) {
            return Field([f](const CSealBase* s) { return QVariant(s->mainKuang.wenLine.*f); });
        };
        QTest::newRow("texture evenly") << company << kTexture << "生成方式：" << "完全随机" << "均匀随机"
                                        << texture(&CWenLine::bRandom) << QVariant(false) << "";
        QTest::newRow("texture width") << company << kTexture << "线  宽：" << "0.35" << "0.50"
                                       << texture(&CWenLine::dLineWidth) << QVariant(0.5) << "";
        QTest::newRow("texture count") << company << kTexture << "条  数：" << "4" << "0"
                                       << texture(&CWenLine::iLineNum) << QVariant(0) << "";
        QTest::newRow("texture straight") << company << kTexture << "直线(贝赛尔曲线)" << "off" << "on"
                                          << texture(&CWenLine::bZhiXian) << QVariant(true) << "";
        QTest::newRow("texture outer edge") << company << kTexture << "纹线穿破边框外沿" << "on" << "off"
                                            << texture(&CWenLine::bPoWai) << QVariant(false) << "";
        QTest::newRow("texture inner edge") << company << kTexture << "纹线穿破边框内沿" << "off" << "on"
                                            << texture(&CWenLine::bPoNei) << QVariant(true) << "";

        auto code = [](auto CBianMa::*f) {
            return Field([f](const CSealBase* s) { return QVariant(s->getSealBianMa()->*f); });
        };
        QTest::newRow("code text") << company << kCode << "@text" << "1234567890123" << "9876543210"
                                   << code(&CBianMa::text) << QVariant(QStringLiteral("9876543210")) << "";
        QTest::newRow("code glyph width") << company << kCode << "编码字宽：" << "2.50" << "3.75"
                                          << code(&CBianMa::dZiWidth) << QVariant(3.75) << "";
        QTest::newRow("code glyph height") << company << kCode << "编码字高：" << "3.25" << "4.00"
                                           << code(&CBianMa::dZiHeight) << QVariant(4.0) << "";
        QTest::newRow("code wrap angle") << company << kCode << "环绕角度：" << "123" << "-95"
                                         << code(&CBianMa::dAngle) << QVariant(-95.0) << "";
        QTest::newRow("code length") << int(SEAL_FCW) << kCode << "编码长度：" << "30.00" << "24.50"
                                     << code(&CBianMa::dLong) << QVariant(24.5) << "";
        QTest::newRow("code distance") << company << kCode << "离主边框：" << "1.75" << "0.50"
                                       << code(&CBianMa::dOffset) << QVariant(0.5) << "";
        QTest::newRow("code stroke cut to hundredths") << company << kCode << "笔画加粗：" << "0.15" << "0.29"
                                                       << code(&CBianMa::iPenWidth) << QVariant(28) << "0.28";
        QTest::newRow("code hollow") << company << kCode << "空心字" << "off" << "on"
                                     << code(&CBianMa::bHollow) << QVariant(true) << "";
        QTest::newRow("code italic") << company << kCode << "斜体字" << "off" << "on"
                                     << code(&CBianMa::bXieTi) << QVariant(true) << "";
        QTest::newRow("code on the frame") << company << kCode << "编码在框上" << "off" << "on"
                                           << code(&CBianMa::bAtKuang) << QVariant(true) << "";
        QTest::newRow("code at the top") << company << kCode << "编码在印章上部" << "off" << "on"
                                         << code(&CBianMa::bAtShangBu) << QVariant(true) << "";
        QTest::newRow("code font") << company << kCode << "字体：" << "" << "@another"
                                   << code(&CBianMa::font) << QVariant(QStringLiteral("@another")) << "";
    }
    void editOneControl()
    {
        QFETCH(int, kind);
        QFETCH(QString, element);
        QFETCH(QString, caption);
        QFETCH(QString, before);
        QFETCH(QString, value);
        QFETCH(Field, field);
        QFETCH(QVariant, stored);
        QFETCH(QString, after);

        Editor e(kind);
        PropertyBase* page = e.open(element);
        QVERIFY(page);
        QWidget* c = control(page, caption);
        QVERIFY2(c && !c->isHidden(), qPrintable(caption));
        if (auto* fonts = qobject_cast<QFontComboBox*>(c)) {
            // "宋体" is not installed here: the box keeps showing what it showed.
            value = anotherFamily(fonts);
            stored = value;
        } else {
            QCOMPARE(shown(c), before);
        }
        QVERIFY(!e.doc->docIsModify());
        const QByteArray entry = sealBytes(e.seal);

        enter(c, value);
        QCOMPARE(field(e.seal), stored);
        QVERIFY(e.doc->docIsModify());
        QCOMPARE(shown(c), after.isEmpty() ? value : after);
        QCOMPARE(recordCount(e.doc), 0);
        const QByteArray edited = sealBytes(e.seal);
        QVERIFY(edited != entry);

        e.dlg().leaveOpenPage();
        QCOMPARE(recordCount(e.doc), 1);
        e.trigger("撤销");
        QCOMPARE(sealBytes(e.seal), entry);
        e.trigger("重做");
        QCOMPARE(sealBytes(e.seal), edited);
    }

    // Several changes of one stay, leaving, give one undo step that gives back all of them.
    void oneStepPerStay_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("edits");  // caption=value, in order
        QTest::newRow("rotary gap and height") << int(SEAL_YUANZL1) << kRotary
                                               << QStringList{"间  距：=4.00", "高  度：=12.00"};
        QTest::newRow("icon size, offsets, colour")
            << int(SEAL_YUANZL1) << kIcon
            << QStringList{"宽度：=9.00", "高度：=8.00", "水平偏移：=1.00", "垂直偏移：=-2.00", "颜色跟随画笔=off"};
        QTest::newRow("texture width, count, outer edge")
            << int(SEAL_YUANG) << kTexture << QStringList{"线  宽：=0.20", "条  数：=9", "纹线穿破边框外沿=off"};
        QTest::newRow("code text, height, top")
            << int(SEAL_YUANG) << kCode << QStringList{"@text=A-77", "编码字高：=2.00", "编码在印章上部=on"};
    }
    void oneStepPerStay()
    {
        QFETCH(int, kind);
        QFETCH(QString, element);
        QFETCH(QStringList, edits);
        Editor e(kind);
        const QByteArray entry = sealBytes(e.seal);
        PropertyBase* page = e.open(element);
        QVERIFY(page);
        for (const QString& edit : edits) {
            QWidget* c = control(page, edit.section(QLatin1Char('='), 0, 0));
            QVERIFY2(c, qPrintable(edit));
            enter(c, edit.section(QLatin1Char('='), 1));
        }
        const QByteArray edited = sealBytes(e.seal);
        e.dlg().leaveOpenPage();
        QCOMPARE(recordCount(e.doc), 1);
        e.trigger("撤销");
        QCOMPARE(sealBytes(e.seal), entry);
        e.trigger("重做");
        QCOMPARE(sealBytes(e.seal), edited);
    }

    // Opening a page and leaving it without a change records nothing, marks nothing modified,
    // changes no stored byte and draws no new frame texture lines.
    void visitWithoutChange_data()
    {
        QTest::addColumn<QString>("element");
        QTest::newRow("rotary") << kRotary;
        QTest::newRow("icon") << kIcon;
        QTest::newRow("texture") << kTexture;
        QTest::newRow("code") << kCode;
    }
    void visitWithoutChange()
    {
        QFETCH(QString, element);
        Editor e(SEAL_YUANZL1);
        paint(e.seal);  // the frame's texture lines are drawn
        const QPainterPath lines = e.seal->mainKuang.wenLine.path;
        QVERIFY(!lines.isEmpty());
        const QByteArray entry = sealBytes(e.seal);
        QVERIFY(e.open(element));
        e.dlg().reFresh(e.seal);
        e.dlg().leaveOpenPage();
        QCOMPARE(recordCount(e.doc), 0);
        QVERIFY(!e.doc->docIsModify());
        QCOMPARE(sealBytes(e.seal), entry);
        QVERIFY(e.seal->mainKuang.wenLine.bCreated);
        QCOMPARE(e.seal->mainKuang.wenLine.path, lines);
    }

    // Which rows a page shows depends on the seal: the star outline only for a star, the code's
    // wrap angle on elliptic frames and its length elsewhere, its distance from the frame only
    // while it is not on the frame; a name seal has no rotary lines to open.
    void rowsPerKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("shownRows");
        QTest::addColumn<QStringList>("hiddenRows");
        const QStringList elliptic{"环绕角度：", "离主边框："};
        const QStringList straight{"编码长度：", "离主边框："};
        QTest::newRow("company seal star") << int(SEAL_YUANG) << kIcon << QStringList{"线宽:", "宽度："}
                                           << QStringList{};
        QTest::newRow("rotary seal picture") << int(SEAL_YUANZL1) << kIcon << QStringList{"宽度："}
                                             << QStringList{"线宽:"};
        QTest::newRow("company seal code") << int(SEAL_YUANG) << kCode << elliptic << QStringList{"编码长度："};
        QTest::newRow("oval seal code") << int(SEAL_ELLIPSE) << kCode << elliptic << QStringList{"编码长度："};
        QTest::newRow("oval rotary seal code") << int(SEAL_ELLIPSEZL) << kCode << elliptic
                                               << QStringList{"编码长度："};
        QTest::newRow("circle shape code") << int(SEAL_ELLIPSEX) << kCode << elliptic << QStringList{"编码长度："};
        QTest::newRow("square finance code") << int(SEAL_FCW) << kCode << straight << QStringList{"环绕角度："};
        QTest::newRow("square rotary code") << int(SEAL_FZHUANLUN1) << kCode << straight
                                            << QStringList{"环绕角度："};
        QTest::newRow("triangle seal code") << int(SEAL_SANJIAO) << kCode << straight << QStringList{"环绕角度："};
        QTest::newRow("rectangle shape code") << int(SEAL_JUXINX) << kCode << straight
                                              << QStringList{"环绕角度："};
        QTest::newRow("name seal code") << int(SEAL_SIZIF) << kCode << straight << QStringList{"环绕角度："};
        QTest::newRow("name seal rotary") << int(SEAL_LIANGZI) << kRotary << QStringList{} << QStringList{};
        QTest::newRow("oval rotary seal lines") << int(SEAL_ELLIPSEZL1) << kRotary << QStringList{"线宽："}
                                                << QStringList{};
    }
    void rowsPerKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, element);
        QFETCH(QStringList, shownRows);
        QFETCH(QStringList, hiddenRows);
        Editor e(kind);
        PropertyBase* page = e.open(element);
        if (shownRows.isEmpty()) {
            QVERIFY(!page);  // no tree row to open
            return;
        }
        QVERIFY(page);
        for (const QString& caption : shownRows)
            QVERIFY2(rowShown(page, caption), qPrintable(caption));
        for (const QString& caption : hiddenRows)
            QVERIFY2(control(page, caption) && !rowShown(page, caption), qPrintable(caption));
    }

    // "编码在框上" hides the distance row at once and shows it again when cleared; a seal
    // loaded with the code on the frame opens with the row hidden.
    void codeOnFrameHidesDistance()
    {
        Editor e(SEAL_YUANG);
        PropertyBase* page = e.open(kCode);
        QWidget* onFrame = control(page, QStringLiteral("编码在框上"));
        QVERIFY(rowShown(page, QStringLiteral("离主边框：")));
        enter(onFrame, QStringLiteral("on"));
        QVERIFY(!rowShown(page, QStringLiteral("离主边框：")));
        enter(onFrame, QStringLiteral("off"));
        QVERIFY(rowShown(page, QStringLiteral("离主边框：")));
        e.dlg().leaveOpenPage();

        e.seal->getSealBianMa()->bAtKuang = true;
        e.select(e.seal);
        page = e.open(kCode);
        QVERIFY(!rowShown(page, QStringLiteral("离主边框：")));
    }

    // Values outside a box's range (as a file may hold them) are shown clamped, but the seal
    // keeps them: a visit writes nothing back, and an edit of another control leaves them.
    void outOfRangeShownClamped_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("clamped");
        QTest::addColumn<QString>("otherEdit");  // caption=value
        QTest::addColumn<Field>("field");
        QTest::addColumn<QVariant>("held");
        QTest::newRow("rotary width") << int(SEAL_YUANZL1) << kRotary << "宽  度：" << "0.00" << "间  距：=1.00"
                                      << Field([](const CSealBase* s) { return QVariant(s->getZhuanLunXian()->dWidth); })
                                      << QVariant(-4.0);
        QTest::newRow("icon line count") << int(SEAL_YUANZL1) << kIcon << "条 数：" << "0" << "宽度：=6.00"
                                         << Field([](const CSealBase* s) { return QVariant(s->sealIcon.iWenXianNum); })
                                         << QVariant(-3);
        QTest::newRow("texture width") << int(SEAL_YUANZL1) << kTexture << "线  宽：" << "0.00" << "条  数：=2"
                                       << Field([](const CSealBase* s) {
                                              return QVariant(s->mainKuang.wenLine.dLineWidth);
                                          })
                                       << QVariant(-0.5);
        QTest::newRow("code huge angle") << int(SEAL_YUANZL1) << kCode << "环绕角度：" << "9999" << "空心字=on"
                                         << Field([](const CSealBase* s) { return QVariant(s->getSealBianMa()->dAngle); })
                                         << QVariant(1e12);
        QTest::newRow("code huge height") << int(SEAL_YUANZL1) << kCode << "编码字高：" << "99999.00"
                                          << "编码字宽：=2.00"
                                          << Field([](const CSealBase* s) {
                                                 return QVariant(s->getSealBianMa()->dZiHeight);
                                             })
                                          << QVariant(250000.0);
    }
    void outOfRangeShownClamped()
    {
        QFETCH(int, kind);
        QFETCH(QString, element);
        QFETCH(QString, caption);
        QFETCH(QString, clamped);
        QFETCH(QString, otherEdit);
        QFETCH(Field, field);
        QFETCH(QVariant, held);
        Editor e(kind, [](CSealBase* s) {
            giveDistinctValues(s);
            s->getZhuanLunXian()->dWidth = -4;
            s->sealIcon.iWenXianNum = -3;
            s->mainKuang.wenLine.dLineWidth = -0.5;
            s->getSealBianMa()->dAngle = 1e12;
            s->getSealBianMa()->dZiHeight = 250000;
        });
        const QByteArray entry = sealBytes(e.seal);
        PropertyBase* page = e.open(element);
        QVERIFY(page);
        QCOMPARE(shown(control(page, caption)), clamped);
        e.dlg().reFresh(e.seal);
        e.dlg().leaveOpenPage();
        QCOMPARE(sealBytes(e.seal), entry);
        QCOMPARE(recordCount(e.doc), 0);
        QVERIFY(!e.doc->docIsModify());

        page = e.open(element);
        enter(control(page, otherEdit.section(QLatin1Char('='), 0, 0)), otherEdit.section(QLatin1Char('='), 1));
        QVERIFY(e.doc->docIsModify());
        QCOMPARE(field(e.seal), held);
        QCOMPARE(shown(control(page, caption)), clamped);
    }

    // The rotary page loaded with no lines binds nothing: its boxes change nothing and leaving
    // records nothing, also after an earlier stay with changes.
    void rotaryPageWithoutLines()
    {
        Editor e(SEAL_YUANZL1);
        auto* page = qobject_cast<ZhuanlunProperty*>(e.open(kRotary));
        QVERIFY(page);
        QCOMPARE(page->boundLines(), e.seal->getZhuanLunXian());
        enter(control(page, QStringLiteral("间  距：")), QStringLiteral("5.00"));
        e.dlg().leaveOpenPage();
        QCOMPARE(recordCount(e.doc), 1);
        e.doc->setDocModidy(false);
        const QByteArray before = sealBytes(e.seal);

        e.dlg().OnShowPropertyPage(ZhuanlunPage, QVariant());
        QCOMPARE(page->boundLines(), nullptr);
        enter(control(page, QStringLiteral("高  度：")), QStringLiteral("15.00"));
        page->OnChangeWidth(3);
        e.dlg().leaveOpenPage();
        QCOMPARE(recordCount(e.doc), 1);
        QCOMPARE(sealBytes(e.seal), before);
        QVERIFY(!e.doc->docIsModify());
    }

    // A blurred seal draws its raster; the raster must follow every undo and redo of these pages'
    // steps, also for a seal inside a selected group, whose raster the document's own
    // modified mark does not drop.
    void undoRebuildsBlurredRaster_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("edit");
        QTest::newRow("rotary") << kRotary << "线宽：=1.50";
        QTest::newRow("icon") << kIcon << "宽度：=12.00";
        QTest::newRow("texture") << kTexture << "条  数：=12";
        QTest::newRow("code") << kCode << "编码字高：=6.00";
    }
    void undoRebuildsBlurredRaster()
    {
        QFETCH(QString, element);
        QFETCH(QString, edit);
        Editor e(SEAL_YUANZL1);
        CSealBase* blurred = e.seal;
        blurred->SetNoice(40);
        CSealBase* other = e.add(SEAL_YUANG, QPointF(120, 60));
        // Grouped as the user does it: both selected, then the group command.
        blurred->setSelected(true);
        other->setSelected(true);
        e.doc->OnZuHeSeal();
        auto* group = qgraphicsitem_cast<CZhuHeSeal*>(e.doc->getCurSelectSingleSeal());
        QVERIFY(group && group->bContain(blurred));
        e.select(group);
        e.doc->setDocModidy(false);
        paint(blurred);  // lays its texts out, which their records then hold
        const QByteArray entry = sealBytes(blurred);

        PropertyBase* page = e.open(element, blurred);
        QVERIFY(page);
        QCOMPARE(page->boundSeal(), blurred);
        enter(control(page, edit.section(QLatin1Char('='), 0, 0)), edit.section(QLatin1Char('='), 1));
        const QByteArray edited = sealBytes(blurred);
        e.dlg().leaveOpenPage();
        QCOMPARE(recordCount(e.doc), 1);

        paint(blurred);
        QVERIFY(!blurred->sealImg.isNull());
        e.trigger("撤销");
        QCOMPARE(sealBytes(blurred), entry);
        QVERIFY2(blurred->sealImg.isNull(), "undo left the old raster");
        paint(blurred);
        QVERIFY(!blurred->sealImg.isNull());
        e.trigger("重做");
        QCOMPARE(sealBytes(blurred), edited);
        QVERIFY2(blurred->sealImg.isNull(), "redo left the old raster");
    }

    // On a shown star with a texture-line width above 0, a count raised from 0 to 5 lays five
    // lines over it at once; leaving and undoing takes them away again.
    void iconTextureLinesAppearAtOnce()
    {
        Editor e(SEAL_YUANG, [](CSealBase* s) { s->sealIcon.setWenXianNum(0); });
        QVERIFY(e.seal->sealIcon.bStar && e.seal->sealIcon.dWenXianWidth > 0);
        QVERIFY(e.seal->sealIcon.wenXianPath.isEmpty());
        PropertyBase* page = e.open(kIcon);
        enter(control(page, QStringLiteral("条 数：")), QStringLiteral("5"));
        QCOMPARE(moveCount(e.seal->sealIcon.wenXianPath), 5);
        e.dlg().leaveOpenPage();
        e.trigger("撤销");
        QCOMPARE(e.seal->sealIcon.iWenXianNum, 0);
        QVERIFY(e.seal->sealIcon.wenXianPath.isEmpty());
    }

    // "装入图像..." puts a picture file into the icon as one more change of the stay; a file that
    // gives no picture changes nothing and says which file and why; cancelling does nothing.
    void loadPictureIntoIcon_data()
    {
        QTest::addColumn<QString>("file");  // "disc", "text", "missing" or "" (cancel)
        QTest::addColumn<QString>("why");   // the message after the path; empty: none
        QTest::newRow("picture") << "disc" << "";
        QTest::newRow("not a picture") << "text" << "文件格式不正确！";
        QTest::newRow("missing file") << "missing" << "文件打开出错！";
        QTest::newRow("cancelled") << "" << "";
    }
    void loadPictureIntoIcon()
    {
        QFETCH(QString, file);
        QFETCH(QString, why);
        QTemporaryDir dir;
        QString path;
        if (file == QLatin1String("disc")) {
            path = dir.filePath("disc.gif");  // a PNG under a ".gif" name, as users' icons are
            QVERIFY(testDiscPicture().save(path, "PNG"));
        } else if (file == QLatin1String("text")) {
            path = dir.filePath("notes.png");
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture at all");
        } else if (file == QLatin1String("missing")) {
            path = dir.filePath("gone.png");
        }

        Editor e(SEAL_YUANG);
        const QByteArray entry = sealBytes(e.seal);
        auto* page = qobject_cast<IconProperty*>(e.open(kIcon));
        QVERIFY(page && page->starRowShown());
        auto* load = page->findChild<QPushButton*>();
        QVERIFY(load && load->text() == QStringLiteral("装入图像..."));
        e.dialogs.openFiles.enqueue(path);
        load->click();
        QCOMPARE(e.dialogs.fileCaptions.last(), QStringLiteral("装入图像..."));

        if (file == QLatin1String("disc")) {
            QCOMPARE(e.seal->sealIcon.image.size(), QSize(32, 32));
            QVERIFY(!e.seal->sealIcon.bStar);
            QVERIFY(!page->starRowShown());
            QVERIFY(e.doc->docIsModify());
            QVERIFY(e.dialogs.messages.isEmpty());
            e.dlg().leaveOpenPage();
            QCOMPARE(recordCount(e.doc), 1);
            e.trigger("撤销");
            QCOMPARE(sealBytes(e.seal), entry);
            QVERIFY(e.seal->sealIcon.image.isNull() && e.seal->sealIcon.bStar);
            return;
        }
        QCOMPARE(sealBytes(e.seal), entry);
        QVERIFY(!e.doc->docIsModify());
        if (why.isEmpty()) {
            QVERIFY(e.dialogs.messages.isEmpty());
        } else {
            QCOMPARE(e.dialogs.messages.size(), 1);
            QCOMPARE(e.dialogs.messages.last().text, path + why);
        }
        e.dlg().leaveOpenPage();
        QCOMPARE(recordCount(e.doc), 0);
    }
};

SEAL_TEST_MAIN(TestSealElementPages)
#include "tst_sealelementpages.moc"
