// Strokes far wider than the device: what a small device shows of them is what a device holding
// the whole stroke shows there, pixel for pixel; vector devices get the whole stroke; and the
// covering test behind the fills answers yes only where the stroke holds the window.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <functional>

#include "elements/CTableSeal.h"
#include "model/CIcon.h"
#include "model/CKuang.h"
#include "model/SealPlatform.h"
#include "model/SealStroke.h"
#include "support/DeviceWindow.h"
#include "support/RecordingPaintEngine.h"
#include "support/SealTestMain.h"

namespace {

using Draw = std::function<void(QPainter*)>;

// A round frame of 40 mm with five texture lines `widthMm` wide, curved or straight.
Draw frameLines(double widthMm, bool straight)
{
    auto frame = std::make_shared<CKuang>(40, 40, 2, KUANG_ELLIPSE, 0);
    frame->wenLine.iLineNum = 5;
    frame->wenLine.dLineWidth = widthMm;
    frame->wenLine.bZhiXian = straight;
    sealSrand(1);
    frame->InitWenXian();
    return [frame](QPainter* p) {
        QColor ink(0, 0, 160);
        frame->DrawWenXian(p, ink);
    };
}

// An icon of 40 mm with five lines `widthMm` wide, drawn within the icon's box.
Draw iconLines(double widthMm)
{
    auto icon = std::make_shared<CIcon>(QString());
    icon->SetSize(40, 40);
    icon->setWenXianNum(5);
    icon->setWenXianWidth(widthMm);
    sealSrand(1);
    icon->AddQuWenXian();
    return [icon](QPainter* p) { icon->DrawWenXian(p, QColor(0, 120, 0)); };
}

// A table of two rows whose one grid line is `widthMm` wide.
Draw tableLine(double widthMm)
{
    auto table = std::make_shared<CTableSeal>();
    table->SetRowNum(2);
    table->SetNeiLineWidth(widthMm);
    return [table](QPainter* p) { table->DrawShiJi(p); };
}

QPolygonF rectWindow(double x, double y, double w, double h)
{
    return QPolygonF(QRectF(x, y, w, h));
}

} // namespace

class TestSealStroke : public QObject
{
    Q_OBJECT

private slots:
    void smallDeviceShowsTheWholeStroke_data();
    void smallDeviceShowsTheWholeStroke();
    void vectorDevicesGetTheWholeStroke();
    void coveringTest_data();
    void coveringTest();
};

void TestSealStroke::smallDeviceShowsTheWholeStroke_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<QPoint>("offset"); // of the small device in the large one
    QTest::addColumn<bool>("allInked"); // the small device lies wholly inside the stroke

    // At 1 px per mm the large device of 600 px holds the seal (centred) and every stroke whole;
    // the small one (40 px) looks at the middle, where the strokes cover it, or at their edge.
    const QPoint middle(280, 280);
    for (const bool straight : {false, true}) {
        const QString kind = straight ? "straight texture lines" : "curved texture lines";
        QTest::addRow("%s 300 mm, middle", qPrintable(kind)) << kind << 300.0 << middle << true;
        QTest::addRow("%s 300 mm, edge", qPrintable(kind)) << kind << 300.0 << QPoint(430, 280) << false;
        QTest::addRow("%s 0.01 mm, middle", qPrintable(kind)) << kind << 0.01 << middle << false;
    }
    QTest::newRow("icon lines 300 mm, box corner") << "icon lines" << 300.0 << QPoint(300, 300) << false;
    QTest::newRow("icon lines 300 mm, middle") << "icon lines" << 300.0 << middle << true;
    QTest::newRow("table line 300 mm, middle") << "table line" << 300.0 << middle << true;
    QTest::newRow("table line 300 mm, edge") << "table line" << 300.0 << QPoint(280, 130) << false;
    QTest::newRow("table line 300 mm, past its end") << "table line" << 300.0 << QPoint(470, 280) << false;
    QTest::newRow("table line 0.01 mm") << "table line" << 0.01 << middle << false;
}

void TestSealStroke::smallDeviceShowsTheWholeStroke()
{
    QFETCH(QString, kind);
    QFETCH(double, widthMm);
    QFETCH(QPoint, offset);
    QFETCH(bool, allInked);

    Draw draw;
    if (kind.endsWith("texture lines"))
        draw = frameLines(widthMm, kind.startsWith("straight"));
    else if (kind == "icon lines")
        draw = iconLines(widthMm);
    else
        draw = tableLine(widthMm);

    const double scale = 0.01;
    const QSize small(40, 40), large(600, 600);
    const QPointF corner = QPointF(-30000, -30000) + QPointF(offset) / scale;
    const PixelComparison c = smallAgainstLarge(small, large, offset, scale, corner, 2, draw);
    QVERIFY2(c.inked > 0, "the small device shows some of the stroke");
    if (allInked)
        QCOMPARE(c.inked, small.width() * small.height());
    else
        QVERIFY2(c.inked < small.width() * small.height(), qPrintable(QString::number(c.inked)));
    QVERIFY2(c.differing == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2 (%3 inked)")
                                              .arg(c.differing)
                                              .arg(c.largest)
                                              .arg(c.inked)));
}

// Printers and PDF files keep the stroke as one vector with its pen, however far it reaches.
void TestSealStroke::vectorDevicesGetTheWholeStroke()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(50, 100, 150, -100, 200, 0);
    const QPen pen(QColor(Qt::red), 1e7, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    RecordingDevice dev(QSize(100, 100));
    QPainter p(&dev);
    sealStrokePath(&p, path, pen);
    sealDrawLines(&p, {QLineF(0, 0, 10, 10)}, pen);
    p.end();
    const QList<RecordedCall> calls = dev.calls();
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls[0].kind, RecordedCall::Path);
    QCOMPARE(calls[0].path, path);
    QCOMPARE(calls[0].pen, pen);
    QCOMPARE(calls[1].kind, RecordedCall::Lines);
    QCOMPARE(calls[1].lines, QList<QLineF>{QLineF(0, 0, 10, 10)});
    QCOMPARE(calls[1].pen, pen);
}

void TestSealStroke::coveringTest_data()
{
    QTest::addColumn<QPolygonF>("line");
    QTest::addColumn<double>("half");
    QTest::addColumn<int>("cap");
    QTest::addColumn<QPolygonF>("window");
    QTest::addColumn<bool>("covered");

    const QPolygonF segment{QPointF(0, 0), QPointF(100, 0)};
    QTest::newRow("beside the segment")
        << segment << 50.0 << int(Qt::FlatCap) << rectWindow(10, -10, 20, 20) << true;
    QTest::newRow("within the margin of its side")
        << segment << 50.0 << int(Qt::FlatCap) << rectWindow(10, 30, 20, 19) << false;
    QTest::newRow("past a flat end") << segment << 50.0 << int(Qt::FlatCap) << rectWindow(95, -10, 20, 20)
                                     << false;
    QTest::newRow("past a square end")
        << segment << 50.0 << int(Qt::SquareCap) << rectWindow(95, -10, 20, 20) << true;
    QTest::newRow("in a round end") << segment << 50.0 << int(Qt::RoundCap) << rectWindow(100, -5, 10, 10)
                                    << true;
    QTest::newRow("past a round end")
        << segment << 50.0 << int(Qt::RoundCap) << rectWindow(140, -5, 20, 10) << false;
    const QPolygonF square{QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10), QPointF(0, 0)};
    QTest::newRow("round a closed square")
        << square << 100.0 << int(Qt::FlatCap) << rectWindow(-20, -20, 50, 50) << true;
    QTest::newRow("beyond its bevels")
        << square << 100.0 << int(Qt::FlatCap) << rectWindow(70, 70, 10, 10) << false;
    const QPolygonF cusp{QPointF(0, 0), QPointF(100, 0), QPointF(0, 1)};
    QTest::newRow("past a cusp") << cusp << 50.0 << int(Qt::RoundCap) << rectWindow(140, -5, 10, 10) << false;
    const QPolygonF arc{QPointF(0, 0), QPointF(10, 3), QPointF(20, 4), QPointF(30, 3), QPointF(40, 0)};
    QTest::newRow("round a gentle curve")
        << arc << 1000.0 << int(Qt::RoundCap) << rectWindow(-300, -300, 600, 600) << true;
    QTest::newRow("a point") << QPolygonF{QPointF(5, 5)} << 1000.0 << int(Qt::RoundCap)
                             << rectWindow(0, 0, 10, 10) << false;
}

void TestSealStroke::coveringTest()
{
    QFETCH(QPolygonF, line);
    QFETCH(double, half);
    QFETCH(int, cap);
    QFETCH(QPolygonF, window);
    QFETCH(bool, covered);
    QCOMPARE(strokeCoversWindow(line, half, Qt::PenCapStyle(cap), window, 2), covered);
}

SEAL_TEST_MAIN(TestSealStroke)
#include "tst_sealstroke.moc"
