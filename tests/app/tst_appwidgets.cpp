/*
 * Builds each widget on its own, drives it through its public calls and compares what its labels,
 * tabs and pixels then show. Every test makes fresh widgets, so none depends on the order of the
 * tests. Icons are checked by comparing a label's picture with the resource loaded separately,
 * both in one pixel format. Text colours are read back from a rendered label, since a style sheet
 * string alone does not prove what is painted.
 */
#include <QGraphicsRectItem>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include "support/SealTestMain.h"
#include "app/CJiHeBar.h"
#include "app/CMyMidArea.h"
#include "app/QCustomStatusBar.h"
#include "document/CMyMdiSubWindow.h"
#include "model/SealPlatform.h"
#include "properties/CSealPropertyDlg.h"

// The status bar, the document area's background, and the shells of the property dialog and
// the library bar as the main window uses them.
namespace {

// The colour a label writes its text in, read from its picture: the pixel farthest from the
// label's background.
QColor textInk(QLabel* label)
{
    // A label that no layout has sized may be smaller than its text; fitting it first keeps the
    // ink inside the grabbed picture.
    label->adjustSize();
    const QImage picture = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Starting from the background means an empty picture returns the background colour, which
    // then fails the comparison with the expected ink.
    const QColor back = label->palette().color(QPalette::Window);
    QColor ink = back;
    int farthest = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // The sum of the three channel differences, 0 to 765. On a background of (240, 240,
            // 240), pure red scores 15 + 240 + 240 = 495, while a half-blended edge pixel (248,
            // 120, 120) scores 8 + 120 + 120 = 248 and loses.
            const int d = std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) + std::abs(c.blue() - back.blue());
            if (d > farthest) {
                farthest = d;
                ink = c;
            }
        }
    return ink;
}

// Allows 60 in total over the three channels, not per channel, because smoothed thin strokes may
// not reach the full colour. Against pure red, (235, 15, 15) differs by 20 + 15 + 15 = 50 and
// passes; (220, 20, 20) differs by 75 and fails.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 60;
}

}  // namespace

class TestAppWidgets : public QObject
{
    Q_OBJECT
private:
    static QImage picture(const QString& name)
    {
        // QImage equality also compares the format, so this and shown() convert to the same one;
        // otherwise equal pictures could count as different.
        return loadSealPicture(QStringLiteral(":/statusBar/rc/statusBar/") + name)
            .convertToFormat(QImage::Format_ARGB32);
    }
    static QImage shown(const QLabel* label)
    {
        // A label without a picture gives a null image here, which does not equal a loaded icon.
        return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    }

private slots:
    void statusBarWithoutDocument()
    {
        QCustomStatusBar bar(nullptr);
        QCOMPARE(bar.label(QCustomStatusBar::XText)->text(), QStringLiteral("江北青禾应用软件公司"));
        QCOMPARE(bar.label(QCustomStatusBar::YText)->text(), QStringLiteral("墨岚工坊13.0"));
        QCOMPARE(bar.label(QCustomStatusBar::Language)->text(), QStringLiteral("简体中文"));
        QCOMPARE(shown(bar.label(QCustomStatusBar::XIcon)), picture("eye.png"));
        QCOMPARE(shown(bar.label(QCustomStatusBar::YIcon)), picture("soft.png"));
        // Walks the label numbers in enum order, so a label added between these two must also be
        // blank while there is no document.
        for (int i = QCustomStatusBar::PageIcon; i <= QCustomStatusBar::PrinterText; ++i) {
            QVERIFY2(bar.label(i)->text().isEmpty(), qPrintable(QString::number(i)));
            QVERIFY2(bar.label(i)->pixmap().isNull(), qPrintable(QString::number(i)));
        }
        // These are the caps that showMax(true) sets, so a new bar starts out in the maximised
        // look.
        QCOMPARE(shown(bar.label(QCustomStatusBar::LeftCap)), picture("right.png"));
        QCOMPARE(shown(bar.label(QCustomStatusBar::RightCap)), picture("left.png"));
    }

    void pointerAndPageTexts_data()
    {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        // Positions are in hundredths of a millimetre: 12345 becomes 123.45. The number is padded
        // on the left to seven characters, so 123.45 gets one space and -6.78 gets two.
        QTest::newRow("positive and negative") << QPointF(12345, -678) << " 123.45mm" << "  -6.78mm";
        QTest::newRow("origin") << QPointF(0, 0) << "   0.00mm" << "   0.00mm";
        // Seven is a minimum width: the ten characters of 1234567.89 are kept whole.
        QTest::newRow("wider than seven") << QPointF(123456789, 5) << "1234567.89mm" << "   0.05mm";
    }
    void pointerAndPageTexts()
    {
        QFETCH(QPointF, pointer);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QCustomStatusBar bar(nullptr);
        // The bar has no document here, yet the position still replaces the two company lines.
        bar.setMousePos(pointer);
        QCOMPARE(bar.label(QCustomStatusBar::XText)->text(), x);
        QCOMPARE(bar.label(QCustomStatusBar::YText)->text(), y);
    }

    void pageSizeText()
    {
        QCustomStatusBar bar(nullptr);
        bar.setPageSizeText(QSizeF(21000, 29700));
        // Each side is padded to seven characters like the pointer, so the second space after the
        // x belongs to the number 297.00.
        QCOMPARE(bar.label(QCustomStatusBar::PageText)->text(), QStringLiteral(" 210.00mm x  297.00mm"));
    }

    void saveState()
    {
        QCustomStatusBar bar(nullptr);
        QLabel* label = bar.label(QCustomStatusBar::SaveText);
        bar.setSaveStatus(false);
        QCOMPARE(label->text(), QStringLiteral("Modied!"));
        QCOMPARE(label->styleSheet(), QStringLiteral("color:red;"));
        // The style sheet is just text until it is applied; this checks the colour that really
        // reaches the pixels.
        QVERIFY2(near(textInk(label), QColor(255, 0, 0)), qPrintable(textInk(label).name()));
        bar.setSaveStatus(true);
        QCOMPARE(label->text(), QStringLiteral("Saved!"));
        QCOMPARE(label->styleSheet(), QStringLiteral("color:green;"));
        // In a style sheet, green is the web colour (0, 128, 0), not the brighter Qt::green, which
        // is (0, 255, 0).
        QVERIFY2(near(textInk(label), QColor(0, 128, 0)), qPrintable(textInk(label).name()));
    }

    // The coloured texts carry their style sheets from the start; the pictures and the
    // language carry none.
    void labelStyleSheets_data()
    {
        QTest::addColumn<int>("label");
        // The cast matches the column's declared type; QtTest does not accept an enum value in an
        // int column.
        QTest::addColumn<QString>("sheet");
        QTest::newRow("pointer x") << int(QCustomStatusBar::XText) << "color:red;";
        QTest::newRow("pointer y") << int(QCustomStatusBar::YText) << "color:red;";
        QTest::newRow("page size") << int(QCustomStatusBar::PageText) << "color:blue;";
        QTest::newRow("save state") << int(QCustomStatusBar::SaveText) << "color:green;";
        QTest::newRow("printer") << int(QCustomStatusBar::PrinterText) << "color:blue;";
        // An empty and a null QString compare equal, so a label whose sheet was never set matches
        // too.
        QTest::newRow("language") << int(QCustomStatusBar::Language) << "";
        QTest::newRow("an end cap") << int(QCustomStatusBar::LeftCap) << "";
        QTest::newRow("an icon") << int(QCustomStatusBar::XIcon) << "";
    }
    void labelStyleSheets()
    {
        QFETCH(int, label);
        QFETCH(QString, sheet);
        QCustomStatusBar bar(nullptr);
        QCOMPARE(bar.label(label)->styleSheet(), sheet);
    }

    void documentStateAndBack()
    {
        QCustomStatusBar bar(nullptr);
        // With false the label stays blank, but the name is remembered and appears once
        // showDocStatus() gets a document.
        bar.setPrinterName(QStringLiteral("Printer A"), false);
        QVERIFY(bar.label(QCustomStatusBar::PrinterText)->text().isEmpty());

        CMyMdiSubWindow doc;
        bar.showDocStatus(&doc);
        // Showing a document writes the zero position without padding, unlike setMousePos(), which
        // gives three spaces before 0.00mm.
        QCOMPARE(bar.label(QCustomStatusBar::XText)->text(), QStringLiteral("0.00mm"));
        QCOMPARE(bar.label(QCustomStatusBar::YText)->text(), QStringLiteral("0.00mm"));
        QCOMPARE(bar.label(QCustomStatusBar::XText)->minimumWidth(), 70);
        QCOMPARE(shown(bar.label(QCustomStatusBar::XIcon)), picture("x.png"));
        QCOMPARE(shown(bar.label(QCustomStatusBar::PageIcon)), picture("page.png"));
        QCOMPARE(bar.label(QCustomStatusBar::PrinterText)->text(), QStringLiteral("Printer A"));
        // The expected text follows the document's own state, so the test does not depend on
        // whether a new document counts as modified.
        QCOMPARE(bar.label(QCustomStatusBar::SaveText)->text(),
                 doc.docIsModify() ? QStringLiteral("Modied!") : QStringLiteral("Saved!"));
        // Kept for the comparison after the document is gone, so no default page size has to be
        // written here.
        const QString pageText = bar.label(QCustomStatusBar::PageText)->text();

        // Closing the last document brings the company lines back and keeps the rest.
        bar.showDocStatus(nullptr);
        QCOMPARE(bar.label(QCustomStatusBar::XText)->text(), QStringLiteral("江北青禾应用软件公司"));
        QCOMPARE(bar.label(QCustomStatusBar::PageText)->text(), pageText);
        QCOMPARE(bar.label(QCustomStatusBar::PrinterText)->text(), QStringLiteral("Printer A"));

        // With true the name is written at once, even though no document is shown now.
        bar.setPrinterName(QStringLiteral("Printer B"), true);
        QCOMPARE(bar.label(QCustomStatusBar::PrinterText)->text(), QStringLiteral("Printer B"));
    }

    void endCapsFollowMaximised()
    {
        QCustomStatusBar bar(nullptr);
        // False comes first because a new bar already has the maximised caps; starting with true
        // would pass even if the call did nothing.
        bar.showMax(false);
        QCOMPARE(shown(bar.label(QCustomStatusBar::LeftCap)), picture("left.png"));
        QCOMPARE(shown(bar.label(QCustomStatusBar::RightCap)), picture("right.png"));
        bar.showMax(true);
        QCOMPARE(shown(bar.label(QCustomStatusBar::LeftCap)), picture("right.png"));
        QCOMPARE(shown(bar.label(QCustomStatusBar::RightCap)), picture("left.png"));
    }

    void gridLines_data()
    {
        QTest::addColumn<int>("extent");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("last");
        // The rows fit lines at 0, 10, 20 and so on that stop short of the last pixel. In 1000
        // pixels the last line is at 990; 1002 pixels leave room for one more at 1000. A single
        // pixel gets none.
        QTest::newRow("1000 pixels") << 1000 << 100 << 990;
        QTest::newRow("1002 pixels") << 1002 << 101 << 1000;
        QTest::newRow("1 pixel") << 1 << 0 << -1;
        QTest::newRow("2 pixels") << 2 << 1 << 0;
    }
    void gridLines()
    {
        QFETCH(int, extent);
        QFETCH(int, count);
        QFETCH(int, last);
        const QList<int> lines = CMyMidArea::gridLinePositions(extent);
        QCOMPARE(int(lines.size()), count);
        // last() must not be called on an empty list, so -1 stands for no lines.
        QCOMPARE(lines.isEmpty() ? -1 : lines.last(), last);
    }

    void pictureCentredOrClipped()
    {
        // The results fit (area - 1) / 2 - picture / 2 in whole numbers: 1000 / 2 - 100 = 400 and
        // 800 / 2 - 50 = 350.
        QCOMPARE(CMyMidArea::pictureOrigin(QSize(1001, 801), QSize(200, 100)), QPoint(400, 350));
        // A picture larger than the area gets a negative origin and is cut on both sides. Here 99
        // / 2 is 49, and 300 / 2 and 301 / 2 are both 150, so both axes give -101; halving the
        // plain difference would give -100.
        QCOMPARE(CMyMidArea::pictureOrigin(QSize(100, 100), QSize(300, 301)), QPoint(-101, -101));
    }

    void areaPaintsGreyGrid()
    {
        CMyMidArea area;
        area.resize(1000, 900);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        const QImage img = area.viewport()->grab().toImage();
        // The count below uses the width of the grabbed image, not the requested 1000, so it holds
        // if the viewport comes out narrower.
        const int w = img.width();
        // The top rows lie clear of the centred picture: count the grid's vertical lines there.
        int lines = 0;
        for (int x = 0; x < w; ++x) {
            // Row 5 lies between the horizontal lines at 0 and 10, so the line colour in it can
            // only come from vertical ones.
            const QColor c = img.pixelColor(x, 5);
            if (c == QColor(150, 150, 150))
                ++lines;
            else
                QCOMPARE(c, QColor(142, 142, 142));
        }
        QCOMPARE(lines, int(CMyMidArea::gridLinePositions(w).size()));
        // Column 5 lies between two vertical lines, so the line colour at rows 0 and 10 proves the
        // horizontal ones.
        QCOMPARE(img.pixelColor(5, 0), QColor(150, 150, 150));
        QCOMPARE(img.pixelColor(5, 10), QColor(150, 150, 150));
        // The program's picture (light paper, decoded while the window was built) in the middle.
        const QColor middle = img.pixelColor(w / 2 - 100, img.height() / 2 + 60);
        // Both greys of the background have a lightness of 150 or less, so a value above 200 can
        // only come from the picture.
        QVERIFY2(middle.lightness() > 200, qPrintable(middle.name()));
    }

    void propertyDialogShell()
    {
        // Declared before the dialog so that it is destroyed after it; an owner going first would
        // delete its child, which lives on the stack.
        QWidget owner;
        CSealPropertyDlg dlg(&owner);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("印章属性"));
        QCOMPARE(dlg.minimumWidth(), 200);
        QCOMPARE(dlg.maximumWidth(), 200);
        QVERIFY(dlg.windowFlags().testFlag(Qt::Tool));
        QVERIFY(dlg.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(dlg.parentWidget(), &owner);

        CMyMdiSubWindow doc;
        dlg.OnSubWindowActivated(&doc);
        QCOMPARE(dlg.currentDocument(), &doc);
        QCOMPARE(dlg.pages()->currentIndex(), 0);
        // An item that is no seal must leave the dialog on its first page.
        QGraphicsRectItem notASeal;
        dlg.reFresh(&notASeal);
        QCOMPARE(dlg.pages()->currentIndex(), 0);
        // Besides checking the reset, this lets go of the document, which is destroyed before the
        // dialog when the test ends.
        dlg.OnSubWindowActivated(nullptr);
        QCOMPARE(dlg.currentDocument(), nullptr);

        // Closing must report exactly once and only hide the dialog, which is still queried
        // afterwards.
        QSignalSpy closed(&dlg, &CSealPropertyDlg::PropertyDlgClose);
        dlg.show();
        dlg.close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!dlg.isVisible());
    }

    void libraryBarTabsAndStatus()
    {
        CJiHeBar bar;
        // Attached after construction, so signals sent while the bar is being built are not
        // counted. The counts below are running totals.
        QSignalSpy status(&bar, &CJiHeBar::statusChange);
        bar.setVisible(true);
        QCOMPARE(status.count(), 1);
        QCOMPARE(bar.tabs()->currentIndex(), 2);
        QCOMPARE(bar.tabs()->tabText(0), QStringLiteral("徽标库"));
        QCOMPARE(bar.tabs()->tabText(1), QStringLiteral("扩展印章集"));
        QCOMPARE(bar.tabs()->tabText(2), QStringLiteral("系统印章集"));
        QVERIFY(bar.isShowSysLibBarStyle());

        bar.showStyle(CJiHeBar::STYLE_LIB);
        QVERIFY(bar.isShowLibBarStyle());
        QVERIFY(!bar.isShowSysLibBarStyle());
        QCOMPARE(status.count(), 3);  // the tab, then the visibility
        QCOMPARE(bar.maximumWidth(), 350);
        bar.showStyle(CJiHeBar::STYLE_ICON);
        QVERIFY(bar.isShowIconBarStyle());
        QCOMPARE(bar.maximumWidth(), 140);
        QCOMPARE(bar.minimumWidth(), 150);

        // The icon tab was in front just before, so a true answer from these queries needs an open
        // bar and not only the matching tab.
        bar.OnCloseBar();
        QVERIFY(!bar.isShowIconBarStyle());
        QVERIFY(!bar.isShowLibBarStyle());
        QVERIFY(!bar.isShowSysLibBarStyle());
    }
};

// The class with Q_OBJECT lives in this .cpp, so the generated moc code is included after it;
// without that its meta-object would be missing at link time.
SEAL_TEST_MAIN(TestAppWidgets)
#include "tst_appwidgets.moc"
