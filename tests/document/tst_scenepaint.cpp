#include <QtTest>

#include <QImage>
#include <QPainter>

#include <array>

#include "document/CMyScene.h"
#include "document/CanvasGeometry.h"
#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "support/PrimitiveSeal.h"
#include "support/SealTestMain.h"

// The canvas as it is painted, measured in rendered pictures: the surround, the white page
// with its dotted border and 10 mm grid, the items in layer order, and the selection marking.
class TestScenePaint : public QObject
{
    Q_OBJECT

private slots:
    void surroundPageAndBorder_data();
    void surroundPageAndBorder();
    void gridEveryTenMillimetres_data();
    void gridEveryTenMillimetres();
    void gridPositions_data();
    void gridPositions();
    void handlesOfSingleSelection();
    void dashedFrameRoundSeveralOnly();
    void frameDrawnWithNothingSelected();
    void layerZeroLiesOnTop();
};

namespace {

const QColor kSurround(100, 100, 100);
const QColor kBorder(0, 0, 205);
const QColor kGrid(220, 220, 220);
const QColor kHandle(0, 0, 255);
const QColor kBackdrop(255, 0, 255); // what the picture holds where nothing was painted

// A seal that fills its item rectangle with its colour.
PrimitiveSeal* squareSeal(LabelGraphicsView& view, QPointF centreMm, double sizeMm, QColor c)
{
    auto* seal = new PrimitiveSeal(centreMm, c);
    seal->mainKuang.dWidth = sizeMm;
    seal->mainKuang.dHeight = sizeMm;
    seal->draw = [](PrimitiveSeal& s, QPainter* p) {
        const double w = 100 * s.mainKuang.dWidth, h = 100 * s.mainKuang.dHeight;
        p->fillRect(QRectF(-w / 2, -h / 2, w, h), s.color);
    };
    QList<QGraphicsItem*> items{seal};
    view.addSealItems(items);
    return seal;
}

// The scene's source rectangle drawn at k pixels per scene unit.
QImage render(CMyScene* scene, const QRectF& source, double k)
{
    QImage img(qRound(source.width() * k), qRound(source.height() * k), QImage::Format_RGB32);
    img.fill(kBackdrop);
    QPainter p(&img);
    scene->render(&p, QRectF(img.rect()), source, Qt::IgnoreAspectRatio);
    return img;
}

struct Picture
{
    QImage img;
    QRectF source;
    double k;
    QPoint at(const QPointF& scenePt) const
    {
        return QPoint(int((scenePt.x() - source.x()) * k), int((scenePt.y() - source.y()) * k));
    }
    QColor colour(const QPointF& scenePt) const { return img.pixelColor(at(scenePt)); }
};

Picture paint(LabelGraphicsView& view, const QRectF& source, double k)
{
    return Picture{render(view.getScene(), source, k), source, k};
}

bool isBlue(const QColor& c)
{
    return c.blue() > 200 && c.red() < 170 && c.green() < 170;
}

// A neutral grey darker than the grid: the selection frame, blended or not.
bool isFrameGrey(const QColor& c)
{
    return c.red() < 200 && std::abs(c.red() - c.green()) < 8 && std::abs(c.red() - c.blue()) < 8;
}

// Fraction of the pixels in a row segment (one of the rows y - 1 .. y + 1 counts) that pass.
template <class Test>
double rowFraction(const QImage& img, int y, int x0, int x1, Test test)
{
    int hits = 0;
    for (int x = x0; x <= x1; ++x) {
        bool hit = false;
        for (int dy = -1; dy <= 1; ++dy)
            hit = hit || test(img.pixelColor(x, y + dy));
        hits += hit;
    }
    return double(hits) / (x1 - x0 + 1);
}

} // namespace

void TestScenePaint::surroundPageAndBorder_data()
{
    QTest::addColumn<bool>("pageView");
    QTest::newRow("page view") << true;
    QTest::newRow("whole canvas white") << false;
}

void TestScenePaint::surroundPageAndBorder()
{
    QFETCH(bool, pageView);
    LabelGraphicsView view;
    view.setPageSize(QSizeF(21000, 29700));
    view.setPageViewMode(pageView);

    // The whole page with 20 mm round it.
    const Picture whole = paint(view, QRectF(-2000, -2000, 25000, 33700), 0.02);
    QCOMPARE(whole.colour(QPointF(-1500, -1500)), pageView ? kSurround : QColor(Qt::white));
    QCOMPARE(whole.colour(QPointF(22500, 15500)), pageView ? kSurround : QColor(Qt::white));
    QCOMPARE(whole.colour(QPointF(5500, 5500)), QColor(Qt::white));
    QCOMPARE(whole.colour(QPointF(20500, 29200)), QColor(Qt::white));
    for (int y = 0; y < whole.img.height(); ++y)
        for (int x = 0; x < whole.img.width(); ++x)
            QVERIFY(whole.img.pixelColor(x, y) != kBackdrop);

    // The left page edge close up: 10 units are 5 pixels. The border is dotted and the grid
    // line x = 0 lies over it.
    const Picture edge = paint(view, QRectF(-200, 14100, 400, 800), 0.5);
    int blue = 0;
    for (int y = 0; y < edge.img.height(); ++y)
        blue += edge.img.pixelColor(edge.at(QPointF(-4, 0)).x(), y) == kBorder;
    QVERIFY2(blue > edge.img.height() / 10 && blue < edge.img.height() * 9 / 10, qPrintable(QString::number(blue)));
    QCOMPARE(edge.colour(QPointF(0, 14500)), kGrid);
    // Outside, more than 10 units from the page: surround (or white without the page view).
    QCOMPARE(edge.colour(QPointF(-100, 14500)), pageView ? kSurround : QColor(Qt::white));
    QCOMPARE(edge.colour(QPointF(100, 14500)), QColor(Qt::white));
}

void TestScenePaint::gridEveryTenMillimetres_data()
{
    QTest::addColumn<QRectF>("source");
    QTest::addColumn<bool>("pageView");
    QTest::newRow("on the page") << QRectF(500, 500, 6000, 6000) << true;
    QTest::newRow("beyond the page, page view off") << QRectF(-4500, -4500, 6000, 6000) << false;
}

void TestScenePaint::gridEveryTenMillimetres()
{
    QFETCH(QRectF, source);
    QFETCH(bool, pageView);
    LabelGraphicsView view;
    view.setPageSize(QSizeF(21000, 29700));
    view.setPageViewMode(pageView);
    const Picture pic = paint(view, source, 0.05); // 10 mm are 50 pixels

    // Along a row between grid lines, the grid's columns.
    const int row = pic.at(source.topLeft() + QPointF(0, 250)).y();
    QList<int> columns;
    for (int x = 0; x < pic.img.width(); ++x) {
        if (pic.img.pixelColor(x, row) == kGrid)
            columns << x;
    }
    QCOMPARE(columns.size(), 6);
    for (int i = 1; i < columns.size(); ++i)
        QVERIFY(std::abs(columns[i] - columns[i - 1] - 50) <= 1);
    QCOMPARE(pic.colour(QPointF(columns[0] / 0.05 + source.x(), source.y())), kGrid); // a line, not a dash
    QCOMPARE(pic.colour(source.topLeft() + QPointF(750, 750)), QColor(Qt::white));
}

void TestScenePaint::gridPositions_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QList<int>>("lines");
    QTest::newRow("page part") << -10.0 << 3500.0 << QList<int>{0, 1000, 2000, 3000};
    QTest::newRow("both sides of the origin") << -2500.0 << 1000.0 << QList<int>{-2000, -1000, 0, 1000};
    QTest::newRow("not reaching the origin") << 4100.0 << 4900.0 << QList<int>{};
    QTest::newRow("reversed") << 3000.0 << 0.0 << QList<int>{};
    QTest::newRow("not finite") << 0.0 << double(INFINITY) << QList<int>{};
}

void TestScenePaint::gridPositions()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QList<int>, lines);
    QCOMPARE(gridLinePositions(from, to), lines);
}

void TestScenePaint::handlesOfSingleSelection()
{
    LabelGraphicsView view;
    view.setPageSize(QSizeF(21000, 29700));
    // Item rectangle 49 mm, bounding rectangle (2500, 2500, 5000, 5000).
    PrimitiveSeal* seal = squareSeal(view, QPointF(50, 50), 49, QColor(0, 160, 0));
    seal->setSelected(true);
    view.update();
    QCOMPARE(seal->boundingRect(), QRectF(2500, 2500, 5000, 5000));

    const QRectF source(2000, 2000, 6000, 6000);
    const Picture pic = paint(view, source, 0.1); // a handle is 20 pixels square
    const std::array<QPointF, 8> points = selectionHandlePoints(seal->boundingRect());
    const QPointF expected[8] = {{2500, 2500}, {5000, 2500}, {7500, 2500}, {7500, 5000},
                                 {7500, 7500}, {5000, 7500}, {2500, 7500}, {2500, 5000}};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(points[i], expected[i]);
        // The outer edge of each square is blue; 50 units past it nothing is.
        const QPointF out = points[i] - QPointF(5000, 5000);
        const QPointF dir(out.x() > 0 ? 1 : out.x() < 0 ? -1 : 0, out.y() > 0 ? 1 : out.y() < 0 ? -1 : 0);
        const QPointF edge = points[i] + QPointF(dir.x() * 100, dir.y() * 100);
        bool found = false;
        for (int d = -1; d <= 1 && !found; ++d) {
            const QPoint p = pic.at(edge) + QPoint(int(dir.x()) * d, int(dir.y()) * d);
            found = isBlue(pic.img.pixelColor(p));
        }
        QVERIFY2(found, qPrintable(QString("handle %1").arg(i)));
        QVERIFY(!isBlue(pic.colour(points[i] + dir * 150)));
    }
    // Blue only on the eight squares.
    for (int y = 0; y < pic.img.height(); ++y) {
        for (int x = 0; x < pic.img.width(); ++x) {
            if (!isBlue(pic.img.pixelColor(x, y)))
                continue;
            const QPointF scenePt(source.x() + (x + 0.5) / pic.k, source.y() + (y + 0.5) / pic.k);
            bool onHandle = false;
            for (const QPointF& p : points)
                onHandle = onHandle || selectionHandleSquare(p).adjusted(-15, -15, 15, 15).contains(scenePt);
            QVERIFY2(onHandle, qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
    }
    // No frame round a single seal.
    QCOMPARE(rowFraction(pic.img, pic.at(QPointF(0, 2500)).y(), 300, 400, isFrameGrey), 0.0);
}

void TestScenePaint::dashedFrameRoundSeveralOnly()
{
    LabelGraphicsView view;
    view.setPageSize(QSizeF(21000, 29700));
    // Bounding rectangles: a (2505..5505, 2505..5505), b (6005..8005, 3505..5505),
    // c (2505..5505, 10505..13505). The frame of a and b runs from x 2505 to 8005.
    PrimitiveSeal* a = squareSeal(view, QPointF(40.05, 40.05), 29, QColor(0, 160, 0));
    PrimitiveSeal* b = squareSeal(view, QPointF(70.05, 45.05), 19, QColor(0, 160, 0));
    PrimitiveSeal* c = squareSeal(view, QPointF(40.05, 120.05), 29, QColor(0, 160, 0));
    a->setSelected(true);
    b->setSelected(true);
    view.update();

    const QRectF source(2000, 2000, 8000, 14000);
    const Picture pic = paint(view, source, 0.1);
    const QPoint topLeft = pic.at(QPointF(2505, 2505)), right = pic.at(QPointF(8005, 2505));
    const double top = rowFraction(pic.img, topLeft.y(), topLeft.x() + 5, right.x() - 5, isFrameGrey);
    QVERIFY2(top > 0.2 && top < 0.9, qPrintable(QString::number(top))); // dashed, not solid
    const double bottom = rowFraction(pic.img, pic.at(QPointF(0, 5505)).y() + 1, pic.at(QPointF(5600, 0)).x(),
                                      pic.at(QPointF(5900, 0)).x(), isFrameGrey);
    QVERIFY(bottom > 0); // the frame's bottom edge between the seals
    // Nothing round the third seal, and no handles.
    QCOMPARE(rowFraction(pic.img, pic.at(QPointF(0, 10505)).y(), pic.at(QPointF(2600, 0)).x(),
                         pic.at(QPointF(5400, 0)).x(), isFrameGrey),
             0.0);
    Q_UNUSED(c);
    for (int y = 0; y < pic.img.height(); ++y)
        for (int x = 0; x < pic.img.width(); ++x)
            QVERIFY(!isBlue(pic.img.pixelColor(x, y)));
}

void TestScenePaint::frameDrawnWithNothingSelected()
{
    LabelGraphicsView view;
    view.setPageSize(QSizeF(21000, 29700));
    view.getScene()->setSelectRcKuang(QRectF(3005, 3005, 4000, 3000));
    const Picture pic = paint(view, QRectF(2000, 2000, 6000, 6000), 0.1);
    const QPoint p = pic.at(QPointF(3005, 3005));
    const double top = rowFraction(pic.img, p.y(), p.x() + 5, p.x() + 395, isFrameGrey);
    QVERIFY2(top > 0.2 && top < 0.9, qPrintable(QString::number(top)));
}

void TestScenePaint::layerZeroLiesOnTop()
{
    LabelGraphicsView view;
    view.setPageSize(QSizeF(21000, 29700));
    PrimitiveSeal* older = squareSeal(view, QPointF(50, 50), 30, QColor(0, 0, 200));
    PrimitiveSeal* newer = squareSeal(view, QPointF(65, 50), 30, QColor(0, 160, 0));
    const QRectF source(3000, 3000, 5000, 4000);
    const QPointF overlap(5750, 5000);

    QCOMPARE(view.getItemLayer(newer), 0);
    QCOMPARE(paint(view, source, 0.05).colour(overlap), newer->color);
    QCOMPARE(view.setItemLayer(older, 0), 0);
    QCOMPARE(paint(view, source, 0.05).colour(overlap), older->color);
    QCOMPARE(paint(view, source, 0.05).colour(QPointF(7500, 5000)), newer->color);

    // A group lies where the group stands, its members drawn by it.
    auto* group = new CZhuHeSeal;
    auto* member = new PrimitiveSeal(QPointF(57, 50), QColor(200, 0, 0));
    member->mainKuang.dWidth = member->mainKuang.dHeight = 5;
    member->draw = [](PrimitiveSeal& s, QPainter* p) { p->fillRect(QRectF(-250, -250, 500, 500), s.color); };
    group->addToGroup({member});
    view.addZuHeSeal(group);
    group->setSelected(false);
    QCOMPARE(paint(view, source, 0.05).colour(QPointF(5700, 5000)), member->color);
}

SEAL_TEST_MAIN(TestScenePaint)
#include "tst_scenepaint.moc"
