// Every picture the program shows is compiled in; a missing or unreadable one leaves a blank
// menu entry, cursor, icon row or ink texture without any message, so each named resource is
// loaded here the way the program loads it.

#include <QHash>
#include <QImage>
#include <QStringList>
#include <QTest>

#include <cmath>

#include "support/SealTestMain.h"
#include "model/SealPlatform.h"

namespace {

enum class Kind { Picture, IconThumb, IconFull, InkMap };

const char* const kPictures[] = {
    ":/menu/rc/menuimg/new.png",
    ":/menu/rc/menuimg/open.png",
    ":/menu/rc/menuimg/save.png",
    ":/menu/rc/menuimg/yulan.png",
    ":/menu/rc/menuimg/print.png",
    ":/menu/rc/menuimg/undo.png",
    ":/menu/rc/menuimg/redo.png",
    ":/menu/rc/menuimg/cut.png",
    ":/menu/rc/menuimg/copy.png",
    ":/menu/rc/menuimg/paste.png",
    ":/menu/rc/menuimg/delete.png",
    ":/menu/rc/menuimg/center.png",
    ":/menu/rc/menuimg/left.png",
    ":/menu/rc/menuimg/right.png",
    ":/menu/rc/menuimg/top.png",
    ":/menu/rc/menuimg/bottom.png",
    ":/menu/rc/menuimg/xijie.png",
    ":/menu/rc/menuimg/move.png",
    ":/menu/rc/menuimg/word.png",
    ":/menu/rc/menuimg/excel.png",
    ":/toolpane/rc/toolpane/toQianAct.png",
    ":/toolpane/rc/toolpane/toBackAct.png",
    ":/toolpane/rc/toolpane/importAct.png",
    ":/toolpane/rc/toolpane/fangDaAct.png",
    ":/toolpane/rc/toolpane/suoXiaoAct.png",
    ":/toolpane/rc/toolpane/shuipingxianA.png",
    ":/toolpane/rc/toolpane/chuizhixianA.png",
    ":/toolpane/rc/toolpane/xiexianAct.png",
    ":/toolpane/rc/toolpane/huxianAct.png",
    ":/toolpane/rc/toolpane/yuanXAct.png",
    ":/toolpane/rc/toolpane/juXAct.png",
    ":/toolpane/rc/toolpane/yuanJXAct.png",
    ":/toolpane/rc/toolpane/qieJXAct.png",
    ":/toolpane/rc/toolpane/sanJXAct.png",
    ":/toolpane/rc/toolpane/lengXXAct.png",
    ":/toolpane/rc/toolpane/shuiPWenZiAct.png",
    ":/toolpane/rc/toolpane/huanPaiWZAct.png",
    ":/toolpane/rc/toolpane/renYiWZAct.png",
    ":/toolpane/rc/toolpane/wuStarAct.png",
    ":/toolpane/rc/toolpane/tableAct.png",
    ":/toolpane/rc/toolpane/importImgAct.png",
    ":/statusBar/rc/statusBar/x.png",
    ":/statusBar/rc/statusBar/y.png",
    ":/statusBar/rc/statusBar/eye.png",
    ":/statusBar/rc/statusBar/soft.png",
    ":/statusBar/rc/statusBar/page.png",
    ":/statusBar/rc/statusBar/save.png",
    ":/statusBar/rc/statusBar/printer.png",
    ":/statusBar/rc/statusBar/left.png",
    ":/statusBar/rc/statusBar/right.png",
    ":/propertyWin/rc/propertyWin/nameSeal.png",
    ":/propertyWin/rc/propertyWin/TrianglSeal.png",
    ":/propertyWin/rc/propertyWin/lengSeal.png",
    ":/propertyWin/rc/propertyWin/FangSeal.png",
    ":/propertyWin/rc/propertyWin/yuanSeal.png",
    ":/propertyWin/rc/propertyWin/shuiPingXian.png",
    ":/propertyWin/rc/propertyWin/chuixian.png",
    ":/propertyWin/rc/propertyWin/xiexian.png",
    ":/propertyWin/rc/propertyWin/arc.png",
    ":/propertyWin/rc/propertyWin/WenZi.png",
    ":/propertyWin/rc/propertyWin/image.png",
    ":/propertyWin/rc/propertyWin/table.png",
    ":/propertyWin/rc/propertyWin/kuang.png",
    ":/propertyWin/rc/propertyWin/T1.png",
    ":/propertyWin/rc/propertyWin/T2.png",
    ":/propertyWin/rc/propertyWin/T3.png",
    ":/propertyWin/rc/propertyWin/T4.png",
    ":/propertyWin/rc/propertyWin/zhuanlun.png",
    ":/propertyWin/rc/propertyWin/wenxian.png",
    ":/propertyWin/rc/propertyWin/bianma.png",
    ":/propertyWin/rc/propertyWin/vline.png",
    ":/propertyWin/rc/propertyWin/more.png",
    ":/propertyWin/rc/propertyWin/end.png",
    ":/propertyWin/rc/propertyWin/close.png",
    ":/propertyWin/rc/propertyWin/open.png",
    ":/cursor/rc/cursor/zoomcurso.png",
    ":/cursor/rc/cursor/ZooInCursor.png",
    ":/mainBng/rc/mainImg/bgn.png",
    ":/mainBng/rc/mainImg/doc.png",
};

const int kIconCount = 48;

QString iconPath(int number) { return QStringLiteral(":/icon/rc/icon/%1.gif").arg(number); }

// Each picture is read once; the icon rows compare every full picture with the others.
QImage cachedPicture(const QString& path)
{
    static QHash<QString, QImage> cache;
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.insert(path, loadSealPicture(path));
    return *it;
}

// Mean absolute grey difference of two pictures brought to the same size.
double greyDistance(const QImage& a, const QImage& b)
{
    const QSize size(48, 48);
    const QImage x = a.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_Grayscale8);
    const QImage y = b.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int j = 0; j < size.height(); ++j)
        for (int i = 0; i < size.width(); ++i)
            sum += std::abs(int(x.constScanLine(j)[i]) - int(y.constScanLine(j)[i]));
    return sum / (size.width() * size.height());
}

// Opaque pixels darker than `grey`: a picture with none of them shows as an empty square.
int inkedPixels(const QImage& image, int grey)
{
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (qAlpha(line[x]) > 128 && qGray(line[x]) < grey)
                ++n;
    }
    return n;
}

}  // namespace

Q_DECLARE_METATYPE(Kind)

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void namedPictureLoads_data();
    void namedPictureLoads();
};

void TestResources::namedPictureLoads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Kind>("kind");
    for (const char* path : kPictures)
        QTest::newRow(path) << QString::fromLatin1(path) << Kind::Picture;
    // The library list shows 2000 + r for row r and puts 3000 + r on the seal.
    for (int r = 0; r < kIconCount; ++r) {
        const QString thumb = iconPath(2000 + r);
        const QString full = iconPath(3000 + r);
        QTest::newRow(qPrintable(thumb)) << thumb << Kind::IconThumb;
        QTest::newRow(qPrintable(full)) << full << Kind::IconFull;
    }
    for (int n = 101; n <= 114; ++n) {
        const QString map = QStringLiteral(":/Simulation/rc/Simulation/%1.bmp").arg(n);
        QTest::newRow(qPrintable(map)) << map << Kind::InkMap;
    }
}

void TestResources::namedPictureLoads()
{
    QFETCH(QString, path);
    QFETCH(Kind, kind);
    const QImage image = cachedPicture(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QVERIFY(image.width() >= 8 && image.height() >= 8);
    const int area = image.width() * image.height();

    switch (kind) {
    case Kind::Picture:
        // Something must show: a picture of only transparent or white pixels is an empty entry
        // (the tree's branch lines are light grey by design).
        QVERIFY2(inkedPixels(image, 220) > 0, qPrintable(path));
        break;
    case Kind::IconThumb:
    case Kind::IconFull: {
        // 8-bit bitmaps under ".gif" names, black emblems on white.
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        if (kind == Kind::IconThumb)
            QVERIFY(image.width() >= 70 && image.width() <= 94);
        else
            QVERIFY(image.width() >= 180 && image.width() <= 1900);
        const int dark = inkedPixels(image, 128);
        QVERIFY2(dark > area / 50, qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));
        QVERIFY2(dark < area * 9 / 10, qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));
        const int number = path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0).toInt();
        const int row = number % 1000;
        if (kind == Kind::IconFull) {
            for (int other = 0; other < kIconCount; ++other)
                if (other != row)
                    QVERIFY2(cachedPicture(iconPath(3000 + other)) != image,
                             qPrintable(QStringLiteral("same as row %1").arg(other)));
        } else {
            // The thumbnail shows the emblem the row puts on a seal: of all full pictures, its
            // own is the closest.
            const double own = greyDistance(image, cachedPicture(iconPath(3000 + row)));
            for (int other = 0; other < kIconCount; ++other)
                if (other != row)
                    QVERIFY2(own < greyDistance(image, cachedPicture(iconPath(3000 + other))),
                             qPrintable(QStringLiteral("closer to full picture %1").arg(other)));
        }
        break;
    }
    case Kind::InkMap: {
        // The seal's colour is added to the map: dark pixels print, light ones leave paper.
        // Mostly dark keeps a textured seal readable; some light grain makes the texture.
        const int inked = inkedPixels(image, 96);
        const int paper = area - inkedPixels(image, 160);
        QVERIFY2(inked > area / 2, qPrintable(QStringLiteral("%1 inked of %2").arg(inked).arg(area)));
        QVERIFY2(paper > area / 200, qPrintable(QStringLiteral("%1 light of %2").arg(paper).arg(area)));
        break;
    }
    }
}

SEAL_TEST_MAIN(TestResources)
#include "tst_resources.moc"
