// The free drawing elements of the drawing toolbar (kinds 25 to 40): defaults, item rectangle,
// records and copies, what they draw, resizing and the assignments undo restores through.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>
#include <typeinfo>

#include "elements/CHuXSeal.h"
#include "elements/CImageSeal.h"
#include "elements/CRenYWenZiSeal.h"
#include "elements/CRenYXSeal.h"
#include "elements/CShuPWenZiSeal.h"
#include "elements/CShuiPXSeal.h"
#include "elements/CStarXSeal.h"
#include "elements/CTableSeal.h"
#include "model/SealFactory.h"
#include "tests/support/RecordingPaintEngine.h"
#include "tests/support/SealTestMain.h"
#include "tests/support/StreamBytes.h"
#include "tests/support/TestPictures.h"

namespace {
std::unique_ptr<CSealBase> make(int kind)
{
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase*>(createSeal(kind)));
}

// Scale of the test canvas: 6 pixels per mm, the seal centre in the middle of 600 pixels.
constexpr double kPxPerMm = 6;
constexpr int kCanvas = 600;

QImage render(CSealBase& seal)
{
    QImage canvas(kCanvas, kCanvas, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kCanvas / 2, kCanvas / 2);
    p.scale(kPxPerMm / 100, kPxPerMm / 100);
    p.translate(-100 * seal.pos().x(), -100 * seal.pos().y());
    seal.DrawObject(&p);
    return canvas;
}

// Bounds of the non-white pixels in mm around the seal centre; empty when nothing is inked.
QRectF inkBoundsMm(const QImage& img)
{
    int l = img.width(), t = img.height(), r = -1, b = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qRed(c) + qGreen(c) + qBlue(c) > 3 * 200)
                continue;
            l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
        }
    if (r < 0)
        return {};
    const double o = kCanvas / 2;
    return QRectF((l - o) / kPxPerMm, (t - o) / kPxPerMm, (r - l + 1) / kPxPerMm, (b - t + 1) / kPxPerMm);
}

bool near(const QRectF& a, const QRectF& b, double tol)
{
    return std::fabs(a.left() - b.left()) <= tol && std::fabs(a.top() - b.top()) <= tol &&
           std::fabs(a.right() - b.right()) <= tol && std::fabs(a.bottom() - b.bottom()) <= tol;
}

QString describe(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QList<RecordedCall> recordShiJi(CSealBase& seal)
{
    RecordingDevice dev;
    QPainter p(&dev);
    seal.DrawShiJi(&p);
    p.end();
    return dev.calls();
}

const int kAllKinds[] = {SEAL_SHUIPX,    SEAL_SHUZX, SEAL_RENYX, SEAL_HUX,    SEAL_ELLIPSEX,  SEAL_JUXINX,
                         SEAL_YUANJX,    SEAL_QIEJX, SEAL_SANJX, SEAL_LINGXX, SEAL_SHUPWENZI, SEAL_HUANPWENZI,
                         SEAL_RENYWENZI, SEAL_STARX, SEAL_TABLE, SEAL_IMAGE};
} // namespace

class TestDrawingElements : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void roundTripAndCopy_data();
    void roundTripAndCopy();
    void inkLiesInTheFrame_data();
    void inkLiesInTheFrame();
    void linePen();
    void arcSectorAndOpenArc();
    void tableGrid_data();
    void tableGrid();
    void damagedTableRecord();
    void obliqueLineInclination();
    void starFollowsItsIcon();
    void imageIconFillsTheFrame();
    void assignments();
};

void TestDrawingElements::defaults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("line");
    QTest::addColumn<bool>("icon"); // icon shown
    QTest::addColumn<bool>("star");
    QTest::addColumn<double>("iconSize");
    QTest::newRow("horizontal line") << int(SEAL_SHUIPX) << 40.0 << 1.0 << 1.0 << true << false << 5.0;
    QTest::newRow("vertical line") << int(SEAL_SHUZX) << 1.0 << 40.0 << 1.0 << true << false << 5.0;
    QTest::newRow("oblique line") << int(SEAL_RENYX) << 40.0 << 40.0 << 1.0 << true << false << 5.0;
    QTest::newRow("arc") << int(SEAL_HUX) << 42.0 << 42.0 << 1.2 << true << false << 5.0;
    QTest::newRow("circle") << int(SEAL_ELLIPSEX) << 20.0 << 20.0 << 1.2 << true << false << 15.0;
    QTest::newRow("rectangle") << int(SEAL_JUXINX) << 20.0 << 20.0 << 1.2 << true << false << 5.0;
    QTest::newRow("rounded") << int(SEAL_YUANJX) << 20.0 << 20.0 << 1.2 << true << false << 5.0;
    QTest::newRow("chamfered") << int(SEAL_QIEJX) << 20.0 << 20.0 << 1.0 << true << false << 5.0;
    QTest::newRow("triangle") << int(SEAL_SANJX) << 45.0 << 38.97 << 1.2 << true << false << 5.0;
    QTest::newRow("diamond") << int(SEAL_LINGXX) << 45.0 << 25.0 << 1.0 << true << false << 5.0;
    QTest::newRow("row text") << int(SEAL_SHUPWENZI) << 70.0 << 6.5 << 1.0 << true << false << 5.0;
    QTest::newRow("ring text") << int(SEAL_HUANPWENZI) << 42.0 << 39.0 << 1.0 << true << false << 5.0;
    QTest::newRow("free text") << int(SEAL_RENYWENZI) << 42.0 << 42.0 << 1.0 << true << false << 5.0;
    QTest::newRow("star") << int(SEAL_STARX) << 12.0 << 12.0 << 1.0 << true << true << 12.0;
    QTest::newRow("table") << int(SEAL_TABLE) << 60.0 << 38.63 << 0.6 << true << false << 5.0;
    QTest::newRow("image") << int(SEAL_IMAGE) << 20.0 << 20.0 << 1.0 << true << false << 20.0;
}

void TestDrawingElements::defaults()
{
    QFETCH(int, kind);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, line);
    QFETCH(bool, icon);
    QFETCH(bool, star);
    QFETCH(double, iconSize);

    auto e = make(kind);
    QVERIFY(e);
    QCOMPARE(e->sealType, kind);
    QCOMPARE(e->pos(), QPointF(0, 0));
    QCOMPARE(e->color, QColor(255, 0, 0));
    QCOMPARE(e->mainKuang.dWidth, width);
    QCOMPARE(e->mainKuang.dHeight, height);
    QCOMPARE(e->mainKuang.dLineWidth, line);
    QCOMPARE(e->sealIcon.bShow, icon);
    QCOMPARE(e->sealIcon.bStar, star);
    QCOMPARE(e->sealIcon.dWidth, iconSize);
    QVERIFY(e->sealIcon.image.isNull());
    QCOMPARE(e->GetSealRect(), QRectF(-50 * width, -50 * height, 100 * width, 100 * height));

    e->SetCenterPt(QPointF(50, 50));
    QCOMPARE(e->GetSealRect().center(), QPointF(5000, 5000));
}

void TestDrawingElements::roundTripAndCopy_data()
{
    QTest::addColumn<int>("kind");
    for (int kind : kAllKinds)
        QTest::newRow(qPrintable(QString::number(kind))) << kind;
}

// Written, read back through the item list stream and copied for the clipboard, every kind is
// the same item again: same class, same record, and its own fields are part of the record.
void TestDrawingElements::roundTripAndCopy()
{
    QFETCH(int, kind);
    auto e = make(kind);
    QVERIFY(e);
    e->SetCenterPt(QPointF(12.5, -7.25));
    e->SetColor(QColor(10, 120, 30));
    e->rotation = 30;
    if (auto* l = dynamic_cast<CRenYXSeal*>(e.get()))
        l->ChangeQinJ(30);
    if (auto* a = dynamic_cast<CHuXSeal*>(e.get())) {
        a->SetStartJiao(-20);
        a->SetEndJiao(200);
        a->SetArc(true);
    }
    if (auto* t = dynamic_cast<CTableSeal*>(e.get())) {
        t->SetRowNum(5);
        t->SetColNum(2);
        t->SetNeiLineWidth(0.45);
    }
    if (CWenZi* t = e->getDiYiWenZi()) {
        CWenZi changed = CWenZi::standard();
        changed = *t;
        changed.text = QStringLiteral("青禾");
        e->SetDiYiWenZi(changed);
        if (e->getDiYiWenZi()->text.isEmpty())
            QFAIL("text not taken");
    }
    render(*e); // lays texts out, so placements are part of what must come back
    const QByteArray record = recordBytes(*e);
    const QByteArray base = streamBytes([&](QDataStream& s) { e->CSealBase::serialize(s); });
    QVERIFY(record.endsWith(base));

    QDataStream::Status status;
    QList<QGraphicsItem*> read = readItemList(itemListBytes({e.get()}), &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read.size(), 1);
    std::unique_ptr<CSealBase> back(dynamic_cast<CSealBase*>(read.first()));
    QVERIFY(back);
    QCOMPARE(typeid(*back), typeid(*e));
    QCOMPARE(recordBytes(*back), record);

    // Cut short anywhere, the record reads as damaged and leaves nothing behind.
    const QByteArray whole = itemListBytes({e.get()});
    for (int cut = 0; cut < whole.size(); cut += 7) {
        QDataStream::Status cutStatus;
        const QList<QGraphicsItem*> partial = readItemList(whole.left(cut), &cutStatus);
        QVERIFY2(cutStatus != QDataStream::Ok, qPrintable(QString::number(cut)));
        QVERIFY(partial.isEmpty());
    }

    std::unique_ptr<CSealBase> copy(CSealBase::Copy(e.get()));
    QVERIFY(copy);
    QCOMPARE(typeid(*copy), typeid(*e));
    QCOMPARE(recordBytes(*copy), record);
}

void TestDrawingElements::inkLiesInTheFrame_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRectF>("ink"); // mm around the centre
    QTest::addColumn<double>("tolerance");
    // The line elements have round ends half the line width beyond their ends.
    QTest::newRow("horizontal line") << int(SEAL_SHUIPX) << QRectF(-20.5, -0.5, 41, 1) << 0.4;
    QTest::newRow("vertical line") << int(SEAL_SHUZX) << QRectF(-0.5, -20.5, 1, 41) << 0.4;
    QTest::newRow("oblique line") << int(SEAL_RENYX) << QRectF(-20.35, -20.35, 40.7, 40.7) << 0.4;
    // A sector from 30 to 150 degrees: the centre, the upper arc, half a 1.2 mm line around.
    const double r = 20.4, cx = r * std::cos(M_PI / 6);
    QTest::newRow("arc") << int(SEAL_HUX) << QRectF(-cx - 0.6, -r - 0.6, 2 * cx + 1.2, r + 1.2) << 0.5;
    QTest::newRow("circle") << int(SEAL_ELLIPSEX) << QRectF(-10, -10, 20, 20) << 0.5;
    QTest::newRow("rectangle") << int(SEAL_JUXINX) << QRectF(-10, -10, 20, 20) << 0.5;
    QTest::newRow("rounded") << int(SEAL_YUANJX) << QRectF(-10, -10, 20, 20) << 0.5;
    QTest::newRow("chamfered") << int(SEAL_QIEJX) << QRectF(-10, -10, 20, 20) << 0.5;
    QTest::newRow("triangle") << int(SEAL_SANJX) << QRectF(-22.5, -19.485, 45, 38.97) << 1.2;
    QTest::newRow("diamond") << int(SEAL_LINGXX) << QRectF(-22.5, -12.5, 45, 25) << 0.8;
    QTest::newRow("table") << int(SEAL_TABLE) << QRectF(-30, -19.315, 60, 38.63) << 0.5;
    // The star's points lie on a circle as wide as its icon.
    QTest::newRow("star") << int(SEAL_STARX) << QRectF(-5.7, -6, 11.4, 10.85) << 0.6;
}

// Each new element draws only its outline: frames of the framed shapes and nothing of their
// empty texts, code ring, lines or icon.
void TestDrawingElements::inkLiesInTheFrame()
{
    QFETCH(int, kind);
    QFETCH(QRectF, ink);
    QFETCH(double, tolerance);
    auto e = make(kind);
    const QImage img = render(*e);
    img.save(QStringLiteral("/tmp/element-%1.png").arg(kind));
    const QRectF got = inkBoundsMm(img);
    QVERIFY2(near(got, ink, tolerance), qPrintable(describe(got)));

    // The colour is the element's: a blue element inks only blue.
    e->SetColor(QColor(0, 0, 255));
    const QImage blue = render(*e);
    for (int y = 0; y < blue.height(); y += 3)
        for (int x = 0; x < blue.width(); x += 3)
            QVERIFY(qRed(blue.pixel(x, y)) >= qGreen(blue.pixel(x, y)) - 2 || qBlue(blue.pixel(x, y)) > 250);
    QVERIFY(!inkBoundsMm(blue).isEmpty());
}

void TestDrawingElements::linePen()
{
    CShuiPXSeal line;
    line.SetColor(QColor(0, 128, 0));
    const QList<RecordedCall> calls = recordShiJi(line);
    QCOMPARE(calls.size(), 1);
    const RecordedCall& c = calls.first();
    QCOMPARE(c.kind, RecordedCall::Lines);
    QCOMPARE(c.lines.first(), QLineF(-2000, 0, 2000, 0));
    QCOMPARE(c.pen.widthF(), 100.0);
    QCOMPARE(c.pen.capStyle(), Qt::RoundCap);
    QCOMPARE(c.pen.color(), QColor(0, 128, 0));

    // With an ink-texture map the texture takes the place of the solid colour, in lines and grids.
    line.kuoZhanMap = testInkMap();
    line.createTmpKuoZhanBmp();
    QCOMPARE(recordShiJi(line).first().pen.brush().style(), Qt::TexturePattern);
    CTableSeal table;
    table.kuoZhanMap = testInkMap();
    table.createTmpKuoZhanBmp();
    for (const RecordedCall& call : recordShiJi(table))
        if (call.kind == RecordedCall::Lines)
            QCOMPARE(call.pen.brush().style(), Qt::TexturePattern);
}

void TestDrawingElements::arcSectorAndOpenArc()
{
    CHuXSeal arc;
    QList<RecordedCall> calls = recordShiJi(arc);
    // A yang sector is only outlined: closed, from the centre, over the upper arc.
    QCOMPARE(calls.size(), 1);
    QVERIFY(!calls.first().fills() || calls.first().brush.style() == Qt::NoBrush);
    const QPainterPath sector = calls.first().path;
    QCOMPARE(sector.elementAt(0).x, 0.0);
    QCOMPARE(sector.elementAt(0).y, 0.0);
    QVERIFY(sector.boundingRect().bottom() <= 0.5);
    QVERIFY(qAbs(sector.boundingRect().top() + 2040) < 1);

    // Yin: filled first, then outlined.
    arc.SetYangSeal(false);
    calls = recordShiJi(arc);
    QCOMPARE(calls.size(), 2);
    QVERIFY(calls.first().fills());

    // Open arc: starts on the ellipse, not at the centre.
    arc.SetYangSeal(true);
    arc.SetArc(true);
    calls = recordShiJi(arc);
    QCOMPARE(calls.size(), 1);
    const QPointF start = calls.first().path.elementAt(0);
    QVERIFY(qAbs(QLineF(QPointF(), start).length() - 2040) < 1);
    QVERIFY(qAbs(start.x() - 2040 * std::cos(M_PI / 6)) < 1);
}

void TestDrawingElements::tableGrid_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("yang");
    QTest::addColumn<QList<double>>("ys");
    QTest::addColumn<QList<double>>("xs");
    QTest::newRow("default") << 3 << 4 << true << QList<double>{-643.83, 643.83}
                             << QList<double>{-1500, 0, 1500};
    QTest::newRow("yin") << 3 << 4 << false << QList<double>{-643.83, 643.83}
                         << QList<double>{-1500, 0, 1500};
    QTest::newRow("one row, no column") << 1 << 0 << true << QList<double>{} << QList<double>{};
    QTest::newRow("absurd count draws nothing")
        << 2000000000 << 2 << true << QList<double>{} << QList<double>{0};
}

void TestDrawingElements::tableGrid()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(bool, yang);
    QFETCH(QList<double>, ys);
    QFETCH(QList<double>, xs);
    CTableSeal t;
    t.SetRowNum(rows);
    t.SetColNum(cols);
    t.SetYangSeal(yang);
    QList<double> gotYs, gotXs;
    for (const RecordedCall& c : recordShiJi(t)) {
        if (c.kind != RecordedCall::Lines)
            continue;
        QCOMPARE(c.pen.widthF(), 30.0);
        QCOMPARE(c.pen.color(), yang ? QColor(255, 0, 0) : QColor(Qt::white));
        for (const QLineF& l : c.lines) {
            if (l.dy() == 0) {
                gotYs << l.y1();
                QCOMPARE(l.x1(), -3000 + 60.0);
                QCOMPARE(l.x2(), 3000 - 60.0);
            } else {
                gotXs << l.x1();
                QVERIFY(qAbs(l.y1() - (1931.5 - 60)) < 0.01);
            }
        }
    }
    QCOMPARE(gotYs.size(), ys.size());
    for (int i = 0; i < ys.size(); ++i)
        QVERIFY2(qAbs(gotYs[i] - ys[i]) < 0.01, qPrintable(QString::number(gotYs[i])));
    QCOMPARE(gotXs.size(), xs.size());
    for (int i = 0; i < xs.size(); ++i)
        QVERIFY(qAbs(gotXs[i] - xs[i]) < 0.01);
}

// A grid width that is no number marks the record damaged instead of reaching the pen.
void TestDrawingElements::damagedTableRecord()
{
    CTableSeal model;
    const QByteArray base = streamBytes([&](QDataStream& s) { model.CSealBase::serialize(s); });
    QByteArray bytes = streamBytes([&](QDataStream& s) { s << qQNaN() << qint32(2) << qint32(2); }) + base;
    QDataStream in(bytes);
    in.setVersion(kSealStreamVersion);
    CTableSeal t;
    t.deserialize(in, kItemListVersion);
    QVERIFY(in.status() != QDataStream::Ok);
    QCOMPARE(t.dNeiLineWidth, 0.0);
}

void TestDrawingElements::obliqueLineInclination()
{
    CRenYXSeal line;
    line.ChangeQinJ(30);
    QCOMPARE(qRound(line.mainKuang.dHeight * 100), 2828);
    QCOMPARE(qRound(line.mainKuang.dWidth * 100), 4899);
    line.ChangeQinJ(150);
    QCOMPARE(qRound(line.mainKuang.dHeight * 100), 2828);
    QCOMPARE(qRound(line.mainKuang.dWidth * 100), 4899);
    QCOMPARE(line.GetQinJ(), 150);

    CRenYXSeal turned;
    turned.rotation = 45;
    turned.ChangeQinJ(45);
    QVERIFY(qAbs(turned.mainKuang.dWidth - 40) < 1e-4 && qAbs(turned.mainKuang.dHeight - 40) < 1e-4);

    CRenYXSeal resized;
    resized.SetSize(60, 40);
    QVERIFY(qAbs(resized.mainKuang.dWidth - 60) < 1e-9);
    QVERIFY(qAbs(resized.mainKuang.dHeight - 40) < 1e-9);
    QCOMPARE(resized.GetQinJ(), 33);
    resized.SetSize(40, 30);
    QCOMPARE(resized.GetQinJ(), 36);
}

void TestDrawingElements::starFollowsItsIcon()
{
    CStarXSeal star;
    star.SetSize(24, 18);
    QCOMPARE(star.sealIcon.dWidth, star.mainKuang.dWidth);
    QCOMPARE(star.sealIcon.dHeight, star.mainKuang.dHeight);
    QVERIFY(star.mainKuang.dWidth > 20);

    // An icon of another size dropped onto the star: the element's rectangle follows it.
    CIcon other{QString()};
    other.dWidth = 8;
    other.dHeight = 30;
    star.SetSealIcon(other);
    QCOMPARE(star.GetSealRect(), QRectF(-400, -1500, 800, 3000));
}

void TestDrawingElements::imageIconFillsTheFrame()
{
    CImageSeal image;
    QVERIFY(inkBoundsMm(render(image)).isEmpty()); // no picture yet: nothing

    CIcon icon{QString()};
    icon.bShow = false;
    icon.image = testDiscPicture();
    icon.bWhiteToTrans = false;
    image.SetColor(QColor(0, 0, 200));
    image.mainKuang.dWidth = 30; // a frame made wider by the image page
    image.SetSealIcon(icon);
    QVERIFY(image.sealIcon.bShow);
    QCOMPARE(image.sealIcon.dWidth, 30.0);
    QCOMPARE(image.sealIcon.dHeight, 20.0);
    QCOMPARE(image.sealIcon.color, QColor(0, 0, 200));
    QCOMPARE(image.getSize(), QSizeF(30, 20));
    QVERIFY(icon.dWidth == 5); // the caller's icon is left as it was

    const QImage img = render(image);
    img.save(QStringLiteral("/tmp/element-40-picture.png"));
    const QRectF ink = inkBoundsMm(img);
    // The disc covers 20 of the picture's 32 pixels: 18.75 by 12.5 mm of the 30 x 20 box.
    QVERIFY2(near(ink, QRectF(-9.375, -6.25, 18.75, 12.5), 0.8), qPrintable(describe(ink)));
}

// What each snapshot record restores through the assignment, and what it leaves alone.
void TestDrawingElements::assignments()
{
    CShuiPXSeal a, b;
    b.SetCenterPt(QPointF(3, 4));
    b.SetColor(Qt::blue);
    b.mainKuang = CKuang(2, 55, 2, KUANG_RECT, 0);
    a = b;
    QCOMPARE(a.pos(), QPointF(3, 4));
    QCOMPARE(a.color, QColor(Qt::blue));
    QCOMPARE(a.mainKuang.dWidth, 55.0);
    QCOMPARE(a.mainKuang.dLineWidth, 2.0);

    CRenYXSeal l1, l2;
    l2.ChangeQinJ(60);
    l1 = l2;
    QCOMPARE(l1.GetQinJ(), 60);
    QVERIFY(qAbs(l1.mainKuang.dWidth - l2.mainKuang.dWidth) < 1e-9);

    CHuXSeal h1, h2;
    h2.SetStartJiao(10);
    h2.SetEndJiao(300);
    h2.SetArc(true);
    h1.sealImg = QImage(2, 2, QImage::Format_ARGB32);
    h1 = h2;
    QCOMPARE(h1.iStartJiao, 10);
    QCOMPARE(h1.iEndJiao, 300);
    QCOMPARE(h1.bArc, true);
    QVERIFY(h1.sealImg.isNull());

    CTableSeal t1, t2;
    t2.SetRowNum(7);
    t2.SetColNum(1);
    t2.SetNeiLineWidth(0.1);
    t2.SetWidth(80);
    t1 = t2;
    QCOMPARE(t1.iRowNum, 7);
    QCOMPARE(t1.iColNum, 1);
    QCOMPARE(t1.dNeiLineWidth, 0.1);
    QCOMPARE(t1.mainKuang.dWidth, 80.0);

    // The star takes the source's size exactly (a resize to it would re-solve it for the turn
    // and drift), and the star's own outline and texture lines; the frame's line is never drawn
    // and stays.
    CStarXSeal s1, s2;
    s2.SetSize(30, 20);
    s2.mainKuang.dLineWidth = 3;
    s2.sealIcon.dLineWidth = 1;
    s2.sealIcon.setWenXianWidth(0.2);
    s2.sealIcon.setWenXianNum(4);
    s1.sealImg = QImage(2, 2, QImage::Format_ARGB32);
    s1 = s2;
    QCOMPARE(s1.mainKuang.dWidth, s2.sealIcon.dWidth);
    QCOMPARE(s1.mainKuang.dHeight, s2.sealIcon.dHeight);
    QCOMPARE(s1.sealIcon.dWidth, s2.sealIcon.dWidth);
    QCOMPARE(s1.sealIcon.dHeight, s2.sealIcon.dHeight);
    QCOMPARE(s1.mainKuang.dLineWidth, 1.0);
    QCOMPARE(s1.sealIcon.dLineWidth, 1.0);
    QCOMPARE(s1.sealIcon.dWenXianWidth, 0.2);
    QCOMPARE(s1.sealIcon.iWenXianNum, 4);
    QVERIFY(s1.sealImg.isNull());

    CImageSeal i1, i2;
    i1.SetColor(Qt::green);
    i2.SetCenterPt(QPointF(-5, 9));
    CIcon pic{QString()};
    pic.image = testDiscPicture();
    i2.SetSealIcon(pic);
    i2.SetSize(40, 10);
    i1 = i2;
    QCOMPARE(i1.pos(), QPointF(-5, 9));
    QCOMPARE(i1.getSize(), i2.getSize()); // exactly, as for the star
    QCOMPARE(i1.sealIcon.image, pic.image);
    QCOMPARE(i1.color, QColor(Qt::green));
    QCOMPARE(i1.sealIcon.dWidth, i2.mainKuang.dWidth);
    QCOMPARE(i1.sealIcon.dHeight, i2.mainKuang.dHeight);

    // The oblique line takes frame and inclination as they are: after a resize the inclination
    // is the frame's cut to whole degrees, which a refit would turn into another frame.
    CRenYXSeal o1, o2;
    o2.SetSize(60, 40);
    QCOMPARE(o2.GetQinJ(), 33);
    o1 = o2;
    QCOMPARE(o1.mainKuang.dWidth, o2.mainKuang.dWidth);
    QCOMPARE(o1.mainKuang.dHeight, o2.mainKuang.dHeight);
    QCOMPARE(o1.GetQinJ(), 33);
}

SEAL_TEST_MAIN(TestDrawingElements)
#include "tst_drawingelements.moc"
