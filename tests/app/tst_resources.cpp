// Every picture the program shows is compiled in; a missing or unreadable one leaves a blank
// menu entry, cursor, icon row or ink texture without any message, so each named resource is
// loaded here the way the program loads it.

#include <QImage>
#include <QStringList>
#include <QTest>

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
}

void TestResources::namedPictureLoads()
{
    QFETCH(QString, path);
    QFETCH(Kind, kind);
    const QImage image = loadSealPicture(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QVERIFY(image.width() >= 8 && image.height() >= 8);
    // Something must show: a picture of only transparent or white pixels is an empty entry
    // (the tree's branch lines are light grey by design).
    QVERIFY2(inkedPixels(image, 220) > 0, qPrintable(path));
    Q_UNUSED(kind);
}

SEAL_TEST_MAIN(TestResources)
#include "tst_resources.moc"
