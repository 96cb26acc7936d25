// The frame, text and glyph fine-tune pages as the user works them: what each edit writes, how
// many undo steps a stay leaves and that undoing them gives the seal's stored bytes back.

#include <QCheckBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <QLineEdit>
#include <QTextEdit>
#include <functional>

#include "support/SealTestMain.h"
#include "support/PropertyEditor.h"
#include "support/StreamBytes.h"
#include "app/CToolBar2.h"
#include "document/CEditChangeSingleCenter.h"
#include "document/CEditChangeSingleKuang.h"
#include "document/CEditChangeSingleNeiKuang.h"
#include "document/CEditChangeWenZi.h"
#include "document/CEditChangeWenZiJiao.h"
#include "document/CEditChangeWenZiPt.h"
#include "document/CMyMdiSubWindow.h"
#include "document/CRecordCtrl.h"
#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "model/SealDrawingGeometry.h"
#include "model/SealValueBounds.h"
#include "properties/BianMaProperty.h"
#include "properties/SingleWenZiProperty.h"
#include "properties/MyTreeWidgetItem.h"

namespace {

// Draws the seal once, as the canvas does; a text not laid out yet is laid out now.
void drawOnce(CSealBase* seal)
{
    QImage canvas(64, 64, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.scale(0.01, 0.01);
    seal->DrawObject(&p);
}

QString recordKind(CEditRecord* r)
{
    if (dynamic_cast<CEditChangeSingleCenter*>(r))
        return "centre";
    if (dynamic_cast<CEditChangeSingleKuang*>(r))
        return "frame";
    if (dynamic_cast<CEditChangeSingleNeiKuang*>(r))  // before its base, the liner record
        return "inner frame";
    if (dynamic_cast<CEditChangeSingleChenLine*>(r))
        return "liner";
    if (dynamic_cast<CEditChangeWenZi*>(r))
        return "text";
    if (dynamic_cast<CEditChangeWenZiJiao*>(r))
        return "rotation";
    if (auto* glyph = dynamic_cast<CEditChangeWenZiPt*>(r))
        return QStringLiteral("glyph %1").arg(glyph->index);
    return "other";
}

QStringList recordKinds(CMyMdiSubWindow* doc)
{
    QStringList kinds;
    for (CEditRecord* r : doc->getView()->getRecordCtrl()->recordList)
        kinds << recordKind(r);
    return kinds;
}

// Undoes every step, newest first.
void undoAll(PropertyEditor& e)
{
    while (e.doc->EnableUndo())
        e.trigger("撤销");
}

QString textLabel(const CWenZi* text)
{
    return text->text.isEmpty() ? QStringLiteral("无") : text->text;
}

}  // namespace

class TestPropertyPages : public QObject
{
    Q_OBJECT
private slots:
    // Each edit "control:value"; the stay's records in the page's fixed order.
    void framePageSteps_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("records");
        QTest::newRow("width, style, liner gap")
            << int(SEAL_YUANG) << QStringList{"width:30", "style:1", "linerGap:1.5"}
            << QStringList{"frame", "liner"};
        QTest::newRow("every group, in any order")
            << int(SEAL_YUANG) << QStringList{"innerWidth:0.6", "x:12", "height:35", "linerWidth:0.4", "y:-3"}
            << QStringList{"centre", "frame", "liner", "inner frame"};
        QTest::newRow("several frame edits, one step")
            << int(SEAL_ELLIPSE) << QStringList{"lineWidth:2", "width:50", "corner:3", "style:4"}
            << QStringList{"frame"};
        QTest::newRow("name seal liner and inner frame")
            << int(SEAL_SANZI) << QStringList{"linerGap:0.9", "innerGap:2", "innerWidth:0.3"}
            << QStringList{"liner", "inner frame"};
        QTest::newRow("no change") << int(SEAL_YUANG) << QStringList{} << QStringList{};
    }
    void framePageSteps()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, records);
        PropertyEditor e(kind);
        e.seal->SetCenterPt(QPointF(60.127, 58.3333));  // more decimals than the boxes show
        const QByteArray entry = recordBytes(*e.seal);
        auto* page = e.open<KuangProperty>(QStringLiteral("边框"));
        QVERIFY(page);
        for (const QString& edit : edits) {
            const QString what = edit.section(':', 0, 0);
            const double v = edit.section(':', 1).toDouble();
            if (what == "x") page->OnChangeXPos(v);
            else if (what == "y") page->OnChangeYPos(v);
            else if (what == "lineWidth") page->OnChangeMainKuangLineWidth(v);
            else if (what == "width") page->OnChangeMainKuangWidth(v);
            else if (what == "height") page->OnChangeMainKuangHeight(v);
            else if (what == "style") page->OnChangeKuangStyle(int(v));
            else if (what == "corner") page->OnChangeQieJiaoSize(v);
            else if (what == "linerWidth") page->OnChangeChenXianLineWidth(v);
            else if (what == "linerGap") page->OnChangeChenXianJianJu(v);
            else if (what == "innerWidth") page->OnChangeNeiKuangLineWidth(v);
            else if (what == "innerGap") page->OnChangeNeiKuangJianJu(v);
            else QFAIL(qPrintable(edit));
        }
        QCOMPARE(recordCount(e.doc), 0);  // nothing is recorded while the page is open
        const QByteArray edited = recordBytes(*e.seal);
        QCOMPARE(edited == entry, edits.isEmpty());
        QCOMPARE(e.doc->docIsModify(), !edits.isEmpty());

        e.dlg().leaveOpenPage();
        QCOMPARE(recordKinds(e.doc), records);
        undoAll(e);
        QCOMPARE(recordBytes(*e.seal), entry);
        while (e.doc->EnableRedo())
            e.trigger("重做");
        QCOMPARE(recordBytes(*e.seal), edited);
    }

    void framePageControls()
    {
        PropertyEditor e(SEAL_SANJIAO);
        auto* page = e.open<KuangProperty>(QStringLiteral("边框"));
        QVERIFY(!page->cornerRowShown());  // a triangle has no corner size
        page->OnChangeKuangStyle(KUANG_QIE_RECT);
        QVERIFY(page->cornerRowShown());
        page->OnChangeKuangStyle(KUANG_YUAN_RECT);
        QVERIFY(page->cornerRowShown());
        page->OnChangeKuangStyle(KUANG_ELLIPSE);
        QVERIFY(!page->cornerRowShown());

        const QPointF centre = e.seal->GetCenterPt();
        page->OnChangeXPos(10.5);
        QCOMPARE(e.seal->GetCenterPt(), QPointF(10.5, centre.y()));
        page->OnChangeYPos(-4);
        QCOMPARE(e.seal->GetCenterPt(), QPointF(10.5, -4));

        // Lengths refuse negative values; the centre and the corner size take them.
        const QList<MyDoubleSpinBox*> boxes = page->findChildren<MyDoubleSpinBox*>();
        QCOMPARE(boxes.size(), 10);
        int nonNegative = 0;
        for (MyDoubleSpinBox* box : boxes) {
            QCOMPARE(box->decimals(), 2);
            nonNegative += box->minimum() == 0 ? 1 : 0;
        }
        QCOMPARE(nonNegative, 7);
    }

    // The text boxes take no longer a text than a file may hold: a paste into the middle of the
    // seal's text loses its own end, the text keeps its own; typing at the full box adds nothing.
    void textBoxesTakeWhatAFileHolds()
    {
        PropertyEditor e;
        CWenZi* text = e.seal->getDiYiWenZi();
        const QString old = text->text;
        auto* page = e.open<WenZiProperty>(old);
        QVERIFY(page);
        QTextCursor cursor = page->textBox()->textCursor();
        cursor.setPosition(1);
        page->textBox()->setTextCursor(cursor);
        page->textBox()->insertPlainText(QString(kMaxTextLength, QLatin1Char('x')));
        QCOMPARE(text->text.size(), kMaxTextLength);
        QCOMPARE(text->text.left(1), old.left(1));
        QCOMPARE(text->text.right(old.size() - 1), old.mid(1));
        QCOMPARE(page->textBox()->textCursor().position(), kMaxTextLength - (old.size() - 1));
        QTest::keyClicks(page->textBox(), QStringLiteral("yy"));
        QCOMPARE(page->textBox()->toPlainText().size(), kMaxTextLength);
        QVERIFY(!text->text.contains(QLatin1Char('y')));

        // The single-text and code-ring pages' line edits.
        BianMaProperty code;
        SingleWenZiProperty single;
        for (QWidget* pageWidget : {static_cast<QWidget*>(&code), static_cast<QWidget*>(&single)}) {
            auto* box = pageWidget->findChild<QLineEdit*>();
            QVERIFY(box);
            box->insert(QString(kMaxTextLength + 10, QLatin1Char('z')));
            QCOMPARE(box->text().size(), kMaxTextLength);
        }
    }

    // The text page writes its text; the next drawing lays the new text out, and one undo
    // gives the old text with its placements back.
    void textPageWritesTheText()
    {
        PropertyEditor e;
        CWenZi* text = e.seal->getDiYiWenZi();
        drawOnce(e.seal);
        QVERIFY(text->bPtArrValid);
        const QByteArray entry = recordBytes(*e.seal);
        const QString old = text->text;

        auto* page = e.open<WenZiProperty>(old);
        QVERIFY(page);
        QCOMPARE(page->boundText(), text);
        QCOMPARE(page->textBox()->toPlainText(), old);
        page->textBox()->setPlainText(QStringLiteral("南岭晨光文具\n有限公司"));
        QCOMPARE(text->text, QStringLiteral("南岭晨光文具有限公司"));  // the line break is no glyph
        QVERIFY(!text->bPtArrValid);
        QVERIFY(e.doc->docIsModify());
        drawOnce(e.seal);
        QVERIFY(text->bPtArrValid);
        QCOMPARE(text->wenZiPtArr.size(), 10);

        e.select(nullptr);  // leaving: the page hands its one step over
        QCOMPARE(recordKinds(e.doc), QStringList{"text"});
        e.select(e.seal);
        QVERIFY(treeRow(e.dlg(), QStringLiteral("南岭晨光文具有限公司")));  // the tree shows it
        e.trigger("撤销");
        QCOMPARE(recordBytes(*e.seal), entry);
        QCOMPARE(text->wenZiPtArr.size(), old.size());
    }

    // An edit that moves the glyphs (box, glyph size, direction) lays the text out again at the
    // next drawing; one that only changes how each glyph is stroked keeps the placements, so a
    // fine-tuned glyph stays where the user put it.
    void textPageEditsThatMoveGlyphs_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<bool>("moves");
        QTest::newRow("box width") << 0 << true;
        QTest::newRow("box height") << 1 << true;
        QTest::newRow("glyph width") << 2 << true;
        QTest::newRow("glyph height") << 3 << true;
        QTest::newRow("direction") << 4 << true;
        QTest::newRow("font") << 5 << false;
        QTest::newRow("stroke") << 6 << false;
        QTest::newRow("hollow") << 7 << false;
        QTest::newRow("italic") << 8 << false;
        QTest::newRow("thin stroke") << 9 << false;
    }
    void textPageEditsThatMoveGlyphs()
    {
        QFETCH(int, edit);
        QFETCH(bool, moves);
        PropertyEditor e;
        CWenZi* text = e.seal->getDiYiWenZi();
        drawOnce(e.seal);
        QVERIFY(text->bPtArrValid);
        auto* page = e.open<WenZiProperty>(text->text);
        QVERIFY(page);
        switch (edit) {
        case 0: page->OnChangeWidth(text->dWidth + 3); break;
        case 1: page->OnChangeHeight(text->dHeight + 3); break;
        case 2: page->OnChangeZiWidth(text->dZiWidth + 1); break;
        case 3: page->OnChangeZiHeight(text->dZiHeight + 1); break;
        case 4: page->OnLetToRight(!text->bLeftToRight); break;
        case 5: page->OnChangeFont(QFont(QStringLiteral("黑体"))); break;
        case 6: page->OnChangePenWidth(0.3); break;
        case 7: page->OnHollow(!text->bHollow); break;
        case 8: page->OnXieTi(!text->bXieTi); break;
        case 9: page->OnXiPenWidth(!text->bXiPenWidth); break;
        }
        QVERIFY(e.doc->docIsModify());
        QCOMPARE(text->bPtArrValid, !moves);
    }

    // Both font boxes, the font toolbar's and the text page's, name the face the selected seal's
    // text is drawn in: for the Windows names that seals store, the family it is mapped to here.
    // Showing it writes nothing back: the seal keeps the name it stores.
    void fontBoxesNameTheDrawnFace_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("face");  // empty: the family Qt falls back to
        QTest::newRow("宋体, as a new seal has it") << "宋体" << "Noto Serif CJK SC";
        QTest::newRow("upright glyphs") << "@宋体" << "Noto Serif CJK SC";
        QTest::newRow("a Windows sans-serif name") << "Microsoft YaHei" << "Noto Sans CJK SC";
        QTest::newRow("an installed family") << "Noto Serif CJK SC" << "Noto Serif CJK SC";
        QTest::newRow("not installed") << "Nonesuch Grotesk" << "";
    }
    void fontBoxesNameTheDrawnFace()
    {
        QFETCH(QString, stored);
        QFETCH(QString, face);
        PropertyEditor e;
        CWenZi* text = e.seal->getDiYiWenZi();
        QCOMPARE(text->font, QStringLiteral("宋体"));
        if (stored != text->font) {
            e.seal->SetSealSameFont(stored);
            e.select(nullptr);
            e.select(e.seal);
        }
        e.doc->setDocModidy(false);
        const QString drawn = QFontInfo(sealGlyphFont(*text, nullptr)).family();
        if (!face.isEmpty())
            QCOMPARE(drawn, face);

        QCOMPARE(e.w.fontToolBar()->fontBox()->currentText(), drawn);
        auto* page = e.open<WenZiProperty>(text->text);
        QVERIFY(page);
        auto* pageBox = page->findChild<QFontComboBox*>();
        QVERIFY(pageBox);
        QCOMPARE(pageBox->currentText(), drawn);

        e.dlg().leaveOpenPage();
        QCOMPARE(text->font, stored);
        QVERIFY(!e.doc->docIsModify());
        QCOMPARE(recordCount(e.doc), 0);
    }

    // With only the Chinese families listed, the toolbar names no family for a text drawn in
    // another; lifting the filter names it again.
    void fontToolbarNamesNoFaceItDoesNotList()
    {
        PropertyEditor e;
        CToolBar2* bar = e.w.fontToolBar();
        QString latin;
        for (const QString& family : QFontDatabase::families())
            if (!QFontDatabase::isPrivateFamily(family) && !bar->containsChinese(family) &&
                QFontInfo(QFont(family)).family() == family)
                latin = family;
        if (latin.isEmpty())
            QSKIP("every installed family writes Chinese");
        e.seal->SetSealSameFont(latin);
        e.doc->setDocModidy(false);
        e.trigger("字体选择器中仅显示中文字体");
        QVERIFY(bar->isFontOnlyChinese());
        QCOMPARE(bar->fontBox()->currentIndex(), -1);
        QVERIFY(bar->fontBox()->currentText().isEmpty());
        e.trigger("字体选择器中仅显示中文字体");
        QCOMPARE(bar->fontBox()->currentText(), latin);
        QCOMPARE(e.seal->getDiYiWenZi()->font, latin);
        QVERIFY(!e.doc->docIsModify());
    }

    // Typing is never interrupted and a fill writes nothing: pasting the same text over itself,
    // opening and leaving, refreshing, all leave the text and its fine tuning alone.
    void textPageWithoutChange()
    {
        PropertyEditor e;
        CWenZi* text = e.seal->getDiYiWenZi();
        drawOnce(e.seal);
        text->wenZiPtArr[2].offset = QPointF(0.25, -0.5);
        const QByteArray entry = recordBytes(*e.seal);
        auto* page = e.open<WenZiProperty>(text->text);
        page->textBox()->setPlainText(text->text);
        e.dlg().reFresh(e.seal);
        QVERIFY(text->bPtArrValid);
        QVERIFY(!e.doc->docIsModify());
        e.dlg().leaveOpenPage();
        QCOMPARE(recordCount(e.doc), 0);
        QCOMPARE(recordBytes(*e.seal), entry);
    }

    void textPageFields()
    {
        PropertyEditor e;
        CWenZi* text = e.seal->getDiYiWenZi();
        text->dAngle = 235.5;
        const QByteArray entry = recordBytes(*e.seal);
        auto* page = e.open<WenZiProperty>(text->text);
        QVERIFY(text->bHuanPai);
        QCOMPARE(page->angleCaption()->text(), MyQLabel::padded("环排角度："));
        QCOMPARE(page->arcOrRowsBox()->text(), QStringLiteral("弧顶朝上(下)"));
        QCOMPARE(page->angleBox()->value(), 235);
        QCOMPARE(text->dAngle, 235.5);  // shown truncated, kept as it is
        page->angleBox()->setValue(236);
        QCOMPARE(text->dAngle, 236.0);

        page->OnChangePenWidth(0.29);
        QCOMPARE(text->iPenWidth, 28);  // truncated, not rounded
        page->OnChangeWidth(30);
        page->OnChangeFont(QFont(QStringLiteral("黑体")));
        QCOMPARE(text->font, QFont(QStringLiteral("黑体")).family());

        // Rows instead of a ring: the controls change meaning.
        page->ringBox()->click();
        QVERIFY(!text->bHuanPai);
        QCOMPARE(page->arcOrRowsBox()->text(), QStringLiteral("横向(纵向)排版"));
        QCOMPARE(page->arcOrRowsBox()->isChecked(), text->bHengXiang);
        QCOMPARE(page->angleBox()->value(), text->iRowNum);
        QCOMPARE(page->angleCaption()->text(),
                 MyQLabel::padded(text->bHengXiang ? "行    数：" : "列    数："));
        page->arcOrRowsBox()->click();
        QCOMPARE(page->angleCaption()->text(),
                 MyQLabel::padded(text->bHengXiang ? "行    数：" : "列    数："));
        page->angleBox()->setValue(2);
        QCOMPARE(text->iRowNum, 2);

        e.dlg().leaveOpenPage();
        QCOMPARE(recordKinds(e.doc), QStringList{"text"});  // one step for the whole stay
        e.trigger("撤销");
        QCOMPARE(recordBytes(*e.seal), entry);
    }

    void textPageOnNameSealsAndEmptyTexts()
    {
        PropertyEditor e;
        CWenZi* second = e.seal->getDiErWenZi();
        QVERIFY(second->text.isEmpty());
        auto* page = e.open<WenZiProperty>(QStringLiteral("无"), 0);
        QVERIFY(page);
        QCOMPARE(page->boundText(), second);
        page->textBox()->setPlainText(QStringLiteral("壹号"));
        QCOMPARE(second->text, QStringLiteral("壹号"));
        QVERIFY(!page->angleBox()->isHidden());
        QVERIFY(!page->ringBox()->isHidden());
        e.dlg().leaveOpenPage();
        QCOMPARE(recordCount(e.doc), 1);

        CSealBase* name = addSealTo(e.doc, SEAL_SANZI, QPointF(120, 60));
        e.select(name);
        page = e.open<WenZiProperty>(textLabel(name->getDiYiWenZi()));
        QVERIFY(page);
        QVERIFY(page->angleBox()->isHidden());
        QVERIFY(page->ringBox()->isHidden());
    }

    // Editing a text of a blurred group member: the edit and its undo both drop the member's
    // raster, so the page shows the text as it now is.
    void textPageOnBlurredGroupMember()
    {
        PropertyEditor e;
        CSealBase* other = addSealTo(e.doc, SEAL_YUANG, QPointF(120, 60));
        e.seal->SetNoice(40);
        auto* group = new CZhuHeSeal(nullptr);
        group->addToGroup({e.seal, other});
        e.doc->getView()->addZuHeSeal(group);
        e.select(group);
        CWenZi* text = e.seal->getDiYiWenZi();
        const QString old = text->text;
        auto* page = e.open<WenZiProperty>(old);
        QVERIFY(page);
        QCOMPARE(e.dlg().elementTree()->getCurSeal(), e.seal);
        e.seal->sealImg = QImage(4, 4, QImage::Format_ARGB32);
        page->textBox()->setPlainText(QStringLiteral("新名称"));
        QVERIFY(e.seal->sealImg.isNull());
        e.dlg().leaveOpenPage();
        e.seal->InitSealImg(140, Qt::white);
        QVERIFY(!e.seal->sealImg.isNull());
        e.trigger("撤销");
        QCOMPARE(text->text, old);
        QVERIFY(e.seal->sealImg.isNull());
    }

    // Right click on a text opens its glyph page: one row per character, row 0 current with
    // the first glyph's adjustments.
    void glyphPageRows()
    {
        PropertyEditor e(SEAL_YUANCW);
        drawOnce(e.seal);
        auto* page = e.open<WenZiWeiTiaoProperty>(QStringLiteral("财务专用章"), 0, true);
        QVERIFY(page);
        QCOMPARE(page->glyphList()->count(), 5);
        QCOMPARE(page->glyphList()->item(1)->text(), QStringLiteral("务"));
        QCOMPARE(page->currentIndex(), 0);
        QVERIFY(!page->rotationRowShown());  // a row text
        for (MyDoubleSpinBox* box : page->findChildren<MyDoubleSpinBox*>())
            QVERIFY(box->value() == 0);
        e.dlg().leaveOpenPage();
        QCOMPARE(recordCount(e.doc), 0);
        QVERIFY(!e.doc->docIsModify());

        page = e.open<WenZiWeiTiaoProperty>(e.seal->getDiYiWenZi()->text, 0, true);
        QVERIFY(page->rotationRowShown());  // a ring text
        // The seal's own row opens the glyph page of its first text on a right click.
        e.dlg().leaveOpenPage();
        page = e.open<WenZiWeiTiaoProperty>(QStringLiteral("圆形印章"), 0, true);
        QCOMPARE(page->boundText(), e.seal->getDiYiWenZi());
    }

    // One step per edited glyph, recorded as its row is left; the rotation and the glyph still
    // current are recorded when the page is left, the rotation first.
    void glyphPageSteps()
    {
        PropertyEditor e(SEAL_YUANCW);
        drawOnce(e.seal);
        CWenZi* text = e.seal->getDiYiWenZi();
        const QByteArray entry = recordBytes(*e.seal);
        auto* page = e.open<WenZiWeiTiaoProperty>(text->text, 0, true);
        page->OnChangeXoffset(0.5);
        page->OnChangeXoffset(0.75);  // the same glyph again: still one step
        page->OnChangeZiJiao(12);
        QCOMPARE(text->wenZiPtArr[0].offset.x(), 0.75);
        QCOMPARE(text->wenZiPtArr[0].dZiJiao, 12.0);
        QVERIFY(text->bPtArrValid);  // shown at once, no new layout
        page->glyphList()->setCurrentRow(2);
        QCOMPARE(recordKinds(e.doc), QStringList{"glyph 0"});
        page->OnChangeWenZiJiao(7.5);
        page->OnChangePenWidth(0.2);
        page->OnChangeZiWidth(0.4);
        page->OnChangeZiHeight(-0.3);
        page->OnChangeYoffset(1);
        e.dlg().leaveOpenPage();
        QCOMPARE(recordKinds(e.doc), (QStringList{"glyph 0", "rotation", "glyph 2"}));

        e.trigger("撤销");
        e.trigger("撤销");
        QCOMPARE(text->dWenZiJiao, 0.0);
        QCOMPARE(text->wenZiPtArr[2].dJiaCu, 0.0);
        QCOMPARE(text->wenZiPtArr[0].offset.x(), 0.75);  // its own step is still done
        e.trigger("撤销");
        QCOMPARE(recordBytes(*e.seal), entry);

        // Opening the page for another text records nothing against it.
        page = e.open<WenZiWeiTiaoProperty>(QStringLiteral("财务专用章"), 0, true);
        e.dlg().leaveOpenPage();
        QCOMPARE(recordCount(e.doc), 3);
    }

    // The pages that take their snapshot when they are loaded (glyph fine-tune, rotary lines) end
    // their step too when another record comes while they are open, and start the next one from
    // the element as that record left it: undo takes back the second edit, the colour, the first.
    void loadedPagesAroundAnotherRecord_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::newRow("glyph fine-tune") << "glyph" << 0.5 << 0.9;
        QTest::newRow("rotary lines") << "rotary" << 30.0 << 34.0;
    }
    void loadedPagesAroundAnotherRecord()
    {
        QFETCH(QString, page);
        QFETCH(double, first);
        QFETCH(double, second);
        PropertyEditor e(SEAL_YUANCW);
        drawOnce(e.seal);
        e.dialogs.colors.enqueue(QColor(0, 0, 255));
        std::function<void(double)> edit;
        std::function<double()> value;
        QWidget* open = nullptr;
        if (page == QLatin1String("glyph")) {
            auto* glyphs = e.open<WenZiWeiTiaoProperty>(e.seal->getDiYiWenZi()->text, 0, true);
            CWenZi* text = e.seal->getDiYiWenZi();
            open = glyphs;
            edit = [glyphs](double v) { glyphs->OnChangeXoffset(v); };
            value = [text] { return text->wenZiPtArr[0].offset.x(); };
        } else {
            auto* lines = e.open<ZhuanlunProperty>(QStringLiteral("转    轮"));
            CZhuanLun* bound = e.seal->getZhuanLunXian();
            open = lines;
            edit = [lines](double v) { lines->OnChangeWidth(v); };
            value = [bound] { return bound->dWidth; };
        }
        QVERIFY(open);
        const double entry = value();
        const QColor colour = e.seal->color;

        edit(first);
        e.trigger("设置印章颜色");
        QCOMPARE(e.dlg().pages()->currentWidget(), open);
        QCOMPARE(recordCount(e.doc), 2);
        edit(second);
        e.trigger("撤销");
        QCOMPARE(value(), first);
        QCOMPARE(e.seal->color, QColor(0, 0, 255));
        e.trigger("撤销");
        QCOMPARE(value(), first);
        QCOMPARE(e.seal->color, colour);
        e.trigger("撤销");
        QCOMPARE(value(), entry);
        QVERIFY(!e.doc->EnableUndo());
    }

    // A text opened before its first layout has rows but no placements: the rows are disabled
    // and nothing reads or writes a placement that is not there.
    void glyphPageBeforeFirstLayout()
    {
        PropertyEditor e(SEAL_YUANCW);
        CWenZi* text = e.seal->getDiYiWenZi();
        text->wenZiPtArr.clear();
        text->bPtArrValid = false;
        auto* page = e.open<WenZiWeiTiaoProperty>(text->text, 0, true);
        QVERIFY(page);
        QCOMPARE(page->glyphList()->count(), text->GetLength());
        QVERIFY(!(page->glyphList()->item(0)->flags() & Qt::ItemIsEnabled));
        page->OnChangeXoffset(1);
        page->OnChangeZiJiao(5);
        page->glyphList()->setCurrentRow(3);
        QVERIFY(!e.doc->docIsModify());
        e.dlg().leaveOpenPage();
        QCOMPARE(recordCount(e.doc), 0);
        QVERIFY(text->wenZiPtArr.isEmpty());
    }
};

SEAL_TEST_MAIN(TestPropertyPages)
#include "tst_propertypages.moc"
