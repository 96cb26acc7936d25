// The ready-made personal-name seals: their defaults, glyph cells, the fine-tuning the cells
// keep, resize, record, clone and rendering, which they share through the name-seal family.

#include <QDataStream>
#include <QGraphicsItem>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>

#include "support/RecordingPaintEngine.h"
#include "support/SealTestMain.h"
#include "support/StreamBytes.h"
#include "model/CSealBase.h"
#include "model/SealFactory.h"
#include "model/SealItemList.h"
#include "model/SealPlatform.h"
#include "seals/CHengLiangZiFSeal.h"
#include "seals/CLiangZiSeal.h"
#include "seals/CSanZiSeal.h"
#include "seals/CShangYiXerFSeal.h"
#include "seals/CShangerXyiFSeal.h"
#include "seals/CShuLiangZiFSeal.h"
#include "seals/CSiZiBSeal.h"
#include "seals/CSiZiFSeal.h"
#include "seals/CZuoErYyiFSeal.h"
#include "seals/CZuoYiYerFSeal.h"

namespace {

struct KindExpect
{
    int kind;
    double frameWidth, frameHeight, frameLine;
    const char* sample;
    double width, height, ziWidth, ziHeight;
    int rows;
    double angle;
    bool horizontal, leftToRight, zongXiang;
    double linerGap;
    int cells;  // 0: the text's own layout, two characters at most
};

const KindExpect kKinds[] = {
    {SEAL_LIANGZI, 13, 6, 0.8, "姓名", 9.5, 5, 4, 3.5, 1, 260, true, true, false, 0, 0},
    {SEAL_SANZI, 13, 6, 0.8, "姓名字", 10.5, 5, double(3.1f), double(3.3f), 1, 260, true, true, false, 0, 3},
    {SEAL_SIZIB, 13, 6, 0.8, "双姓名字", 11, 5, double(2.2f), double(3.2f), 1, 260, true, true, false, 0.8, 4},
    {SEAL_SHULIANGZIF, 20, 20, 2, "姓名", 15.5, 14, 13, 6, 1, 260, false, true, false, 0, 0},
    {SEAL_SHANGYIXERF, 20, 20, 2, "姓名字", 15, 14, 7, 6.5, 1, 260, true, true, false, 0, 3},
    {SEAL_SHANGERXYIF, 20, 20, 2, "双姓名", 14, 14, 6, 6, 1, 260, true, true, false, 0, 3},
    {SEAL_HENGLIANGZIF, 20, 20, 2, "姓名", 14, 39, 6, 13, 1, 260, true, true, false, 0, 2},
    {SEAL_ZUOERYYIF, 20, 20, 2, "姓名印", 14, 14, 6, 6, 1, 260, false, true, false, 0, 3},
    {SEAL_ZUOYIYERF, 20, 20, 2, "姓名印", 14, 14, 6, 6, 1, 235, false, true, false, 0, 3},
    {SEAL_SIZIF, 20, 20, 2, "姓名字印", 14, 14, 6, 6, 2, 260, false, false, true, 0.8, 4},
};

const KindExpect& expectFor(int kind)
{
    for (const KindExpect& k : kKinds) {
        if (k.kind == kind)
            return k;
    }
    qFatal("no expectation for kind %d", kind);
}

std::unique_ptr<CSealBase> make(int kind)
{
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase*>(createSeal(kind)));
}

// The seal drawn at 10 pixels per mm on white, centred in a picture of size mm.
QImage render(CSealBase& seal, double sizeMm = 24)
{
    const int px = int(sizeMm * 10);
    QImage img(px, px, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(px / 2.0, px / 2.0);
    p.scale(0.1, 0.1);
    seal.DrawObject(&p);
    p.end();
    return img;
}

bool isRed(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 140 && qBlue(c) < 140;
}

// Inked pixels inside r (pixels of render()).
int inkIn(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
            n += isRed(img.pixel(x, y));
    return n;
}

// The area (mm around the seal centre, y down) of render()'s picture.
QRect mmRect(double x0, double y0, double x1, double y1, double sizeMm = 24)
{
    const double c = sizeMm * 5;
    return QRect(QPoint(int(c + 10 * x0), int(c + 10 * y0)), QPoint(int(c + 10 * x1) - 1, int(c + 10 * y1) - 1));
}

// The seal written as a one-item list, as a document saves it, and read back; null when the
// read fails or does not give exactly one seal.
std::unique_ptr<CSealBase> saveAndReopen(CSealBase& seal)
{
    QDataStream::Status status;
    QList<QGraphicsItem*> read = readItemList(itemListBytes({&seal}), &status);
    if (status != QDataStream::Ok || read.size() != 1) {
        qDeleteAll(read);
        return nullptr;
    }
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase*>(read.first()));
}

// Gives cell i a fine-tune of its own, one no layout would make.
void fineTuneCells(CWenZi& t)
{
    for (int i = 0; i < t.wenZiPtArr.size(); ++i) {
        CWenZiPt& pt = t.wenZiPtArr[i];
        pt.offset = QPointF(0.25 * (i + 1), -0.5);
        pt.dZiJiao = 7 + i;
        pt.dJiaCu = 0.1;
        pt.dZiWidth = 0.3 * (i + 1);
        pt.dZiHeight = -0.2;
    }
}

bool hasFineTune(const CWenZiPt& pt, int i)
{
    return pt.offset == QPointF(0.25 * (i + 1), -0.5) && pt.dZiJiao == 7 + i && pt.dJiaCu == 0.1
        && pt.dZiWidth == 0.3 * (i + 1) && pt.dZiHeight == -0.2;
}

bool hasNoFineTune(const CWenZiPt& pt)
{
    return pt.offset.isNull() && pt.dZiJiao == 0 && pt.dJiaCu == 0 && pt.dZiWidth == 0 && pt.dZiHeight == 0;
}

QString cellsOf(const CWenZi& t)
{
    QStringList s;
    for (const CWenZiPt& pt : t.wenZiPtArr)
        s << QString("(%1, %2)").arg(qRound(pt.pt.x() * 100) / 100.0).arg(qRound(pt.pt.y() * 100) / 100.0);
    return s.join(' ');
}

using Cells = QList<QPointF>;

}  // namespace

class tst_NameSeals : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void constructorText();
    void cellLayout_data();
    void cellLayout();
    void cellCountIsFixed_data() { defaults_data(); }
    void cellCountIsFixed();
    void fineTuneFollowsCellIndex_data() { defaults_data(); }
    void fineTuneFollowsCellIndex();
    void resizeScalesBoxAndDropsFineTune_data() { defaults_data(); }
    void resizeScalesBoxAndDropsFineTune();
    void recordAndCopyKeepEverything_data() { defaults_data(); }
    void recordAndCopyKeepEverything();
    void twoCharacterKindsCutTheirText_data();
    void twoCharacterKindsCutTheirText();
    void emptyTextKeepsCellsOnlyInKindFive();
    void enlargedGlyph_data();
    void enlargedGlyph();
    void drawingOrder_data();
    void drawingOrder();
    void iconShowsInk_data() { defaults_data(); }
    void iconShowsInk();
};

void tst_NameSeals::defaults_data()
{
    QTest::addColumn<int>("kind");
    for (const KindExpect& k : kKinds)
        QTest::newRow(QByteArray::number(k.kind).constData()) << k.kind;
}

void tst_NameSeals::defaults()
{
    QFETCH(int, kind);
    const KindExpect& e = expectFor(kind);
    auto seal = make(kind);
    QVERIFY(seal);
    QCOMPARE(seal->sealType, kind);
    QCOMPARE(seal->pos(), QPointF(0, 0));
    QCOMPARE(seal->color, QColor(Qt::red));
    QCOMPARE(seal->mainKuang.kuangType, KUANG_RECT);
    QCOMPARE(seal->mainKuang.dWidth, e.frameWidth);
    QCOMPARE(seal->mainKuang.dHeight, e.frameHeight);
    QCOMPARE(seal->mainKuang.dLineWidth, e.frameLine);
    QCOMPARE(seal->mainKuang.dQieJiao, 0.0);
    QCOMPARE(seal->GetSealRect(),
             QRectF(-50 * e.frameWidth, -50 * e.frameHeight, 100 * e.frameWidth, 100 * e.frameHeight));

    const CWenZi& t = *seal->getDiYiWenZi();
    QCOMPARE(t.text, QString::fromUtf8(e.sample));
    QCOMPARE(t.font, QString("宋体"));
    QCOMPARE(t.dWidth, e.width);
    QCOMPARE(t.dHeight, e.height);
    QCOMPARE(t.dZiWidth, e.ziWidth);
    QCOMPARE(t.dZiHeight, e.ziHeight);
    QCOMPARE(t.dXoffset, 0.0);
    QCOMPARE(t.dYoffset, 0.0);
    QCOMPARE(t.iRowNum, e.rows);
    QCOMPARE(t.dAngle, e.angle);
    QCOMPARE(t.iPenWidth, 0);
    QCOMPARE(t.bHengXiang, e.horizontal);
    QCOMPARE(t.bLeftToRight, e.leftToRight);
    QCOMPARE(t.bZongXiang, e.zongXiang);
    QVERIFY(!t.bHuanPai);
    QVERIFY(t.bArtAtTop);
    QVERIFY(!t.bHollow && !t.bXieTi && !t.bXiPenWidth);
    QCOMPARE(t.dWenZiJiao, 0.0);
    QCOMPARE(t.strStyle, STR_CHN);
    // The kinds with cells are laid out from the start, the others at their first drawing.
    QCOMPARE(t.bPtArrValid, e.cells > 0);
    QCOMPARE(int(t.wenZiPtArr.size()), e.cells);

    CChenLine line(-1, -1);
    QVERIFY(seal->GetNeiKuang(line));
    QCOMPARE(line.dLineWidth, 0.0);
    QCOMPARE(line.dJianJu, 0.0);
    QVERIFY(seal->GetChenXian(line));
    QCOMPARE(line.dLineWidth, 0.0);
    QCOMPARE(line.dJianJu, e.linerGap);
    const CZhuanLun& rot = *seal->getZhuanLunXian();
    QVERIFY(rot.dLineWidth == 0 && rot.dWidth == 0 && rot.dHeight == 0 && rot.dJianJu == 0);
    QVERIFY(!rot.bCenterLine && !rot.bToKuang);

    const CBianMa& code = *seal->getSealBianMa();
    QCOMPARE(code.font, QString("宋体"));
    QVERIFY(code.text.isEmpty());
    QVERIFY(code.bAtKuang);
    QVERIFY(!code.bHollow);
    if (kind == SEAL_SIZIF) {
        // A small italic code on the frame line at the top, once it has a text.
        QCOMPARE(code.dZiWidth, 0.9);
        QCOMPARE(code.dZiHeight, 1.2);
        QCOMPARE(code.dLong, 3.8);
        QCOMPARE(code.dOffset, 0.0);
        QCOMPARE(code.iPenWidth, 3);
        QVERIFY(code.bAtShangBu && code.bXieTi);
    } else {
        QCOMPARE(code.dZiWidth, 0.8);
        QCOMPARE(code.dZiHeight, 1.1);
        QCOMPARE(code.dLong, 8.0);
        QCOMPARE(code.dOffset, 6.0);
        QCOMPARE(code.iPenWidth, 0);
        QVERIFY(!code.bAtShangBu && !code.bXieTi);
    }
    QCOMPARE(code.dAngle, 30.0);

    QVERIFY(seal->sealIcon.bShow);
    QVERIFY(!seal->sealIcon.bStar);
    QCOMPARE(seal->sealIcon.dWidth, 5.0);
    QCOMPARE(seal->sealIcon.dHeight, 5.0);

    // Only text 1 is offered.
    CWenZi other = CWenZi::standard();
    QVERIFY(!seal->getDiErWenZi() && !seal->getDiSanWenZi() && !seal->getDiSiWenZi());
    QVERIFY(!seal->SetDiErWenZi(other) && !seal->GetDiSiWenZi(other));
}

void tst_NameSeals::constructorText()
{
    const QString name = QString::fromUtf8("欧阳明月");
    QCOMPARE(CLiangZiSeal(name).getDiYiWenZi()->text, name);  // not cut until drawn
    QCOMPARE(CSanZiSeal(name).getDiYiWenZi()->text, name);
    QCOMPARE(CSiZiBSeal(name).getDiYiWenZi()->text, name);
    QCOMPARE(CShuLiangZiFSeal(name).getDiYiWenZi()->text, name);
    QCOMPARE(CShangYiXerFSeal(name).getDiYiWenZi()->text, name);
    QCOMPARE(CShangerXyiFSeal(name).getDiYiWenZi()->text, name);
    QCOMPARE(CZuoErYyiFSeal(name).getDiYiWenZi()->text, name);
    // These two always start from their sample.
    QCOMPARE(CHengLiangZiFSeal(name).getDiYiWenZi()->text, QString("姓名"));
    QCOMPARE(CZuoYiYerFSeal(name).getDiYiWenZi()->text, QString("姓名印"));
    QCOMPARE(CSiZiFSeal().getDiYiWenZi()->text, QString("姓名字印"));
}

void tst_NameSeals::cellLayout_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("leftToRight");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<bool>("approx");  // single-precision glyph sizes
    // Glyph corners (lower left, 0.01 mm, y down). Kinds 1 and 4 after their first drawing.
    QTest::newRow("1") << 1 << true << true << Cells{{-475, 175}, {75, 175}} << false;
    QTest::newRow("2") << 2 << true << true << Cells{{-525, 165}, {-155, 165}, {215, 165}} << true;
    QTest::newRow("2 rtl") << 2 << false << true << Cells{{215, 165}, {-155, 165}, {-525, 165}} << true;
    QTest::newRow("3") << 3 << true << true << Cells{{-550, 160}, {-256.67, 160}, {36.67, 160}, {330, 160}}
                       << true;
    QTest::newRow("3 rtl") << 3 << false << true
                           << Cells{{330, 160}, {36.67, 160}, {-256.67, 160}, {-550, 160}} << true;
    QTest::newRow("4") << 4 << true << false << Cells{{-650, -100}, {-650, 700}} << false;
    QTest::newRow("5") << 5 << true << true << Cells{{-525, -50}, {-750, 700}, {50, 700}} << false;
    QTest::newRow("5 rtl") << 5 << false << true << Cells{{-525, -50}, {50, 700}, {-750, 700}} << false;
    QTest::newRow("6") << 6 << true << true << Cells{{-700, -100}, {100, -100}, {-450, 700}} << false;
    QTest::newRow("6 rtl") << 6 << false << true << Cells{{100, -100}, {-700, -100}, {-450, 700}} << false;
    QTest::newRow("7") << 7 << true << true << Cells{{-700, 650}, {100, 650}} << false;
    QTest::newRow("7 rtl") << 7 << false << true << Cells{{100, 650}, {-700, 650}} << false;
    // Kinds 7, 8 and 9 read no other flag.
    QTest::newRow("7 columns") << 7 << true << false << Cells{{-700, 650}, {100, 650}} << false;
    QTest::newRow("8") << 8 << true << false << Cells{{-700, 700}, {-700, -100}, {100, 600}} << false;
    QTest::newRow("8 rows rtl") << 8 << false << true << Cells{{-700, 700}, {-700, -100}, {100, 600}} << false;
    QTest::newRow("9") << 9 << true << false << Cells{{100, -100}, {100, 700}, {-700, 600}} << false;
    QTest::newRow("9 rows rtl") << 9 << false << true << Cells{{100, -100}, {100, 700}, {-700, 600}} << false;
    QTest::newRow("10 right column first")
        << 10 << false << false << Cells{{100, -100}, {100, 700}, {-700, -100}, {-700, 700}} << false;
    QTest::newRow("10 left column first")
        << 10 << true << false << Cells{{-700, -100}, {-700, 700}, {100, -100}, {100, 700}} << false;
    QTest::newRow("10 rows left to right")
        << 10 << true << true << Cells{{-700, -100}, {100, -100}, {-700, 700}, {100, 700}} << false;
    QTest::newRow("10 rows right to left")
        << 10 << false << true << Cells{{100, -100}, {-700, -100}, {100, 700}, {-700, 700}} << false;
}

void tst_NameSeals::cellLayout()
{
    QFETCH(int, kind);
    QFETCH(bool, leftToRight);
    QFETCH(bool, horizontal);
    QFETCH(Cells, cells);
    QFETCH(bool, approx);
    auto seal = make(kind);
    CWenZi t = CWenZi::standard();
    QVERIFY(seal->GetDiYiWenZi(t));
    t.bLeftToRight = leftToRight;
    t.bHengXiang = horizontal;
    t.iRowNum = kind == SEAL_SIZIF ? 2 : 1;
    t.bPtArrValid = false;
    QVERIFY(seal->SetDiYiWenZi(t));
    render(*seal);
    const CWenZi& laid = *seal->getDiYiWenZi();
    QVERIFY(laid.bPtArrValid);
    QCOMPARE(laid.wenZiPtArr.size(), cells.size());
    for (int i = 0; i < cells.size(); ++i) {
        const QPointF got = laid.wenZiPtArr.at(i).pt;
        const double tol = approx ? 0.01 : 1e-9;
        QVERIFY2(std::fabs(got.x() - cells[i].x()) < tol && std::fabs(got.y() - cells[i].y()) < tol,
                 qPrintable(cellsOf(laid)));
        QCOMPARE(laid.wenZiPtArr.at(i).dJiao, 0.0);
    }
}

void tst_NameSeals::cellCountIsFixed()
{
    QFETCH(int, kind);
    const int cells = expectFor(kind).cells;
    if (!cells)
        QSKIP("the two-character kinds have no cells of their own");
    auto seal = make(kind);
    CWenZi t = CWenZi::standard();
    seal->GetDiYiWenZi(t);
    for (const char* s : {"甲", "甲乙丙丁戊己"}) {
        t.text = QString::fromUtf8(s);
        seal->SetDiYiWenZi(t);
        QCOMPARE(int(seal->getDiYiWenZi()->wenZiPtArr.size()), cells);
        QCOMPARE(seal->getDiYiWenZi()->text, QString::fromUtf8(s));  // extra characters stay
    }
    // A character outside the basic plane takes two cells.
    t.text = QString::fromUcs4(U"\U00020000甲");
    seal->SetDiYiWenZi(t);
    QCOMPARE(int(seal->getDiYiWenZi()->wenZiPtArr.size()), cells);
    t.text.clear();
    seal->SetDiYiWenZi(t);
    QVERIFY(seal->getDiYiWenZi()->wenZiPtArr.isEmpty() || kind == SEAL_SHANGYIXERF);
    QVERIFY(seal->getDiYiWenZi()->bPtArrValid);
}

void tst_NameSeals::fineTuneFollowsCellIndex()
{
    QFETCH(int, kind);
    if (!expectFor(kind).cells)
        QSKIP("the two-character kinds lay out anew without keeping fine-tuning");
    auto seal = make(kind);
    CWenZi& t = *seal->getDiYiWenZi();
    fineTuneCells(t);
    const int n = int(t.wenZiPtArr.size());

    // A text page edit: a new glyph height and reading order, laid out again at the next paint.
    t.dZiHeight += 0.5;
    t.bLeftToRight = !t.bLeftToRight;
    t.bHengXiang = !t.bHengXiang;
    t.bPtArrValid = false;
    render(*seal);
    QVERIFY(t.bPtArrValid);
    QCOMPARE(int(t.wenZiPtArr.size()), n);
    for (int i = 0; i < n; ++i)
        QVERIFY2(hasFineTune(t.wenZiPtArr.at(i), i), qPrintable(QString::number(i)));

    // Through the setter, as the font box does it.
    CWenZi copy = CWenZi::standard();
    seal->GetDiYiWenZi(copy);
    copy.font = "黑体";
    seal->SetDiYiWenZi(copy);
    for (int i = 0; i < n; ++i)
        QVERIFY(hasFineTune(t.wenZiPtArr.at(i), i));

    // Saving and reopening lays the cells out again but keeps the stored fine-tuning.
    auto reopened = saveAndReopen(*seal);
    QVERIFY(reopened);
    for (int i = 0; i < n; ++i)
        QVERIFY(hasFineTune(reopened->getDiYiWenZi()->wenZiPtArr.at(i), i));

    // A resize starts every cell afresh.
    seal->SetSize(seal->mainKuang.dWidth + 1, seal->mainKuang.dHeight + 1);
    QCOMPARE(int(t.wenZiPtArr.size()), n);
    for (const CWenZiPt& pt : t.wenZiPtArr)
        QVERIFY(hasNoFineTune(pt));
}

void tst_NameSeals::resizeScalesBoxAndDropsFineTune()
{
    QFETCH(int, kind);
    const KindExpect& e = expectFor(kind);
    auto seal = make(kind);
    CWenZi& t = *seal->getDiYiWenZi();
    t.dXoffset = 1;
    render(*seal);  // kinds 1 and 4 get their placements here
    fineTuneCells(t);
    CChenLine inner(0.3, 1);
    seal->SetNeiKuang(inner);

    // The text box follows the frame's own change, whatever the base makes of the size asked.
    seal->SetSize(2 * e.frameWidth, e.frameHeight / 2);
    const double rw = seal->mainKuang.dWidth / e.frameWidth, rh = seal->mainKuang.dHeight / e.frameHeight;
    QVERIFY(rw > 1.5 && rh < 1);
    QCOMPARE(t.dWidth, e.width * rw);
    QCOMPARE(t.dHeight, e.height * rh);
    // Glyph size, offsets and the other elements stay.
    QCOMPARE(t.dZiWidth, e.ziWidth);
    QCOMPARE(t.dZiHeight, e.ziHeight);
    QCOMPARE(t.dXoffset, 1.0);
    QCOMPARE(seal->getNeiKuang()->dJianJu, 1.0);
    QVERIFY(t.bPtArrValid);
    if (e.cells)
        QCOMPARE(int(t.wenZiPtArr.size()), e.cells);
    for (const CWenZiPt& pt : t.wenZiPtArr)
        QVERIFY(hasNoFineTune(pt));
    // A cell kind's corners follow the new box: the first cell of the left-to-right kinds
    // starts at the box's left edge.
    if (e.cells && kind != SEAL_SHANGYIXERF && kind != SEAL_ZUOYIYERF && kind != SEAL_SIZIF)
        QCOMPARE(t.wenZiPtArr.first().pt.x(), 100 - 50 * t.dWidth);
}

void tst_NameSeals::recordAndCopyKeepEverything()
{
    QFETCH(int, kind);
    auto seal = make(kind);
    render(*seal);
    CWenZi& t = *seal->getDiYiWenZi();
    t.iPenWidth = 12;
    t.bXieTi = true;
    fineTuneCells(t);
    seal->SetNeiKuang(CChenLine(0.4, 2.5));
    seal->SetChenXian(CChenLine(0.3, 1.25));
    seal->SetZhuanLunXian(CZhuanLun(0.6, 8, 3, 1, 1, -1, true, false));
    seal->SetSealBianMa(CBianMa("黑体", "12345", 1, 1.5, 9, 2, 45, 20, false, true, true, false));
    seal->SetCenterPt(QPointF(12.5, -7.25));
    seal->SetColor(QColor(10, 20, 200));
    const QByteArray before = recordBytes(*seal);

    auto reopened = saveAndReopen(*seal);
    QVERIFY(reopened);
    QCOMPARE(reopened->sealType, kind);
    QCOMPARE(recordBytes(*reopened), before);

    // A copy takes the placements exactly, even ones no layout would give.
    t.wenZiPtArr.first().pt = QPointF(-1234, 567);
    const QByteArray odd = recordBytes(*seal);
    std::unique_ptr<CSealBase> copy(CSealBase::Copy(seal.get()));
    QVERIFY(copy);
    QCOMPARE(typeid(*copy).name(), typeid(*seal).name());
    QCOMPARE(recordBytes(*copy), odd);
    QCOMPARE(copy->getDiYiWenZi()->wenZiPtArr.first().pt, QPointF(-1234, 567));
    QVERIFY(copy->getDiYiWenZi() != seal->getDiYiWenZi());
}

void tst_NameSeals::twoCharacterKindsCutTheirText_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("1") << int(SEAL_LIANGZI);
    QTest::newRow("4") << int(SEAL_SHULIANGZIF);
}

void tst_NameSeals::twoCharacterKindsCutTheirText()
{
    QFETCH(int, kind);
    auto seal = make(kind);
    CWenZi t = CWenZi::standard();
    seal->GetDiYiWenZi(t);
    t.text = QString::fromUtf8("欧阳明");
    seal->SetDiYiWenZi(t);
    QCOMPARE(seal->getDiYiWenZi()->text, QString::fromUtf8("欧阳"));
    QVERIFY(!seal->getDiYiWenZi()->bPtArrValid);  // as given

    // Written straight into the text, as the text page does: cut at the next drawing.
    seal->getDiYiWenZi()->text = QString::fromUtf8("司马相如");
    seal->getDiYiWenZi()->bPtArrValid = true;
    render(*seal);
    QCOMPARE(seal->getDiYiWenZi()->text, QString::fromUtf8("司马"));
    QCOMPARE(seal->getDiYiWenZi()->wenZiPtArr.size(), 2);

    // The cut counts code units: a character outside the basic plane is split.
    t.text = QString::fromUtf8("甲") + QString::fromUcs4(U"\U00020000");
    seal->SetDiYiWenZi(t);
    QCOMPARE(seal->getDiYiWenZi()->GetLength(), 2);
}

void tst_NameSeals::emptyTextKeepsCellsOnlyInKindFive()
{
    for (int kind : {int(SEAL_SANZI), int(SEAL_SHANGYIXERF)}) {
        auto seal = make(kind);
        fineTuneCells(*seal->getDiYiWenZi());
        CWenZi t = CWenZi::standard();
        seal->GetDiYiWenZi(t);
        t.text.clear();
        seal->SetDiYiWenZi(t);
        QCOMPARE(seal->getDiYiWenZi()->wenZiPtArr.size(), kind == SEAL_SHANGYIXERF ? 3 : 0);
        // Nothing inside the frame: an empty name draws no glyph.
        const QRect inside = kind == SEAL_SANZI ? mmRect(-5, -2, 5, 2) : mmRect(-7.5, -7.5, 7.5, 7.5);
        QCOMPARE(inkIn(render(*seal), inside), 0);
        t = *seal->getDiYiWenZi();
        t.text = QString::fromUtf8("张三丰");
        seal->SetDiYiWenZi(t);
        const CWenZi& laid = *seal->getDiYiWenZi();
        QCOMPARE(laid.wenZiPtArr.size(), 3);
        for (int i = 0; i < 3; ++i) {
            if (kind == SEAL_SHANGYIXERF)
                QVERIFY(hasFineTune(laid.wenZiPtArr.at(i), i));
            else
                QVERIFY(hasNoFineTune(laid.wenZiPtArr.at(i)));
        }
    }
}

void tst_NameSeals::enlargedGlyph_data()
{
    QTest::addColumn<int>("kind");
    // The enlarged glyph's cell and an ordinary one, mm around the centre; with the frame
    // away (a 2 mm line along the edge) only glyphs ink inside.
    QTest::addColumn<QRectF>("enlarged");
    QTest::addColumn<QRectF>("ordinary");
    QTest::addColumn<bool>("wider");
    QTest::newRow("5") << int(SEAL_SHANGYIXERF) << QRectF(-5.25, -7, 10.5, 6.5) << QRectF(-7.5, 0.5, 7, 6.5)
                       << true;
    QTest::newRow("6") << int(SEAL_SHANGERXYIF) << QRectF(-4.5, 1, 9, 6) << QRectF(-7, -7, 6, 6) << true;
    QTest::newRow("8") << int(SEAL_ZUOERYYIF) << QRectF(1, -6, 6, 12) << QRectF(-7, -7, 6, 6) << false;
    QTest::newRow("9") << int(SEAL_ZUOYIYERF) << QRectF(-7, -6, 6, 12) << QRectF(1, -7, 6, 6) << false;
}

// Ink extent of a glyph cell, along x (wider) or y, as a share of the cell's ordinary size.
static double inkExtent(const QImage& img, const QRectF& mm, bool alongX)
{
    const QRect r = mmRect(mm.left() - 0.5, mm.top() - 0.5, mm.right() + 0.5, mm.bottom() + 0.5);
    int lo = INT_MAX, hi = INT_MIN;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isRed(img.pixel(x, y))) {
                lo = std::min(lo, alongX ? x : y);
                hi = std::max(hi, alongX ? x : y);
            }
    return hi < lo ? 0 : (hi - lo + 1) / 10.0;
}

void tst_NameSeals::enlargedGlyph()
{
    QFETCH(int, kind);
    QFETCH(QRectF, enlarged);
    QFETCH(QRectF, ordinary);
    QFETCH(bool, wider);
    auto seal = make(kind);
    CWenZi t = CWenZi::standard();
    seal->GetDiYiWenZi(t);
    // The same character in every cell, so the extents compare glyph sizes only.
    t.text = QString::fromUtf8("国国国国");
    seal->SetDiYiWenZi(t);
    const QImage img = render(*seal);
    const double big = inkExtent(img, enlarged, wider);
    const double small = inkExtent(img, ordinary, wider);
    QVERIFY2(small > 3 && std::fabs(big / small - (wider ? 1.5 : 2.0)) < 0.15,
             qPrintable(QString("%1 / %2").arg(big).arg(small)));
    // Across the other direction the enlarged glyph keeps the ordinary size. (In kind 5 the
    // lower glyphs' ink reaches up into the upper cell's margin, so its height is not measured.)
    if (kind != SEAL_SHANGYIXERF) {
        const double bigAcross = inkExtent(img, enlarged, !wider);
        const double smallAcross = inkExtent(img, ordinary, !wider);
        QVERIFY2(std::fabs(bigAcross - smallAcross) < 0.5,
                 qPrintable(QString("%1 / %2").arg(bigAcross).arg(smallAcross)));
    }
    // Drawing works on copies: the text and its cells are as they were.
    QCOMPARE(seal->getDiYiWenZi()->text, QString::fromUtf8("国国国国"));
    QCOMPARE(seal->getDiYiWenZi()->wenZiPtArr.size(), 3);
    QCOMPARE(seal->getDiYiWenZi()->dZiWidth, expectFor(kind).ziWidth);
    QCOMPARE(seal->getDiYiWenZi()->dZiHeight, expectFor(kind).ziHeight);

    // Two characters leave the enlarged cell empty in kinds 6, 8 and 9 (kind 5's first one
    // is the enlarged glyph).
    t.text = QString::fromUtf8("国国");
    seal->SetDiYiWenZi(t);
    QCOMPARE(inkExtent(render(*seal), enlarged, wider) == 0, kind != SEAL_SHANGYIXERF);
}

void tst_NameSeals::drawingOrder_data()
{
    QTest::addColumn<int>("kind");
    // The square kinds leave the seal centre free for a small star between their glyphs.
    for (int kind = SEAL_SHULIANGZIF; kind <= SEAL_SIZIF; ++kind)
        QTest::newRow(QByteArray::number(kind).constData()) << kind;
}

void tst_NameSeals::drawingOrder()
{
    QFETCH(int, kind);
    auto seal = make(kind);
    // Every element drawn, each in a pen width or a place no other has.
    seal->SetNeiKuang(CChenLine(0.31, 0.5));
    seal->SetChenXian(CChenLine(0.23, 1));
    seal->SetZhuanLunXian(CZhuanLun(0.47, 10, 4, 0, 0, 0, false, false));
    CBianMa code("", "", 0, 0, 0, 0, 0, 0, false, false, false, false);
    code = *seal->getSealBianMa();
    code.text = "12345";
    code.bAtShangBu = true;
    seal->SetSealBianMa(code);
    CIcon star{QString()};
    star = seal->sealIcon;
    star.bStar = true;
    star.dWidth = star.dHeight = 1.6;
    seal->SetSealIcon(star);

    RecordingDevice dev;
    QPainter p(&dev);
    seal->DrawObject(&p);
    p.end();
    QStringList seen;
    for (const RecordedCall& c : dev.calls()) {
        const int pen = qRound(c.pen.widthF());
        const QPointF m = c.deviceBounds().center() / 100;  // mm
        QString e;
        if (c.strokes() && !c.fills() && pen == 200)
            e = "frame";
        else if (c.strokes() && !c.fills() && (pen == 31 || pen == 23 || pen == 47))
            e = pen == 31 ? "inner" : pen == 23 ? "liner" : "rotary";
        else if (std::fabs(m.y()) > 7.5)  // on the frame line (the bottom one on rectangles)
            e = "code";
        else if (std::fabs(m.x()) < 1 && std::fabs(m.y()) < 1)
            e = "icon";
        else
            e = "text";
        if (seen.isEmpty() || seen.last() != e)
            seen << e;
    }
    QCOMPARE(seen, QStringList({"frame", "inner", "liner", "code", "rotary", "text", "icon"}));
}

void tst_NameSeals::iconShowsInk()
{
    QFETCH(int, kind);
    const QImage img = createSealPixmap(120, 120, kind).toImage();
    int red = 0;
    QRect inked;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (isRed(img.pixel(x, y))) {
                ++red;
                inked |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(red > 300, qPrintable(QString::number(red)));
    // The frame spans the picture's width, less the margin the item rectangle leaves.
    QVERIFY2(inked.left() <= 8 && inked.right() >= 111,
             qPrintable(QString("%1..%2").arg(inked.left()).arg(inked.right())));
}

SEAL_TEST_MAIN(tst_NameSeals)
#include "tst_nameseals.moc"
