// The property editor's undo records: the page changes an element, hands over a record holding
// the element's state from before, and undo and redo exchange the two states exactly.

#include <QSignalSpy>
#include <QtTest>

#include "tests/support/SealTestMain.h"
#include "document/CEditChangeSingleCenter.h"
#include "document/CEditChangeSingleChenLine.h"
#include "document/CEditChangeSingleKuang.h"
#include "document/CEditChangeSingleNeiKuang.h"
#include "document/CEditChangeWenLine.h"
#include "document/CEditChangeWenZi.h"
#include "document/CEditChangeWenZiJiao.h"
#include "document/CEditChangeWenZiPt.h"
#include "document/CEditSingleBianMa.h"
#include "document/CEditSingleIcon.h"
#include "document/CEditSingleZhuanLun.h"
#include "document/CEditChangeImageSeal.h"
#include "document/CEditChangeStarSeal.h"
#include "document/CEditChangeTableSeal.h"
#include "document/CEditChangeVerLineSeal.h"
#include "document/CEditHuLine.h"
#include "document/CEditRenYiLine.h"
#include "document/CEditShuiPingXian.h"
#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "elements/IconElement.h"
#include "model/SealPlatform.h"
#include "tests/support/CTestSeal.h"

namespace {

// Picks the record class a roundTrip row exercises. editAndRecord needs a matching case for each
// value, since one without a case falls through to its null return.
enum class Edit
{
    Center,
    Kuang,
    ChenLine,
    NeiKuang,
    WenLine,
    BianMa,
    Icon,
    ZhuanLun,
    WenZi,
    WenZiJiao,
    WenZiPt
};

// Everything the seal stores, so "restores exactly" compares every field of every element.
QByteArray fingerprint(const CSealBase& seal)
{
    // QDataStream encodes Qt types differently from version to version, so the version is pinned
    // here. Two fingerprints can be compared only because both go through this function.
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(kSealStreamVersion);
    seal.serialize(s);
    return bytes;
}

// Gives the text four glyphs: index 2, for example, gets position (200, -100) and angle 20. The
// WenZiPt edit needs at least three entries and the WenZi edit removes the last one, so shortening
// this list breaks those cases.
void givePlacements(CWenZi& text)
{
    text.wenZiPtArr.clear();
    for (int i = 0; i < 4; ++i) {
        CWenZiPt pt;
        pt.pt = QPointF(100 * i, -50 * i);
        pt.dJiao = 10 * i;
        text.wenZiPtArr.append(pt);
    }
    text.bPtArrValid = true;
}

// What a property page does: keep the element as it was, change the live one, then build the
// record from the live target and the kept copy.
CEditRecord* editAndRecord(Edit edit, LabelGraphicsView* view, CTestSeal* seal)
{
    // In each case the old value must be taken before the live one is touched. Taken afterwards,
    // it would equal the edited state and undo would have nothing to bring back.
    switch (edit) {
    case Edit::Center: {
        const QPointF old = seal->GetCenterPt();
        // From the centre (50, 60) set in init this moves the seal to (55.25, 56.5). The offsets
        // are exact in binary, so no rounding blurs the byte comparison.
        seal->SetCenterPt(old + QPointF(5.25, -3.5));
        return new CEditChangeSingleCenter(view, seal, old);
    }
    case Edit::Kuang: {
        const CKuang old(seal->mainKuang);
        // The second constructor argument is the width, so this frame is 27 wide.
        CKuang changed(31, 27, 0.8, KUANG_YUAN_RECT, 2.5);
        seal->SetMainKuang(changed);
        return new CEditChangeSingleKuang(view, seal, old);
    }
    case Edit::ChenLine: {
        // The zeros are only a placeholder: GetChenXian fills the object through a reference. The
        // inner frame and code ring cases below work the same way.
        CChenLine old(0, 0);
        seal->GetChenXian(old);
        seal->SetChenXian(CChenLine(0.55, 1.75));
        return new CEditChangeSingleChenLine(view, seal, old);
    }
    case Edit::NeiKuang: {
        CChenLine old(0, 0);
        seal->GetNeiKuang(old);
        seal->SetNeiKuang(CChenLine(0.45, 2.25));
        return new CEditChangeSingleNeiKuang(view, seal, old);
    }
    case Edit::WenLine: {
        CWenLine old;
        // The old settings are read straight from mainKuang.wenLine, where SetWenLine puts the new
        // ones. They need this record of their own because the frame record does not carry them.
        old = seal->mainKuang.wenLine;
        CWenLine changed;
        changed.dLineWidth = 0.3;
        changed.iLineNum = 6;
        changed.bZhiXian = true;
        changed.bPoNei = false;
        seal->SetWenLine(changed);
        return new CEditChangeWenLine(view, seal, old);
    }
    case Edit::BianMa: {
        CBianMa old(QString(), QString(), 0, 0, 0, 0, 0, 0, false, false, false, false);
        seal->GetSealBianMa(old);
        CBianMa changed = CBianMa("黑体", "998877", 2, 2.5, 20, 0.8, 90, 30, true, true, true, true);
        seal->SetSealBianMa(changed);
        return new CEditSingleBianMa(view, seal, old);
    }
    case Edit::Icon: {
        CIcon old{QString()};
        old = seal->sealIcon;
        // The icon is edited in place, and its colour is deliberately not among the changes: the
        // icon record does not restore colour, so altering it here would make the comparison after
        // undo fail.
        seal->sealIcon.bStar = false;
        seal->sealIcon.dXoffset = 1.5;
        seal->sealIcon.dLineWidth = 0.4;
        seal->sealIcon.SetSize(9, 7);
        seal->sealIcon.image = QImage(8, 8, QImage::Format_ARGB32);
        // A QImage made from a size has uninitialised pixels. Filling it gives the picture defined
        // content before it is serialized.
        seal->sealIcon.image.fill(Qt::black);
        // This record gets a pointer to a member of the seal, not to the seal itself, so it is
        // usable only as long as the seal lives. The rotary line and text records are built the
        // same way.
        return new CEditSingleIcon(view, &seal->sealIcon, old);
    }
    case Edit::ZhuanLun: {
        CZhuanLun old(0, 0, 0, 0, 0, 0, false, false);
        old = seal->zhuanLun;
        seal->zhuanLun = CZhuanLun(0.9, 12, 5, 2, 1, 1, true, false);
        return new CEditSingleZhuanLun(view, &seal->zhuanLun, old);
    }
    case Edit::WenZi: {
        CWenZi old = CWenZi::standard();
        old = seal->wenZi1;
        seal->wenZi1.text = "新文字";
        seal->wenZi1.dZiWidth = 7.5;
        seal->wenZi1.bHuanPai = false;
        // Drops the text from four glyphs to three, so undo has to restore the length of the list
        // as well as the values in it.
        seal->wenZi1.wenZiPtArr.removeLast();
        seal->wenZi1.bPtArrValid = false;
        return new CEditChangeWenZi(view, &seal->wenZi1, old);
    }
    case Edit::WenZiJiao: {
        const double old = seal->wenZi1.dWenZiJiao;
        seal->wenZi1.dWenZiJiao = 17.5;
        return new CEditChangeWenZiJiao(view, &seal->wenZi1, old);
    }
    case Edit::WenZiPt: {
        // A real copy, taken before the reference below starts changing the same entry. The record
        // is given the text and index 2 instead of a glyph pointer, which would dangle once the
        // list reallocates.
        const CWenZiPt old(seal->wenZi1.wenZiPtArr.at(2));
        CWenZiPt& live = seal->wenZi1.wenZiPtArr[2];
        live.offset = QPointF(0.5, -0.25);
        live.dZiJiao = 12;
        live.dJiaCu = 0.1;
        live.dZiWidth = 0.3;
        live.dZiHeight = -0.2;
        return new CEditChangeWenZiPt(view, &seal->wenZi1, 2, old);
    }
    }
    return nullptr;
}

enum class ElementKind
{
    Horizontal,
    Vertical,
    Oblique,
    Arc,
    Star,
    Table,
    Image
};

// What a drawing element's page does: keep a copy, move the live element and change what its
// assignment copies besides, hand over
// the record; undo and redo must then give exactly the stored bytes of either side, and drop
// the element's raster each time.
template <class Record, class Element, class Edit>
void elementRoundTrip(LabelGraphicsView* view, Edit changeOwnSettings)
{
    // Inside this template, Edit is the type of the callable and hides the enum of the same name.
    // The view takes the element over in addSealItems, so nothing here deletes it.
    auto* live = new Element;
    live->SetCenterPt(QPointF(20, 30));
    QList<QGraphicsItem*> items{live};
    view->addSealItems(items);
    const QByteArray before = fingerprint(*live);
    Element old;
    // Default construction followed by assignment is intended: the kept copy then holds just what
    // the element's assignment operator transfers.
    old = *live;
    live->SetCenterPt(QPointF(70.5, 45.25));
    changeOwnSettings(live);
    const QByteArray after = fingerprint(*live);
    // Guards against an empty test: if the edit changed no stored byte, the undo and redo
    // comparisons would pass without proving anything.
    QVERIFY(after != before);

    view->recordOperate(new Record(view, live, old));
    QCOMPARE(fingerprint(*live), after);
    // Only null or not null matters, so the pixels stay unset. The raster is planted after the
    // record is handed over, so that its disappearance can be credited to Undo; Redo needs a new
    // one because Undo has just cleared this one.
    live->sealImg = QImage(4, 4, QImage::Format_ARGB32);
    QVERIFY(view->Undo());
    QCOMPARE(fingerprint(*live), before);
    QVERIFY(live->sealImg.isNull());
    live->sealImg = QImage(4, 4, QImage::Format_ARGB32);
    QVERIFY(view->Redo());
    QCOMPARE(fingerprint(*live), after);
    QVERIFY(live->sealImg.isNull());
}

} // namespace

// Lets the enums travel through QTest data columns as QVariant values. The macro specialises a Qt
// template and so has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(ElementKind)

class TestSnapshotRecords : public QObject
{
    Q_OBJECT

    LabelGraphicsView* view = nullptr;
    // Owned by the view once init has added it; a test must neither delete it nor use it after the
    // view is gone.
    CTestSeal* seal = nullptr;

private slots:
    // QtTest runs this before every data row, not just once per test function, so each row starts
    // with a new view, an empty history and a seal with four glyphs.
    void init()
    {
        view = new LabelGraphicsView;
        seal = new CTestSeal(SEAL_YUANG);
        seal->SetCenterPt(QPointF(50, 60));
        givePlacements(seal->wenZi1);
        QList<QGraphicsItem*> items{seal};
        view->addSealItems(items);
        seal->setSelected(true);
        // Clears the flag after the setup, so that docIsModify in roundTrip reports only what
        // happened during the test.
        view->setDocModify(false);
    }

    void cleanup()
    {
        delete view; // deletes the seal with the page
        view = nullptr;
        // Catches leaks: a CTestSeal left alive by a record, a group or the view would keep the
        // count above zero.
        QCOMPARE(CTestSeal::instances(), 0);
    }

    void roundTrip_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("centre") << Edit::Center;
        QTest::newRow("frame") << Edit::Kuang;
        QTest::newRow("liner") << Edit::ChenLine;
        QTest::newRow("inner frame") << Edit::NeiKuang;
        QTest::newRow("texture lines") << Edit::WenLine;
        QTest::newRow("code ring") << Edit::BianMa;
        QTest::newRow("icon") << Edit::Icon;
        QTest::newRow("rotary lines") << Edit::ZhuanLun;
        QTest::newRow("text") << Edit::WenZi;
        QTest::newRow("text angle") << Edit::WenZiJiao;
        QTest::newRow("glyph placement") << Edit::WenZiPt;
    }

    void roundTrip()
    {
        QFETCH(Edit, edit);
        const QByteArray before = fingerprint(*seal);
        CEditRecord* record = editAndRecord(edit, view, seal);
        const QByteArray after = fingerprint(*seal);
        QVERIFY(after != before);

        // Created after the edit, so the first signal counted comes from recordOperate. Undo must
        // then add exactly one more, giving two.
        QSignalSpy finished(view, &LabelGraphicsView::OperateFinish);
        view->recordOperate(record);
        QCOMPARE(fingerprint(*seal), after); // handing over applies nothing
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).value<OPerateOb>(), OP_DOC_CHANGED);
        QVERIFY(view->EnableUndo());

        QVERIFY(view->Undo());
        QCOMPARE(fingerprint(*seal), before);
        QVERIFY(view->docIsModify());
        QCOMPARE(finished.size(), 2);

        QVERIFY(view->Redo());
        QCOMPARE(fingerprint(*seal), after);
        // A second undo proves that the record swaps states instead of keeping one. For the text
        // angle, the first undo leaves 17.5 in the record, redo puts the old angle back there, and
        // this undo has to find it again.
        QVERIFY(view->Undo());
        QCOMPARE(fingerprint(*seal), before);
    }

    void drawingElementRecords_data()
    {
        QTest::addColumn<ElementKind>("kind");
        QTest::newRow("horizontal line") << ElementKind::Horizontal;
        QTest::newRow("vertical line") << ElementKind::Vertical;
        QTest::newRow("oblique line") << ElementKind::Oblique;
        QTest::newRow("arc") << ElementKind::Arc;
        QTest::newRow("star") << ElementKind::Star;
        QTest::newRow("table") << ElementKind::Table;
        QTest::newRow("picture") << ElementKind::Image;
    }
    void drawingElementRecords()
    {
        QFETCH(ElementKind, kind);
        // The two increments differ so that mixing up width and height shows: an arc of 42 by 42
        // becomes 45.5 by 43.25. The fields are written directly, bypassing any resize logic.
        auto frame = [](CSealBase* e) {
            e->mainKuang.dWidth += 3.5;
            e->mainKuang.dHeight += 1.25;
        };
        switch (kind) {
        case ElementKind::Horizontal:
            elementRoundTrip<CEditShuiPingXian, CShuiPXSeal>(view, [&](CShuiPXSeal* e) {
                frame(e);
                e->mainKuang.dLineWidth = 0.7;
            });
            break;
        case ElementKind::Vertical:
            elementRoundTrip<CEditChangeVerLineSeal, CShuZXSeal>(view, [&](CShuZXSeal* e) {
                frame(e);
                e->mainKuang.dLineWidth = 0.7;
            });
            break;
        case ElementKind::Oblique:
            // Needs no frame change, because ChangeQinJ recomputes both sides from the angle: a 40
            // by 40 frame at 30 degrees becomes about 48.99 wide and 28.28 high.
            elementRoundTrip<CEditRenYiLine, CRenYXSeal>(view, [](CRenYXSeal* e) { e->ChangeQinJ(30); });
            break;
        case ElementKind::Arc:
            elementRoundTrip<CEditHuLine, CHuXSeal>(view, [&](CHuXSeal* e) {
                frame(e);
                e->SetStartJiao(10);
                e->SetEndJiao(200);
                e->SetArc(true);
            });
            break;
        case ElementKind::Star:
            // As on the page: the star takes the size exactly, its outline and texture lines with it.
            elementRoundTrip<CEditChangeStarSeal, CStarXSeal>(view, [](CStarXSeal* e) {
                setIconElementSize(*e, 15, 13.5);
                // Set on the icon, not on mainKuang: the star's assignment leaves the frame's line
                // width alone, so a change there would survive undo and fail the comparison.
                e->sealIcon.dLineWidth = 0.6;
                e->sealIcon.setWenXianNum(3);
            });
            break;
        case ElementKind::Table:
            elementRoundTrip<CEditChangeTableSeal, CTableSeal>(view, [&](CTableSeal* e) {
                frame(e);
                e->SetRowNum(5);
                e->SetColNum(2);
                e->SetNeiLineWidth(0.5);
            });
            break;
        case ElementKind::Image:
            elementRoundTrip<CEditChangeImageSeal, CImageSeal>(view, [](CImageSeal* e) {
                setIconElementSize(*e, 23.5, 21.25);
                e->sealIcon.setColorFromPen(false);
            });
            break;
        }
    }

    // A record that holds only an element still reaches the seal holding it: undo and redo drop
    // that seal's raster (a blurred seal draws from it) when the seal is not the single selected
    // one, as a group member or after the selection moved on.
    void elementRecordDropsItsSealsRaster_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("inGroup");
        // These five edits are the ones whose records point at a member of the seal. Each runs
        // ungrouped and grouped, which makes ten rows.
        for (bool inGroup : {false, true}) {
            const char* where = inGroup ? "group member" : "not selected";
            QTest::addRow("text, %s", where) << Edit::WenZi << inGroup;
            QTest::addRow("text angle, %s", where) << Edit::WenZiJiao << inGroup;
            QTest::addRow("glyph placement, %s", where) << Edit::WenZiPt << inGroup;
            QTest::addRow("rotary lines, %s", where) << Edit::ZhuanLun << inGroup;
            QTest::addRow("icon, %s", where) << Edit::Icon << inGroup;
        }
    }
    void elementRecordDropsItsSealsRaster()
    {
        QFETCH(Edit, edit);
        QFETCH(bool, inGroup);
        seal->SetNoice(40);
        // init selected the seal, and that has to be undone: with the seal as the single selected
        // item, its raster could be dropped through the selection and the test would not show that
        // the record finds its seal.
        seal->setSelected(false);
        if (inGroup) {
            auto* group = new CZhuHeSeal(nullptr);
            group->addToGroup({seal});
            view->addZuHeSeal(group);
            group->setSelected(true);
        }
        view->recordOperate(editAndRecord(edit, view, seal));
        // Step 0 undoes and step 1 redoes, each with a newly planted raster, so neither can pass
        // on the other's clearing.
        for (int step = 0; step < 2; ++step) {
            seal->sealImg = QImage(4, 4, QImage::Format_ARGB32);
            QVERIFY(step == 0 ? view->Undo() : view->Redo());
            QVERIFY(seal->sealImg.isNull());
        }
    }

    // The frame record carries the geometry only: texture-line settings changed since stay.
    void frameRecordLeavesTextureLines()
    {
        const CKuang old(seal->mainKuang);
        seal->SetMainKuang(CKuang(31, 27, 0.8, KUANG_RECT, 0));
        view->recordOperate(new CEditChangeSingleKuang(view, seal, old));
        CWenLine lines;
        lines.iLineNum = 9;
        // Changed after the record was handed over, with no record of its own. The kept frame
        // still holds the earlier line settings, so an undo that assigned the whole frame would
        // lose the 9.
        seal->SetWenLine(lines);

        QVERIFY(view->Undo());
        QCOMPARE(seal->mainKuang.dHeight, old.dHeight);
        QCOMPARE(seal->mainKuang.dWidth, old.dWidth);
        QCOMPARE(seal->mainKuang.dLineWidth, old.dLineWidth);
        QCOMPARE(seal->mainKuang.kuangType, old.kuangType);
        QCOMPARE(seal->mainKuang.wenLine.iLineNum, 9);
    }

    // The icon's colour follows the seal, not the icon record.
    void iconRecordLeavesColour()
    {
        CIcon old{QString()};
        old = seal->sealIcon;
        seal->sealIcon.SetSize(8, 8);
        view->recordOperate(new CEditSingleIcon(view, &seal->sealIcon, old));
        // Comes after the record, whose kept icon still has the former colour. Undo must bring
        // back the width without that colour, and redo must return to 8 with blue still in place.
        seal->SetColor(QColor(0, 0, 255));

        QVERIFY(view->Undo());
        QCOMPARE(seal->sealIcon.dWidth, old.dWidth);
        QCOMPARE(seal->sealIcon.color, QColor(0, 0, 255));
        QVERIFY(view->Redo());
        QCOMPARE(seal->sealIcon.dWidth, 8.0);
        QCOMPARE(seal->sealIcon.color, QColor(0, 0, 255));
    }

    // A text laid out again since may hold fewer glyphs; nothing is written past its end.
    void glyphRecordOutsideTextChangesNothing()
    {
        CWenZiPt old;
        old.dZiJiao = 45;
        // Index 9 lies outside the four glyphs, whose valid indexes are 0 to 3. Undo still has to
        // report success and signal once, although no stored byte changes.
        view->recordOperate(new CEditChangeWenZiPt(view, &seal->wenZi1, 9, old));
        const QByteArray before = fingerprint(*seal);
        QSignalSpy finished(view, &LabelGraphicsView::OperateFinish);
        QVERIFY(view->Undo());
        QCOMPARE(fingerprint(*seal), before);
        QCOMPARE(finished.size(), 1);
    }

    // A kind without a liner or code ring keeps what it has when such a record runs.
    void elementRecordOnKindWithoutElement()
    {
        // This seal never joins the view, and the records are run directly through Operate instead
        // of the undo history. Being declared first, it outlives both records, which hold its
        // address.
        CSealBase plain(QPointF(10, 10), Qt::red);
        CChenLine line(0.5, 0.5);
        CBianMa code("宋体", "1", 1, 1, 1, 1, 1, 1, false, false, false, false);
        CEditChangeSingleChenLine liner(view, &plain, line);
        CEditSingleBianMa ring(view, &plain, code);
        const QByteArray before = fingerprint(plain);
        liner.Operate();
        ring.Operate();
        QCOMPARE(fingerprint(plain), before);
        // The records must keep their own values too: with no element to exchange with, nothing
        // may be swapped into them.
        QCOMPARE(liner.chenLine.dLineWidth, 0.5);
        QCOMPARE(ring.bianMa.text, QString("1"));
    }
};

// The .moc include that follows is required because the Q_OBJECT class is declared in a .cpp file;
// without it the meta-object code would be missing at link time.
SEAL_TEST_MAIN(TestSnapshotRecords)
#include "tst_snapshotrecords.moc"
