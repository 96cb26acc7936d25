// The ready-made official seals (round, oval, invoice, rotary, square, VAT, triangle and
// diamond): their defaults, element access, clone, record and resize, which they share
// through the full-seal family.

#include <QBuffer>
#include <QDataStream>
#include <QGraphicsItem>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>
#include <vector>

#include "support/RecordingPaintEngine.h"
#include "support/SealTestMain.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "model/SealItemList.h"
#include "model/SealPlatform.h"

namespace {

// What one text of a kind starts as.
struct TextExpect
{
    const char* text;
    double width, height, ziWidth, ziHeight, yOffset, angle;
    bool ring, arcAtTop, horizontal, leftToRight;
    int rows = 1;
};

const TextExpect kStandard{"", 20, 8, 4, 4.3, 0, 235, false, false, true, false};

// Where and how the code ring of a kind sets its glyphs (it starts empty in every kind).
struct CodeExpect
{
    double ziWidth, ziHeight, length, offset;
    bool atTop, italic;
};

const CodeExpect kFamilyCode{0.8, 1.1, 8, 6, false, false};

struct KindExpect
{
    int kind;
    double frameWidth, frameHeight, frameLine;
    double neiKuangGap, chenXianGap;
    // rotary lines: line width, width, height, gap, centre line, run out to the frame
    double rotLine, rotWidth, rotHeight, rotGap;
    bool rotCentre, rotToFrame;
    bool star;
    double iconSize;
    TextExpect texts[4];
    KUANG_TYPE shape = KUANG_ELLIPSE;
    double corner = 0;
    bool iconShown = true;
    double iconHeight = 0;  // 0: as wide as high
    double rotYoffset = 0;
    CodeExpect code = kFamilyCode;
};

const KindExpect kKinds[] = {
    {SEAL_YUANG, 42, 42, 1.2, 8, 0.8, 0, 20, 6, 0, false, true, true, 15,
     {{"江北青禾软件公司", 37, 37, 4.5, 7.5, 0, 260, true, true, false, true}, kStandard, kStandard,
      kStandard}},
    {SEAL_YUANCW, 42, 42, 1.2, 0, 0, 0, 0, 0, 0, false, false, true, 15,
     {{"江北青禾应用软件公司", 37, 37, 4.5, 7.5, 0, 235, true, true, true, true}, kStandard, kStandard,
      {"财务专用章", 20, 39, 4, 6.5, 12.75, 90, false, false, true, true}}},
    {SEAL_YUANZL1, 42, 42, 1.2, 0, 0, 0.5, 20, 10, 0, false, false, false, 5,
     {{"江北青禾应用软件公司", 37, 37, 3, 5, 0, 180, true, true, true, true}, kStandard,
      {"现金清讫", 28, 25, 5, 6, 9, 90, false, false, true, true},
      {"(1)", 10, 39, 3, 5, 16, 90, false, false, true, true}}},
    {SEAL_YUANZL2, 42, 42, 1.2, 0, 0, 0.5, 20, 6, 0, false, true, false, 5,
     {{"江北青禾软件公司", 37.5, 37.5, 3.5, 5, 0, 138, true, true, true, true}, kStandard,
      {"现金清讫", 26, 24.5, 5, 6, 9, 90, false, false, true, true},
      {"(1)", 10, 39, 3, 4.5, 16, 90, false, false, true, true}}},
    {SEAL_ELLIPSE, 47, 35, 1.2, 8, 0, 0.5, 40, 6, 12, true, false, true, 15,
     {{"江北青禾软件公司", 42, 30, 3, 4, 0, 165, true, true, false, true}, kStandard, kStandard,
      {"合同专用章", 24, 39, 4, 4, 10, 90, false, false, true, true}}},
    {SEAL_FAPZY, 40, 27, 1, 0, 0, 0, 40, 6, 0, true, false, false, 5,
     {{"江北青禾应用软件公司", 36, 23, 2.2, 3.5, 0, 160, true, true, true, true}, kStandard,
      {"883312345678988", 30, 4, 2, 4, 2, 90, false, false, true, true},
      {"发票专用章", 36, 23, 3, 3.2, 0, 90, true, false, false, true}}},
    {SEAL_FCW, 22, 22, 1, 0, 0.8, 0, 0, 0, 0, false, false, false, 5,
     {{"江北青禾应用软件公司", 18, 12, 3, 5, -3, 260, false, true, true, true, 2}, kStandard,
      {"财务专用章", 18, 6, 3.5, 4.5, 6.5, 175, false, true, true, true}, kStandard},
     KUANG_QIE_RECT, 1.2},
    {SEAL_FZHUANLUN2, 40, 30, 1, 0, 0, 0.8, 7, 5, 0, false, true, false, 5,
     {{"江北青禾应用软件公司", 36, 8, 2.5, 3, -11, 260, false, true, true, true},
      {"兴业路18号", 28, 8, 2.5, 3, -6, 260, false, true, true, true}, kStandard,
      {"现金(1)收讫", 35, 10, 3, 6, 9, 175, false, true, true, true}},
     KUANG_RECT},
    {SEAL_FZHUANLUN1, 40, 30, 1, 0, 0, 0.5, 20, 6, 0, false, false, false, 5,
     {{"江北青禾应用软件公司", 36, 8, 3, 3.5, -11, 260, false, true, true, true},
      {"兴业路18号", 28, 8, 3, 3.5, -6, 260, false, true, true, true}, kStandard,
      {"现金(1)收讫", 35, 10, 4, 6, 9, 175, false, true, true, true}},
     KUANG_RECT},
    {SEAL_ELLIPSEZL, 47, 35, 1, 8, 0.8, 0.8, 7, 5, 0, false, true, false, 12,
     {{"江北青禾应用软件公司", 43, 31, 3, 4, 0, 145, true, true, false, true}, kStandard, kStandard,
      {"现金(1)收讫", 26, 39, 3, 5, 9.5, 90, false, false, true, true}},
     KUANG_ELLIPSE, 0, false, 20},
    {SEAL_ELLIPSEZL1, 47, 35, 1.2, 8, 0.8, 0.5, 20, 6, 0, false, false, false, 12,
     {{"江北青禾应用软件公司", 43, 31, 3, 4, 0, 180, true, true, true, true}, kStandard, kStandard,
      {"现金(1)收讫", 26, 39, 3, 4.4, 9.5, 90, false, false, true, true}},
     KUANG_ELLIPSE, 0, false, 20},
    {SEAL_SANJIAO, 45, 38.97, 1, 0, 0, 0.5, 20, 6, 0, false, false, false, 5,
     {{"江北青禾软件公司", 33, 39, 3, 4, -14, 260, false, true, true, true}, kStandard,
      {"转账", 15, 25, 4, 4, 1, 175, false, true, true, true},
      {"转讫", 39, 10, 3.5, 4, 9, 175, false, true, false, true}},
     KUANG_SANJIAO, 0, true, 0, 5.5},
    {SEAL_LINXING, 45, 25, 1, 0, 0.8, 0.5, 20, 6, 0, false, false, false, 5,
     {{"江北临川", 11, 6, 2.5, 3.5, -6, 260, false, true, true, true}, kStandard, kStandard,
      {"转讫", 11, 39, 3.5, 4, 6, 175, false, true, true, true}},
     KUANG_LINGXING, 0, true, 0, 0, {0.5, 0.7, 3.8, 0, true, true}},
    {SEAL_ZZTAX, 50, 12, 0.3, 0.8, 0.8, 0, 20, 6, 0, false, true, false, 5,
     {{"江北青禾应用软件公司", 48, 11, 3, 5, 0, 235, false, true, true, true}, kStandard, kStandard,
      kStandard},
     KUANG_RECT},
};

const KindExpect* expectFor(int kind)
{
    for (const KindExpect& k : kKinds) {
        if (k.kind == kind)
            return &k;
    }
    return nullptr;
}

std::unique_ptr<CSealBase> make(int kind)
{
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase*>(createSeal(kind)));
}

QList<CWenZi*> textsOf(const CSealBase& s)
{
    return {s.getDiYiWenZi(), s.getDiErWenZi(), s.getDiSanWenZi(), s.getDiSiWenZi()};
}

QByteArray recordOf(const CSealBase& s)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kSealStreamVersion);
    s.serialize(out);
    return bytes;
}

template <class Element>
QByteArray elementRecord(const Element& e)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kSealStreamVersion);
    e.serialize(out);
    return bytes;
}

// The seal written as a one-item list, as a document saves it, and read back; null when the
// read fails or does not give exactly one seal.
std::unique_ptr<CSealBase> saveAndReopen(CSealBase& seal)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(kSealStreamVersion);
        out << QList<QGraphicsItem*>{&seal};
    }
    QDataStream in(bytes);
    in.setVersion(kSealStreamVersion);
    QList<QGraphicsItem*> read;
    in >> read;
    if (in.status() != QDataStream::Ok || read.size() != 1 || !in.atEnd()) {
        qDeleteAll(read);
        return nullptr;
    }
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase*>(read.first()));
}

// A laid-out text whose glyphs carry fine-tuning a layout would never make.
void fineTune(CWenZi& t)
{
    t.wenZiPtArr.clear();
    for (int i = 0; i < t.GetLength(); ++i) {
        CWenZiPt pt;
        pt.pt = QPointF(100 * i, -50);
        pt.dJiao = 3 * i;
        pt.offset = QPointF(0.25 * i, -0.5);
        pt.dZiJiao = 7;
        pt.dJiaCu = 0.1;
        pt.dZiWidth = 0.3;
        pt.dZiHeight = -0.2;
        t.wenZiPtArr.append(pt);
    }
    t.bPtArrValid = true;
}

// Moves every element of a seal away from its kind's defaults, so a record that lost a field
// cannot pass for one that kept it.
void changeEverything(CSealBase& s)
{
    CWenZi t = CWenZi::standard();
    const char* strings[] = {"甲乙丙", "丁戊", "己庚辛壬", "癸"};
    for (int i = 0; i < 4; ++i) {
        t = *textsOf(s)[i];
        t.text = QString::fromUtf8(strings[i]);
        t.dWidth += 1 + i;
        t.dZiHeight += 0.5;
        t.dXoffset = -1.5 + i;
        t.iPenWidth = 10 + i;
        t.bXieTi = true;
        fineTune(t);
        *textsOf(s)[i] = t;
    }
    s.SetNeiKuang(CChenLine(0.4, 2.5));
    s.SetChenXian(CChenLine(0.3, 1.25));
    s.SetZhuanLunXian(CZhuanLun(0.6, 18, 7, 2, 1, -1, true, false));
    s.SetSealBianMa(CBianMa("黑体", "1234567890123", 1, 1.5, 9, 2, 45, 20, false, true, true, false));
    s.SetCenterPt(QPointF(12.5, -7.25));
    s.rotation = 15;
    s.SetColor(QColor(10, 20, 200));
    s.bYangSeal = false;
}

// Every primitive one DrawObject sent to a recording device, in 0.01 mm around the centre.
QList<RecordedCall> record(CSealBase& seal)
{
    RecordingDevice dev;
    QPainter p(&dev);
    seal.DrawObject(&p);
    p.end();
    return dev.calls();
}

// Every straight piece of the strokes drawn with the given pen (0.01 mm), in mm about the centre.
QList<QLineF> rotarySegments(CSealBase& seal, int pen)
{
    QList<QLineF> lines;
    for (const RecordedCall& c : record(seal)) {
        if (!c.strokes() || qRound(c.pen.widthF()) != pen)
            continue;
        for (const QPolygonF& piece : c.devicePath().toSubpathPolygons()) {
            for (int i = 0; i + 1 < piece.size(); ++i)
                lines << QLineF(piece[i] / 100, piece[i + 1] / 100);
        }
    }
    return lines;
}

// Which element a recorded primitive belongs to in the seal orderTestSeal() builds: the
// strokes by their pen width, everything else by where it lies.
QString elementOf(const RecordedCall& c, const CSealBase& seal)
{
    const int pen = qRound(c.pen.widthF());
    if (c.strokes() && !c.fills()) {
        if (pen == qRound(100 * seal.mainKuang.dLineWidth))
            return "frame";
        if (pen == 31)
            return "inner";
        if (pen == 23)
            return "liner";
        if (pen == 47)
            return "rotary";
    }
    const QRectF b = c.deviceBounds();
    const QPointF m = b.center() / 100;  // mm
    // Only the code ring's glyphs are this small; on a straight edge it may lie anywhere.
    if (m.y() < -6 || (b.width() < 200 && b.height() < 200 && (std::fabs(m.x()) > 3 || std::fabs(m.y()) > 3)))
        return "code";
    if (m.y() > 5 && m.y() < 11 && std::fabs(m.x()) < 16)
        return "text" + QString::number(int(std::floor((m.x() + 16) / 8)) + 1);
    if (std::fabs(m.x()) < 3 && std::fabs(m.y()) < 3)
        return "icon";
    return QString("? %1 at %2,%3 pen %4").arg(c.kind).arg(m.x()).arg(m.y()).arg(pen);
}

// A seal of the kind with every element drawn and each one where, or in a pen width with
// which, no other lies: the texts one glyph each in a row below the centre (text i at
// x = 8i - 20 mm), the code ring at the top, the lines at widths no frame has.
void makeOrderTestSeal(CSealBase& seal)
{
    seal.SetNeiKuang(CChenLine(0.31, 4));
    seal.SetChenXian(CChenLine(0.23, 0.8));
    seal.SetZhuanLunXian(CZhuanLun(0.47, 10, 4, 0, 0, 4, false, false));
    CBianMa code("", "", 0, 0, 0, 0, 0, 0, false, false, false, false);
    code = *seal.getSealBianMa();
    code.text = "12345";
    code.bAtShangBu = true;
    seal.SetSealBianMa(code);
    const char* glyphs[] = {"甲", "乙", "丙", "丁"};
    for (int i = 0; i < 4; ++i) {
        CWenZi t = CWenZi::standard();
        t.text = QString::fromUtf8(glyphs[i]);
        t.dWidth = 4;
        t.dXoffset = 8 * (i + 1) - 20;
        t.dYoffset = 8;
        *textsOf(seal)[i] = t;
    }
    CIcon star{QString()};
    star = seal.sealIcon;
    star.bShow = true;
    star.bStar = true;
    star.dWidth = star.dHeight = 4;
    seal.SetSealIcon(star);
}

}  // namespace

class tst_FullSeals : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void elementAccess_data() { defaults_data(); }
    void elementAccess();
    void fineTuningSurvivesPaintCloneAndStream_data() { defaults_data(); }
    void fineTuningSurvivesPaintCloneAndStream();
    void recordRoundTrip_data() { defaults_data(); }
    void recordRoundTrip();
    void vatSealAmidOtherItems();
    void resizeScalesTextBoxesOnly_data() { defaults_data(); }
    void resizeScalesTextBoxesOnly();
    void resizeFromZeroFrameKeepsBoxes_data();
    void resizeFromZeroFrameKeepsBoxes();
    void drawingOrder_data();
    void drawingOrder();
    void rotaryLineEnds_data();
    void rotaryLineEnds();
    void rotaryWindowFollowsItsSettings_data();
    void rotaryWindowFollowsItsSettings();
    void straightTextPlacements_data();
    void straightTextPlacements();
    void firstPaintLaysOutTexts_data() { defaults_data(); }
    void firstPaintLaysOutTexts();
    void iconShowsInk_data() { defaults_data(); }
    void iconShowsInk();
};

void tst_FullSeals::defaults_data()
{
    QTest::addColumn<int>("kind");
    for (const KindExpect& k : kKinds)
        QTest::newRow(QByteArray::number(k.kind).constData()) << k.kind;
}

void tst_FullSeals::defaults()
{
    QFETCH(int, kind);
    const KindExpect& e = *expectFor(kind);
    auto seal = make(kind);
    QVERIFY(seal);
    QCOMPARE(seal->sealType, kind);
    QCOMPARE(seal->pos(), QPointF(0, 0));
    QCOMPARE(seal->color, QColor(Qt::red));
    QVERIFY(seal->bYangSeal);

    QCOMPARE(seal->mainKuang.kuangType, e.shape);
    QCOMPARE(seal->mainKuang.dWidth, e.frameWidth);
    QCOMPARE(seal->mainKuang.dHeight, e.frameHeight);
    QCOMPARE(seal->mainKuang.dLineWidth, e.frameLine);
    QCOMPARE(seal->mainKuang.dQieJiao, e.corner);
    // The item rectangle is the frame in 0.01 mm around the centre.
    QCOMPARE(seal->GetSealRect(),
             QRectF(-50 * e.frameWidth, -50 * e.frameHeight, 100 * e.frameWidth, 100 * e.frameHeight));
    QCOMPARE(seal->boundingRect(), seal->GetSealRect().adjusted(-50, -50, 50, 50));

    CChenLine line(-1, -1);
    QVERIFY(seal->GetNeiKuang(line));
    QCOMPARE(line.dLineWidth, 0.0);
    QCOMPARE(line.dJianJu, e.neiKuangGap);
    QVERIFY(seal->GetChenXian(line));
    QCOMPARE(line.dLineWidth, 0.0);
    QCOMPARE(line.dJianJu, e.chenXianGap);

    const CZhuanLun& rot = *seal->getZhuanLunXian();
    QCOMPARE(rot.dLineWidth, e.rotLine);
    QCOMPARE(rot.dWidth, e.rotWidth);
    QCOMPARE(rot.dHeight, e.rotHeight);
    QCOMPARE(rot.dJianJu, e.rotGap);
    QCOMPARE(rot.dXoffset, 0.0);
    QCOMPARE(rot.dYoffset, e.rotYoffset);
    QCOMPARE(rot.bCenterLine, e.rotCentre);
    QCOMPARE(rot.bToKuang, e.rotToFrame);

    // No code ring text in any of these kinds, so none is drawn.
    const CBianMa& code = *seal->getSealBianMa();
    QVERIFY(code.text.isEmpty());
    QCOMPARE(code.font, QString("宋体"));
    QCOMPARE(code.dZiWidth, e.code.ziWidth);
    QCOMPARE(code.dZiHeight, e.code.ziHeight);
    QCOMPARE(code.dLong, e.code.length);
    QCOMPARE(code.dOffset, e.code.offset);
    QCOMPARE(code.dAngle, 30.0);
    QCOMPARE(code.iPenWidth, 0);
    QVERIFY(code.bAtKuang);
    QCOMPARE(code.bAtShangBu, e.code.atTop);
    QCOMPARE(code.bXieTi, e.code.italic);
    QVERIFY(!code.bHollow);

    QCOMPARE(seal->sealIcon.bShow, e.iconShown);
    QCOMPARE(seal->sealIcon.bStar, e.star);
    QCOMPARE(seal->sealIcon.dWidth, e.iconSize);
    QCOMPARE(seal->sealIcon.dHeight, e.iconHeight > 0 ? e.iconHeight : e.iconSize);
    QCOMPARE(seal->sealIcon.dXoffset, 0.0);
    QCOMPARE(seal->sealIcon.dYoffset, 0.0);
    QVERIFY(seal->sealIcon.image.isNull());

    const QList<CWenZi*> texts = textsOf(*seal);
    for (int i = 0; i < 4; ++i) {
        const TextExpect& x = e.texts[i];
        const CWenZi& t = *texts[i];
        const QByteArray which = "text " + QByteArray::number(i + 1);
        QVERIFY2(t.text == QString::fromUtf8(x.text), which);
        QVERIFY2(t.font == "宋体", which);
        QVERIFY2(t.dWidth == x.width && t.dHeight == x.height, which);
        QVERIFY2(t.dZiWidth == x.ziWidth && t.dZiHeight == x.ziHeight, which);
        QVERIFY2(t.dXoffset == 0 && t.dYoffset == x.yOffset, which);
        QVERIFY2(t.dAngle == x.angle, which);
        QVERIFY2(t.bHuanPai == x.ring && t.bArtAtTop == x.arcAtTop, which);
        QVERIFY2(t.bHengXiang == x.horizontal && t.bLeftToRight == x.leftToRight, which);
        QVERIFY2(t.iRowNum == x.rows && t.iPenWidth == 0 && t.dWenZiJiao == 0 && t.strStyle == STR_CHN, which);
        QVERIFY2(!t.bZongXiang && !t.bHollow && !t.bXieTi && !t.bXiPenWidth, which);
        // Nothing is laid out before the first paint.
        QVERIFY2(!t.bPtArrValid && t.wenZiPtArr.isEmpty(), which);
    }
}

void tst_FullSeals::elementAccess()
{
    QFETCH(int, kind);
    auto seal = make(kind);
    const QImage cached(4, 4, QImage::Format_ARGB32);

    // Each setter stores the value and drops the raster cache, so a blurred seal shows it.
    seal->sealImg = cached;
    QVERIFY(seal->SetNeiKuang(CChenLine(0.7, 3)));
    QVERIFY(seal->sealImg.isNull());
    QCOMPARE(seal->getNeiKuang()->dJianJu, 3.0);

    seal->sealImg = cached;
    QVERIFY(seal->SetChenXian(CChenLine(0.2, 1.5)));
    QVERIFY(seal->sealImg.isNull());
    QCOMPARE(seal->getChenXian()->dLineWidth, 0.2);
    QVERIFY(seal->getChenXian() != seal->getNeiKuang());

    seal->sealImg = cached;
    QVERIFY(seal->SetZhuanLunXian(CZhuanLun(0.9, 11, 4, 1, 2, 3, true, true)));
    QVERIFY(seal->sealImg.isNull());
    QCOMPARE(seal->getZhuanLunXian()->dYoffset, 3.0);

    seal->sealImg = cached;
    QVERIFY(seal->SetSealBianMa(CBianMa("宋体", "007", 1, 1, 5, 1, 20, 5, false, true, false, true)));
    QVERIFY(seal->sealImg.isNull());
    QCOMPARE(seal->getSealBianMa()->text, QString("007"));

    using Setter = bool (CSealBase::*)(const CWenZi&);
    using Getter = bool (CSealBase::*)(CWenZi&) const;
    const Setter setters[] = {&CSealBase::SetDiYiWenZi, &CSealBase::SetDiErWenZi, &CSealBase::SetDiSanWenZi,
                              &CSealBase::SetDiSiWenZi};
    const Getter getters[] = {&CSealBase::GetDiYiWenZi, &CSealBase::GetDiErWenZi, &CSealBase::GetDiSanWenZi,
                              &CSealBase::GetDiSiWenZi};
    for (int i = 0; i < 4; ++i) {
        CWenZi t = CWenZi::standard();
        t.text = QString("字%1").arg(i);
        fineTune(t);
        seal->sealImg = cached;
        QVERIFY((seal.get()->*setters[i])(t));
        QVERIFY(seal->sealImg.isNull());
        // The setter takes the placements as they are; it does not lay the text out again.
        CWenZi back = CWenZi::standard();
        QVERIFY((seal.get()->*getters[i])(back));
        QCOMPARE(back.text, t.text);
        QVERIFY(back.bPtArrValid);
        QCOMPARE(elementRecord(back), elementRecord(t));
        QCOMPARE(textsOf(*seal)[i]->text, t.text);  // the pointer is the seal's own text
    }
    // Changing an element through its pointer changes the seal.
    seal->getDiSanWenZi()->text = "改";
    CWenZi back = CWenZi::standard();
    seal->GetDiSanWenZi(back);
    QCOMPARE(back.text, QString("改"));
}

void tst_FullSeals::fineTuningSurvivesPaintCloneAndStream()
{
    QFETCH(int, kind);
    auto seal = make(kind);
    CWenZi t = CWenZi::standard();
    seal->GetDiYiWenZi(t);
    fineTune(t);
    seal->SetDiYiWenZi(t);
    const QByteArray tuned = elementRecord(t);

    QImage img(200, 200, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setWindow(-2500, -2500, 5000, 5000);
        seal->DrawObject(&p);
    }
    QCOMPARE(elementRecord(*seal->getDiYiWenZi()), tuned);

    std::unique_ptr<CSealBase> clone(CSealBase::Copy(seal.get()));
    QVERIFY(clone);
    QCOMPARE(elementRecord(*clone->getDiYiWenZi()), tuned);

    const auto reopened = saveAndReopen(*seal);
    QVERIFY(reopened);
    QCOMPARE(elementRecord(*reopened->getDiYiWenZi()), tuned);
}

void tst_FullSeals::recordRoundTrip()
{
    QFETCH(int, kind);
    auto seal = make(kind);
    changeEverything(*seal);
    const QByteArray record = recordOf(*seal);
    QVERIFY(record != recordOf(*make(kind)));

    // The record is the texts, inner frame, code ring, liner and rotary lines, then the base;
    // the VAT seal's leaves out the inner frame and the code ring.
    const bool shortRecord = kind == SEAL_ZZTAX;
    QByteArray expected;
    for (CWenZi* t : textsOf(*seal))
        expected += elementRecord(*t);
    if (!shortRecord)
        expected += elementRecord(*seal->getNeiKuang()) + elementRecord(*seal->getSealBianMa());
    expected += elementRecord(*seal->getChenXian()) + elementRecord(*seal->getZhuanLunXian());
    {
        QDataStream out(&expected, QIODevice::Append);
        out.setVersion(kSealStreamVersion);
        seal->CSealBase::serialize(out);
    }
    QCOMPARE(record, expected);

    // Through the item list stream, as a document saves and opens it.
    const auto back = saveAndReopen(*seal);
    QVERIFY(back);
    QCOMPARE(typeid(*back), typeid(*seal));
    QCOMPARE(recordOf(*back), record);
    QCOMPARE(back->getDiSanWenZi()->text, QString("己庚辛壬"));
    QCOMPARE(back->pos(), QPointF(12.5, -7.25));
    if (shortRecord) {
        // Not stored, so they come back as a new seal has them.
        const auto fresh = make(kind);
        QCOMPARE(elementRecord(*back->getNeiKuang()), elementRecord(*fresh->getNeiKuang()));
        QCOMPARE(elementRecord(*back->getSealBianMa()), elementRecord(*fresh->getSealBianMa()));
        QCOMPARE(back->getNeiKuang()->dJianJu, 0.8);
    } else {
        QCOMPARE(back->getSealBianMa()->text, QString("1234567890123"));
        QCOMPARE(back->getNeiKuang()->dJianJu, 2.5);
    }

    // Copy builds the same class with the same content.
    std::unique_ptr<CSealBase> copy(CSealBase::Copy(seal.get()));
    QVERIFY(copy);
    QCOMPARE(typeid(*copy), typeid(*seal));
    QCOMPARE(recordOf(*copy), record);
    QVERIFY(copy->getDiYiWenZi() != seal->getDiYiWenZi());
    // A copy is made in memory, so it keeps even what a record leaves out.
    QCOMPARE(elementRecord(*copy->getNeiKuang()), elementRecord(*seal->getNeiKuang()));
    QCOMPARE(copy->getSealBianMa()->text, QString("1234567890123"));
}

// The reader takes the VAT seal's shorter record by its kind alone, so the items after it
// are read from the right place.
void tst_FullSeals::vatSealAmidOtherItems()
{
    auto vat = make(SEAL_ZZTAX);
    auto round = make(SEAL_YUANG);
    auto second = make(SEAL_ZZTAX);
    changeEverything(*vat);
    changeEverything(*round);
    second->getDiYiWenZi()->text = "第二";
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(kSealStreamVersion);
        out << QList<QGraphicsItem*>{vat.get(), round.get(), second.get()};
    }
    QDataStream in(bytes);
    in.setVersion(kSealStreamVersion);
    QList<QGraphicsItem*> read;
    in >> read;
    std::vector<std::unique_ptr<QGraphicsItem>> owned(read.begin(), read.end());
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(read.size(), 3);
    const QList<CSealBase*> seals{dynamic_cast<CSealBase*>(read[0]), dynamic_cast<CSealBase*>(read[1]),
                                  dynamic_cast<CSealBase*>(read[2])};
    for (CSealBase* s : seals)
        QVERIFY(s);
    QCOMPARE(typeid(*seals[0]), typeid(*vat));
    QCOMPARE(typeid(*seals[1]), typeid(*round));
    QCOMPARE(typeid(*seals[2]), typeid(*second));
    QCOMPARE(recordOf(*seals[0]), recordOf(*vat));
    QCOMPARE(recordOf(*seals[1]), recordOf(*round));
    QCOMPARE(recordOf(*seals[2]), recordOf(*second));
    QCOMPARE(seals[1]->getSealBianMa()->text, QString("1234567890123"));
    QCOMPARE(seals[2]->getDiYiWenZi()->text, QString("第二"));
    // The VAT seal's inner frame and code ring were not stored.
    QCOMPARE(seals[0]->getNeiKuang()->dLineWidth, 0.0);
    QCOMPARE(seals[0]->getNeiKuang()->dJianJu, 0.8);
    QVERIFY(seals[0]->getSealBianMa()->text.isEmpty());
}

void tst_FullSeals::resizeScalesTextBoxesOnly()
{
    QFETCH(int, kind);
    auto seal = make(kind);
    CWenZi tuned = CWenZi::standard();
    seal->GetDiYiWenZi(tuned);
    fineTune(tuned);
    seal->SetDiYiWenZi(tuned);
    const auto before = make(kind);
    const double W0 = seal->mainKuang.dWidth, H0 = seal->mainKuang.dHeight;

    seal->sealImg = QImage(4, 4, QImage::Format_ARGB32);
    seal->SetSize(2 * W0, H0);
    QVERIFY(seal->sealImg.isNull());
    QCOMPARE(seal->mainKuang.dWidth, 2 * W0);
    QCOMPARE(seal->mainKuang.dHeight, H0);

    const QList<CWenZi*> now = textsOf(*seal), was = textsOf(*before);
    for (int i = 0; i < 4; ++i) {
        const QByteArray which = "text " + QByteArray::number(i + 1);
        QVERIFY2(qFuzzyCompare(now[i]->dWidth, 2 * was[i]->dWidth), which);
        QVERIFY2(now[i]->dHeight == was[i]->dHeight, which);
        QVERIFY2(now[i]->dXoffset == was[i]->dXoffset && now[i]->dYoffset == was[i]->dYoffset, which);
        QVERIFY2(now[i]->dZiWidth == was[i]->dZiWidth && now[i]->dZiHeight == was[i]->dZiHeight, which);
        QVERIFY2(now[i]->dAngle == was[i]->dAngle, which);
        // Laid out again for the new box: the old fine-tuning is gone.
        QVERIFY2(now[i]->bPtArrValid, which);
        for (const CWenZiPt& pt : now[i]->wenZiPtArr)
            QVERIFY2(pt.offset.isNull() && pt.dZiJiao == 0 && pt.dJiaCu == 0, which);
    }
    // The lines keep their own sizes; they follow the frame only when drawn.
    QCOMPARE(elementRecord(*seal->getNeiKuang()), elementRecord(*before->getNeiKuang()));
    QCOMPARE(elementRecord(*seal->getChenXian()), elementRecord(*before->getChenXian()));
    QCOMPARE(elementRecord(*seal->getZhuanLunXian()), elementRecord(*before->getZhuanLunXian()));
    QCOMPARE(elementRecord(*seal->getSealBianMa()), elementRecord(*before->getSealBianMa()));
}

void tst_FullSeals::resizeFromZeroFrameKeepsBoxes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("zeroWidth");
    for (const KindExpect& k : kKinds) {
        QTest::newRow(QByteArray::number(k.kind).append(" width 0").constData()) << k.kind << true;
        QTest::newRow(QByteArray::number(k.kind).append(" height 0").constData()) << k.kind << false;
    }
}

// A frame squashed to nothing on one axis has no ratio to scale by along it: that axis's text
// boxes stay, and nothing becomes infinite or NaN.
void tst_FullSeals::resizeFromZeroFrameKeepsBoxes()
{
    QFETCH(int, kind);
    QFETCH(bool, zeroWidth);
    auto seal = make(kind);
    const auto before = make(kind);
    CKuang frame = seal->mainKuang;
    (zeroWidth ? frame.dWidth : frame.dHeight) = 0;
    seal->SetMainKuang(frame);

    seal->SetSize(30, 30);
    const QList<CWenZi*> now = textsOf(*seal), was = textsOf(*before);
    for (int i = 0; i < 4; ++i) {
        const QByteArray which = "text " + QByteArray::number(i + 1);
        QVERIFY2(std::isfinite(now[i]->dWidth) && std::isfinite(now[i]->dHeight), which);
        if (zeroWidth)
            QVERIFY2(now[i]->dWidth == was[i]->dWidth, which);
        else
            QVERIFY2(now[i]->dHeight == was[i]->dHeight, which);
    }
}

void tst_FullSeals::drawingOrder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("order");
    const QStringList official{"frame", "inner", "liner", "code", "rotary", "text1", "text2", "text3",
                               "text4", "icon"};
    for (const KindExpect& k : kKinds) {
        // The chamfered square, the triangle and the diamond fill their frame and lines as
        // outlines, which the pen widths above cannot tell apart; they keep the official order.
        if (k.shape == KUANG_QIE_RECT || k.shape == KUANG_SANJIAO || k.shape == KUANG_LINGXING)
            continue;
        QStringList order = official;
        if (k.kind == SEAL_ELLIPSE)
            order.swapItemsAt(5, 6);  // text 2 first, so the company name lies over it
        QTest::newRow(QByteArray::number(k.kind).constData()) << k.kind << order;
    }
}

void tst_FullSeals::drawingOrder()
{
    QFETCH(int, kind);
    QFETCH(QStringList, order);
    auto seal = make(kind);
    makeOrderTestSeal(*seal);
    QStringList seen;
    for (const RecordedCall& c : record(*seal)) {
        const QString e = elementOf(c, *seal);
        if (seen.isEmpty() || seen.last() != e)
            seen << e;
    }
    QCOMPARE(seen, order);
}

void tst_FullSeals::rotaryLineEnds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRectF>("extent");  // of all rotary strokes, mm
    QTest::addColumn<double>("gap");     // half the central gap cut out of the lines, mm
    QTest::addColumn<int>("pen");        // their stroke, 0.01 mm
    // Kind 21's lines run out to the inner edge of the frame line, 3 mm off the centre: to
    // x = ±19.57 mm.
    const double end = (21 - 1.2) * std::cos(std::asin(3 / (21 - 1.2)));
    QTest::newRow("21 run out to the frame") << int(SEAL_YUANZL2) << QRectF(-end, -3, 2 * end, 6) << 0.0 << 50;
    QTest::newRow("22 closed window") << int(SEAL_YUANZL1) << QRectF(-10, -5, 20, 10) << 0.0 << 50;
    QTest::newRow("20 centre line around the star") << int(SEAL_ELLIPSE) << QRectF(-20, 0, 40, 0) << 6.0 << 50;
    // Kind 17's lines end on the inner edge of the oval's line, 2.5 mm off the centre.
    const double ovalEnd = (47 / 2.0 - 1) * std::cos(std::asin(2.5 / (35 / 2.0 - 1)));
    QTest::newRow("17 run out to the oval") << int(SEAL_ELLIPSEZL) << QRectF(-ovalEnd, -2.5, 2 * ovalEnd, 5)
                                            << 0.0 << 80;
    QTest::newRow("18 closed window") << int(SEAL_ELLIPSEZL1) << QRectF(-10, -3, 20, 6) << 0.0 << 50;
    QTest::newRow("13 run out to the square") << int(SEAL_FZHUANLUN2) << QRectF(-19, -2.5, 38, 5) << 0.0 << 80;
    QTest::newRow("14 closed window") << int(SEAL_FZHUANLUN1) << QRectF(-10, -3, 20, 6) << 0.0 << 50;
    // Positive rotary offsets move the window up.
    QTest::newRow("11 window above the centre") << int(SEAL_SANJIAO) << QRectF(-10, -8.5, 20, 6) << 0.0 << 50;
    QTest::newRow("12 window on the centre") << int(SEAL_LINXING) << QRectF(-10, -3, 20, 6) << 0.0 << 50;
    // The VAT seal's lines have no width until the user gives them one: the test gives it.
    QTest::newRow("15 given a width") << int(SEAL_ZZTAX) << QRectF(-24.7, -3, 49.4, 6) << 0.0 << 40;
}

void tst_FullSeals::rotaryLineEnds()
{
    QFETCH(int, kind);
    QFETCH(QRectF, extent);
    QFETCH(double, gap);
    QFETCH(int, pen);
    auto seal = make(kind);
    if (seal->getZhuanLunXian()->dLineWidth == 0)
        seal->getZhuanLunXian()->dLineWidth = pen / 100.0;
    const QList<QLineF> lines = rotarySegments(*seal, pen);
    QRectF seen;
    for (const QLineF& l : lines) {
        if (gap > 0) {
            QVERIFY2(std::fabs(l.x1()) > gap - 0.01 && std::fabs(l.x2()) > gap - 0.01 && l.x1() * l.x2() > 0,
                     "a line enters the gap");
        }
        seen |= QRectF(l.p1(), l.p2()).normalized();
    }
    QVERIFY2(std::fabs(seen.left() - extent.left()) < 0.02 && std::fabs(seen.right() - extent.right()) < 0.02,
             qPrintable(QString("x from %1 to %2").arg(seen.left()).arg(seen.right())));
    QVERIFY2(std::fabs(seen.top() - extent.top()) < 0.02 && std::fabs(seen.bottom() - extent.bottom()) < 0.02,
             qPrintable(QString("y from %1 to %2").arg(seen.top()).arg(seen.bottom())));
}

void tst_FullSeals::rotaryWindowFollowsItsSettings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("change");
    QTest::addColumn<double>("halfLength");  // of the top and bottom lines, mm
    QTest::addColumn<double>("halfHeight");  // of the window, mm
    QTest::addColumn<QList<double>>("sides");  // x of the window's sides, mm
    const double ovalEnd18 = (47 / 2.0 - 1.2) * std::cos(std::asin(3 / (35 / 2.0 - 1.2)));
    QTest::newRow("13 closed") << int(SEAL_FZHUANLUN2) << "flip" << 3.5 << 2.5 << QList<double>{-3.5, 3.5};
    QTest::newRow("13 moved sideways") << int(SEAL_FZHUANLUN2) << "shift" << 19.0 << 2.5 << QList<double>{-0.5, 6.5};
    QTest::newRow("13 wider frame") << int(SEAL_FZHUANLUN2) << "wider" << 39.0 << 2.5 << QList<double>{-3.5, 3.5};
    QTest::newRow("14 run out") << int(SEAL_FZHUANLUN1) << "flip" << 19.0 << 3.0 << QList<double>{-10, 10};
    QTest::newRow("17 closed") << int(SEAL_ELLIPSEZL) << "flip" << 3.5 << 2.5 << QList<double>{-3.5, 3.5};
    QTest::newRow("18 run out") << int(SEAL_ELLIPSEZL1) << "flip" << ovalEnd18 << 3.0 << QList<double>{-10, 10};
    QTest::newRow("15 given a width") << int(SEAL_ZZTAX) << "" << 24.7 << 3.0 << QList<double>{-10, 10};
}

// Running out to the frame moves only the top and bottom lines' ends, measured from the
// frame as it is when drawn; the sides stay with the window.
void tst_FullSeals::rotaryWindowFollowsItsSettings()
{
    QFETCH(int, kind);
    QFETCH(QString, change);
    QFETCH(double, halfLength);
    QFETCH(double, halfHeight);
    QFETCH(QList<double>, sides);
    auto seal = make(kind);
    CZhuanLun& rot = *seal->getZhuanLunXian();
    if (rot.dLineWidth == 0)
        rot.dLineWidth = 0.5;
    if (change == "flip")
        rot.bToKuang = !rot.bToKuang;
    else if (change == "shift")
        rot.dXoffset = 3;
    else if (change == "wider")
        seal->SetSize(2 * seal->mainKuang.dWidth, seal->mainKuang.dHeight);
    QRectF seen;
    QList<double> seenSides;
    for (const QLineF& l : rotarySegments(*seal, qRound(100 * rot.dLineWidth))) {
        seen |= QRectF(l.p1(), l.p2()).normalized();
        if (std::fabs(l.dx()) < 0.01 && std::fabs(l.dy()) > 0.01) {
            const double x = std::round(100 * l.x1()) / 100;
            if (!seenSides.contains(x))
                seenSides << x;
        }
    }
    std::sort(seenSides.begin(), seenSides.end());
    QVERIFY2(std::fabs(seen.left() + halfLength) < 0.02 && std::fabs(seen.right() - halfLength) < 0.02,
             qPrintable(QString("x from %1 to %2").arg(seen.left()).arg(seen.right())));
    QVERIFY2(std::fabs(seen.top() + halfHeight) < 0.02 && std::fabs(seen.bottom() - halfHeight) < 0.02,
             qPrintable(QString("y from %1 to %2").arg(seen.top()).arg(seen.bottom())));
    QCOMPARE(seenSides, sides);
}

namespace {
// n glyph cells in one row from x0 with the given step, their lower edges at y (mm).
QList<QPointF> rowCells(int n, double x0, double step, double y)
{
    QList<QPointF> cells;
    for (int i = 0; i < n; ++i)
        cells << QPointF(x0 + i * step, y);
    return cells;
}
}  // namespace

void tst_FullSeals::straightTextPlacements_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("text");       // 0..3
    QTest::addColumn<QString>("string");  // empty: the kind's own
    QTest::addColumn<QList<QPointF>>("cells");  // lower left corner of each glyph, mm
    // Two rows of five 3 mm glyphs filling 18 mm, 5 mm high with 2 mm between them.
    QTest::newRow("16 name in two rows") << int(SEAL_FCW) << 0 << QString()
                                         << rowCells(5, -9, 3.75, -4) + rowCells(5, -9, 3.75, 3);
    // Eleven characters: six to the first row, the last five from the same left edge.
    QTest::newRow("16 eleven characters") << int(SEAL_FCW) << 0 << QString("江北青禾应用软件公司甲")
                                          << rowCells(6, -9, 3, -4) + rowCells(5, -9, 3, 3);
    QTest::newRow("16 finance line") << int(SEAL_FCW) << 2 << QString() << rowCells(5, -9, 3.625, 8.75);
    QTest::newRow("11 name in one row") << int(SEAL_SANJIAO) << 0 << QString()
                                        << rowCells(8, -16.5, 30 / 7.0, -12);
    QTest::newRow("11 transfer in a row") << int(SEAL_SANJIAO) << 2 << QString() << rowCells(2, -7.5, 11, 3);
    // A column: "转" above "讫".
    QTest::newRow("11 settled in a column") << int(SEAL_SANJIAO) << 3 << QString()
                                            << QList<QPointF>{{-1.75, 8}, {-1.75, 14}};
}

// The straight texts of the square finance seal and the triangle seal, laid out by the first
// paint: where each glyph cell lands.
void tst_FullSeals::straightTextPlacements()
{
    QFETCH(int, kind);
    QFETCH(int, text);
    QFETCH(QString, string);
    QFETCH(QList<QPointF>, cells);
    auto seal = make(kind);
    CWenZi& t = *textsOf(*seal)[text];
    if (!string.isEmpty())
        t.text = string;
    record(*seal);
    QVERIFY(t.bPtArrValid);
    QCOMPARE(t.wenZiPtArr.size(), cells.size());
    for (int i = 0; i < cells.size(); ++i) {
        const QPointF at = t.wenZiPtArr[i].pt / 100;
        QVERIFY2(QLineF(at, cells[i]).length() < 0.01,
                 qPrintable(QString("glyph %1 at %2,%3").arg(i).arg(at.x()).arg(at.y())));
        QCOMPARE(t.wenZiPtArr[i].dJiao, 0.0);
    }
}

// Layout waits for the first paint, which lays out each text that has characters and keeps
// the placements in the seal; an empty text is not laid out and draws nothing.
void tst_FullSeals::firstPaintLaysOutTexts()
{
    QFETCH(int, kind);
    auto seal = make(kind);
    const QList<RecordedCall> calls = record(*seal);
    QVERIFY(!calls.isEmpty());
    for (CWenZi* t : textsOf(*seal)) {
        if (t->text.isEmpty()) {
            QVERIFY(!t->bPtArrValid);
            QVERIFY(t->wenZiPtArr.isEmpty());
        } else {
            QVERIFY2(t->bPtArrValid, qPrintable(t->text));
            QCOMPARE(t->wenZiPtArr.size(), t->GetLength());
        }
    }
    // A second paint draws from the stored placements: the same primitives again.
    QList<CWenZiPt> first = seal->getDiYiWenZi()->wenZiPtArr;
    QCOMPARE(record(*seal).size(), calls.size());
    QCOMPARE(seal->getDiYiWenZi()->wenZiPtArr.first().pt, first.first().pt);
}

// The library bar's picture of each kind: red ink reaching out to the frame on all sides.
void tst_FullSeals::iconShowsInk()
{
    QFETCH(int, kind);
    const QImage img = createSealPixmap(120, 120, kind).toImage();
    QRect inked;
    int red = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 120 && c.blue() < 120) {
                ++red;
                inked |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(red > 300, qPrintable(QString::number(red)));
    // The frame fills the width of the picture, less its 2 pixel margin.
    QVERIFY2(inked.left() <= 4 && inked.right() >= 115,
             qPrintable(QString("%1..%2").arg(inked.left()).arg(inked.right())));
    // All these frames are at least as wide as high.
    const KindExpect& e = *expectFor(kind);
    QVERIFY2(inked.height() > 0.8 * 116 * e.frameHeight / e.frameWidth, qPrintable(QString::number(inked.height())));
}

SEAL_TEST_MAIN(tst_FullSeals)
#include "tst_fullseals.moc"
