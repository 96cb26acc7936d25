// The text elements (horizontal, ring and free text): sample text and layout switches, the frame
// that follows the text box, resizing, the free text's own diagonal layout and inclination, and
// copies that keep their placements.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

#include "elements/CHuanPWenZiSeal.h"
#include "elements/CRenYWenZiSeal.h"
#include "elements/CShuPWenZiSeal.h"
#include "model/SealFactory.h"
#include "tests/support/SealTestMain.h"
#include "tests/support/StreamBytes.h"

namespace {
const QString kSample = QStringLiteral("江北青禾应用软件公司");

std::unique_ptr<CSealBase> make(int kind)
{
    return std::unique_ptr<CSealBase>(dynamic_cast<CSealBase*>(createSeal(kind)));
}

// The element on a canvas of 8 pixels per mm around its centre.
QImage render(CSealBase& e, const QString& name)
{
    QImage img(800, 800, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(400, 400);
    p.scale(0.08, 0.08);
    e.DrawObject(&p);
    p.end();
    img.save(QStringLiteral("/tmp/element-%1.png").arg(name));
    return img;
}

// Inked pixels as a rectangle in mm around the centre.
QRectF inkMm(const QImage& img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGreen(img.pixel(x, y)) < 128)
                r |= QRect(x, y, 1, 1);
    return r.isNull() ? QRectF()
                      : QRectF((r.x() - 400) / 8.0, (r.y() - 400) / 8.0, r.width() / 8.0, r.height() / 8.0);
}

bool close(double a, double b, double tol = 0.01)
{
    return std::fabs(a - b) <= tol;
}
} // namespace

class TestTextElements : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void drawsItsTextInItsBox_data();
    void drawsItsTextInItsBox();
    void rectangleFollowsTheBox();
    void resizeScalesTheBox();
    void freeTextLayout();
    void freeTextInclination_data();
    void freeTextInclination();
    void freeTextTakesAText();
    void copiesKeepPlacements();
};

void TestTextElements::defaults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("ziWidth");
    QTest::addColumn<double>("ziHeight");
    QTest::addColumn<bool>("rows");
    QTest::addColumn<bool>("ring");
    QTest::addColumn<bool>("arcAtTop");
    QTest::addColumn<double>("angle");
    QTest::newRow("row text") << int(SEAL_SHUPWENZI) << 70.0 << 6.5 << 6.0 << 6.5 << true << false << false
                              << 235.0;
    QTest::newRow("ring text") << int(SEAL_HUANPWENZI) << 42.0 << 39.0 << 4.5 << 7.5 << false << true << true
                               << 235.0;
    QTest::newRow("free text") << int(SEAL_RENYWENZI) << 42.0 << 42.0 << 4.5 << 6.5 << true << true << false
                               << 45.0;
}

void TestTextElements::defaults()
{
    QFETCH(int, kind);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, ziWidth);
    QFETCH(double, ziHeight);
    QFETCH(bool, rows);
    QFETCH(bool, ring);
    QFETCH(bool, arcAtTop);
    QFETCH(double, angle);
    auto e = make(kind);
    QVERIFY(e);
    const CWenZi* t = e->getDiYiWenZi();
    QVERIFY(t);
    QCOMPARE(t->text, kSample);
    QCOMPARE(t->font, QStringLiteral("宋体"));
    QCOMPARE(t->dWidth, width);
    QCOMPARE(t->dHeight, height);
    QCOMPARE(t->dZiWidth, ziWidth);
    QCOMPARE(t->dZiHeight, ziHeight);
    QCOMPARE(t->bHengXiang, rows);
    QCOMPARE(t->bHuanPai, ring);
    QCOMPARE(t->bArtAtTop, arcAtTop);
    QCOMPARE(t->dAngle, angle);
    QVERIFY(t->bLeftToRight);
    QVERIFY(!t->bXiPenWidth);
    QCOMPARE(e->mainKuang.dWidth, width);
    QCOMPARE(e->mainKuang.dHeight, height);
    // Only the free text lays its glyphs out when made.
    QCOMPARE(t->bPtArrValid, kind == SEAL_RENYWENZI);
    // The element holds only its one text.
    QVERIFY(!e->getDiErWenZi() && !e->getNeiKuang() && !e->getSealBianMa());

    // A text given to the constructor replaces the sample.
    CShuPWenZiSeal own(QStringLiteral("青禾"));
    QCOMPARE(own.getDiYiWenZi()->text, QStringLiteral("青禾"));
}

void TestTextElements::drawsItsTextInItsBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("row text") << int(SEAL_SHUPWENZI) << "35";
    QTest::newRow("ring text") << int(SEAL_HUANPWENZI) << "36";
    QTest::newRow("free text") << int(SEAL_RENYWENZI) << "37";
}

// The text and nothing of the frame: ink stays inside the box and spans most of it.
void TestTextElements::drawsItsTextInItsBox()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    auto e = make(kind);
    const QRectF ink = inkMm(render(*e, name));
    const double w = e->mainKuang.dWidth, h = e->mainKuang.dHeight;
    QVERIFY2(!ink.isEmpty(), "nothing drawn");
    // The free text's glyphs stand on the diagonal, so they reach past its ends by a glyph.
    const double m = kind == SEAL_RENYWENZI ? e->getDiYiWenZi()->dZiHeight : 1;
    QVERIFY(QRectF(-w / 2 - m, -h / 2 - m, w + 2 * m, h + 2 * m).contains(ink));
    QVERIFY(ink.width() > 0.6 * w);

    // An empty text draws nothing.
    CWenZi empty = CWenZi::standard();
    empty = *e->getDiYiWenZi();
    empty.text.clear();
    e->SetDiYiWenZi(empty);
    QVERIFY(inkMm(render(*e, name + "-empty")).isEmpty());
}

void TestTextElements::rectangleFollowsTheBox()
{
    CShuPWenZiSeal row;
    row.getDiYiWenZi()->dWidth = 100; // as the text page writes it
    QCOMPARE(row.GetSealRect(), QRectF(-5000, -325, 10000, 650));
    QCOMPARE(row.boundingRect().width(), 10100.0);
    QCOMPARE(row.mainKuang.dWidth, 100.0);
}

void TestTextElements::resizeScalesTheBox()
{
    CShuPWenZiSeal row;
    row.SetSize(140, 6.5);
    QVERIFY(close(row.getDiYiWenZi()->dWidth, 140));
    QVERIFY(close(row.getDiYiWenZi()->dHeight, 6.5));
    QCOMPARE(row.getDiYiWenZi()->dZiWidth, 6.0);
    QVERIFY(row.getDiYiWenZi()->bPtArrValid);
    QVERIFY(close(row.GetSealRect().width(), 14000, 0.5));

    // The free text takes the new box's diagonal as its inclination and lays out again.
    CRenYWenZiSeal free;
    free.SetSize(60, 42);
    const CWenZi* t = free.getDiYiWenZi();
    QVERIFY(close(t->dAngle, std::atan2(t->dHeight, t->dWidth) * 180 / 3.1415926, 1e-9));
    QVERIFY(t->dAngle < 45);
    QCOMPARE(t->wenZiPtArr.size(), 10);
    QCOMPARE(t->wenZiPtArr.first().dJiao, -t->dAngle);
}

void TestTextElements::freeTextLayout()
{
    CRenYWenZiSeal free;
    const QList<CWenZiPt>& pts = free.getDiYiWenZi()->wenZiPtArr;
    QCOMPARE(pts.size(), 10);
    QVERIFY(close(pts.first().pt.x(), -1777.64) && close(pts.first().pt.y(), 2237.26));
    QVERIFY(close(pts.last().pt.x(), 1919.06) && close(pts.last().pt.y(), -1459.44));
    for (const CWenZiPt& p : pts)
        QCOMPARE(p.dJiao, -45.0);

    // Right to left puts the first character at the upper-right end.
    CWenZi t = CWenZi::standard();
    t = *free.getDiYiWenZi();
    t.bLeftToRight = false;
    free.SetDiYiWenZi(t);
    QVERIFY(close(free.getDiYiWenZi()->wenZiPtArr.first().pt.x(), 1919.06));
}

void TestTextElements::freeTextInclination_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("0: glyph height floor") << 0.0 << 59.40 << 6.5;
    QTest::newRow("90") << 90.0 << 6.5 << 59.40;
    QTest::newRow("60") << 60.0 << 29.70 << 51.44;
}

void TestTextElements::freeTextInclination()
{
    QFETCH(double, angle);
    QFETCH(double, width);
    QFETCH(double, height);
    CRenYWenZiSeal free;
    free.ChangeQinJ(angle);
    QVERIFY2(close(free.mainKuang.dWidth, width), qPrintable(QString::number(free.mainKuang.dWidth)));
    QVERIFY(close(free.mainKuang.dHeight, height));
    QCOMPARE(free.getDiYiWenZi()->dWidth, free.mainKuang.dWidth);
    QCOMPARE(free.getDiYiWenZi()->dHeight, free.mainKuang.dHeight);
    QVERIFY(!free.getDiYiWenZi()->bPtArrValid);
    QCOMPARE(free.getDiYiWenZi()->dAngle, angle);
}

void TestTextElements::freeTextTakesAText()
{
    // Same inclination, wider box: the box is taken and the frame follows.
    CRenYWenZiSeal free;
    CWenZi wider = CWenZi::standard();
    wider = *free.getDiYiWenZi();
    wider.dWidth = 50;
    QVERIFY(free.SetDiYiWenZi(wider));
    QCOMPARE(free.getDiYiWenZi()->dWidth, 50.0);
    QCOMPARE(free.GetSealRect().width(), 5000.0);
    QVERIFY(free.getDiYiWenZi()->bHuanPai);

    // A new inclination refits the box from the old diagonal instead.
    CRenYWenZiSeal turned;
    CWenZi t = CWenZi::standard();
    t = *turned.getDiYiWenZi();
    t.dWidth = 80;
    t.dAngle = 60;
    turned.SetDiYiWenZi(t);
    QVERIFY(close(turned.mainKuang.dWidth, 29.70));
    QVERIFY(close(turned.mainKuang.dHeight, 51.44));
    QVERIFY(turned.getDiYiWenZi()->bPtArrValid);
}

void TestTextElements::copiesKeepPlacements()
{
    CHuanPWenZiSeal ring;
    render(ring, "36-laid");
    CWenZi* t = ring.getDiYiWenZi();
    QVERIFY(t->bPtArrValid);
    // A fine-tuned glyph: a copy that laid out again would lose it.
    t->wenZiPtArr[2].pt += QPointF(33, -44);
    const QPointF tuned = t->wenZiPtArr[2].pt;

    std::unique_ptr<CSealBase> copy(CSealBase::Copy(&ring));
    QVERIFY(copy);
    QCOMPARE(copy->getDiYiWenZi()->wenZiPtArr.at(2).pt, tuned);
    QCOMPARE(copy->getDiYiWenZi()->dAngle, 235.0);
    QVERIFY(copy->getDiYiWenZi()->bHuanPai);

    QList<QGraphicsItem*> read = readItemList(itemListBytes({&ring}));
    QCOMPARE(read.size(), 1);
    std::unique_ptr<CSealBase> back(dynamic_cast<CSealBase*>(read.first()));
    QCOMPARE(back->getDiYiWenZi()->wenZiPtArr.at(2).pt, tuned);
    QCOMPARE(back->getDiYiWenZi()->text, kSample);

    // The free text read back is not laid out again either.
    CRenYWenZiSeal free;
    free.getDiYiWenZi()->wenZiPtArr[0].pt = QPointF(1, 2);
    read = readItemList(itemListBytes({&free}));
    std::unique_ptr<CSealBase> freeBack(dynamic_cast<CSealBase*>(read.first()));
    QCOMPARE(freeBack->getDiYiWenZi()->wenZiPtArr.at(0).pt, QPointF(1, 2));
}

SEAL_TEST_MAIN(TestTextElements)
#include "tst_textelements.moc"
