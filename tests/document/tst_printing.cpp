// Printing a page and rendering the selection to images: the geometry of both image forms,
// the near-white rule, pictures measured where their ink lands, the limits (huge resolution,
// nothing selected, a selection without area), and a page printed to PDF at true size.

#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "document/SelectionImageGeometry.h"
#include "elements/CZhuHeSeal.h"
#include "model/SealFactory.h"
#include "support/CRingTestSeal.h"
#include "support/SealTestMain.h"

namespace {

constexpr int kKind = SEAL_SHULIANGZIF;  // borrowed for the ring seal; kind 24 stays the real one

// Builds a ring test seal whose frame is w by h mm, centred at centreMm. The colour doubles as the
// seal's identity, since the tests look for pixels and PDF ink by colour.
CSealBase* ring(QPointF centreMm, QColor colour, double w = 42, double h = 42)
{
    auto* s = new CRingTestSeal(kKind);
    s->mainKuang.dWidth = w;
    s->mainKuang.dHeight = h;
    s->SetCenterPt(centreMm);
    s->SetColor(colour);
    return s;
}

// Nothing here clears an earlier selection, so calls add up: imageLimits has to deselect its group
// before it adds a ring.
void addSelected(CMyMdiSubWindow& win, QList<QGraphicsItem*> items)
{
    win.getView()->addSealItems(items);
    for (QGraphicsItem* item : items)
        item->setSelected(true);
}

// Bounding box of the pixels that are not near white (or, with alpha, not transparent).
QRect inkBounds(const QImage& image)
{
    // A null rectangle joined with a pixel's rectangle gives that pixel's, so no first-hit case is
    // needed. A picture without ink returns the null rectangle, which imageLimits tests for.
    QRect r;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Pure red counts because its green and blue are below 200. An edge pixel covered one
            // fifth by red on white has green 204 and does not count, so the box can lose a faint
            // outer row or column; the callers' tolerances allow for that.
            if (qAlpha(p) > 0 && (qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200))
                r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

// --- a small reader of the page content Qt's PDF writer produces ---------------------------

struct PdfInk
{
    QRectF bounds;  // mm from the paper's top-left corner
    QColor colour;
};

// Reads the first page of a PDF by searching its bytes, relying on the way Qt lays the file out.
// If a piece is not found the constructor returns early and inks stays empty, which the test
// checks before it measures anything.
class PdfPage
{
public:
    explicit PdfPage(const QByteArray& pdf)
    {
        // Of the four numbers the last is the top edge in points, which is the paper's height when
        // the box starts at 0. It has to be known before interpret runs, because PDF's y axis
        // points up and the boxes are flipped with it.
        const QRegularExpression media(QStringLiteral("/MediaBox \\[([-\\d.]+) ([-\\d.]+) ([-\\d.]+) ([-\\d.]+)\\]"));
        const QRegularExpressionMatch m = media.match(QString::fromLatin1(pdf));
        if (m.hasMatch())
            heightPt = m.captured(4).toDouble();
        // The first match is taken, so the content of a later page would be ignored.
        const QRegularExpression contents(QStringLiteral("/Contents (\\d+) 0 R"));
        const QRegularExpressionMatch c = contents.match(QString::fromLatin1(pdf));
        if (!c.hasMatch())
            return;
        // The leading newline keeps object 4 from being found inside "14 0 obj".
        const QByteArray head = "\n" + c.captured(1).toLatin1() + " 0 obj";
        const int obj = pdf.indexOf(head);
        // The 7 is the length of "stream\n". When the word is missing, indexOf gives -1 and start
        // becomes 6, which is why a start below 7 means failure.
        const int start = pdf.indexOf("stream\n", obj) + 7;
        const int end = pdf.indexOf("endstream", start);
        if (obj < 0 || start < 7 || end < 0)
            return;
        QByteArray body = pdf.mid(start, end - start);
        // The object's dictionary lies between its header and the stream, so that stretch tells
        // whether the body is compressed. An uncompressed body goes to interpret as it is.
        if (pdf.mid(obj, start - obj).contains("/FlateDecode")) {
            // qUncompress wants the size first; it grows its buffer when the guess is short.
            const QByteArray sized = QByteArray::fromHex("00100000") + body;
            // The four bytes in front announce 0x00100000, that is 1048576 bytes, in big-endian
            // order. On corrupt data qUncompress returns an empty array, which leaves inks empty.
            body = qUncompress(sized);
        }
        interpret(body);
    }

    double heightPt = 0;
    QList<PdfInk> inks;  // in painting order

private:
    // The part of the graphics state that q saves and Q restores. The path under construction is
    // not in it. The starting values, width 1 and black, are PDF's own defaults.
    struct State
    {
        // Maps the coordinates in the content to points on the paper, y still pointing up.
        QTransform ctm;
        double lineWidth = 1;
        QColor stroke = Qt::black;
        QColor fill = Qt::black;
    };

    // Splits page content into numbers, operators, names and brackets. Strings become a fixed
    // placeholder, so digits or letters inside them cannot be taken for operands or operators.
    static QList<QByteArray> tokens(const QByteArray& s)
    {
        QList<QByteArray> out;
        int i = 0;
        const int n = s.size();
        auto delimiter = [](char ch) { return QByteArray(" \t\r\n\f()<>[]{}/%").contains(ch); };
        while (i < n) {
            const char ch = s[i];
            if (QByteArray(" \t\r\n\f").contains(ch)) {
                ++i;
            } else if (ch == '%') {
                while (i < n && s[i] != '\n')
                    ++i;
            } else if (ch == '(') {
                // PDF strings may hold balanced brackets, so the depth is counted and the string
                // ends when it returns to 0. A backslash skips the character after it: the bracket
                // in "\)" does not close the string.
                int depth = 0;
                do {
                    if (s[i] == '\\')
                        ++i;
                    else if (s[i] == '(')
                        ++depth;
                    else if (s[i] == ')')
                        --depth;
                    ++i;
                } while (i < n && depth > 0);
                out << "(string)";
            } else if (ch == '<' && i + 1 < n && s[i + 1] != '<') {
                i = s.indexOf('>', i) + 1;
                out << "(string)";
            } else if (ch == '[' || ch == ']' || ch == '{' || ch == '}') {
                out << QByteArray(1, ch);
                ++i;
            } else if (ch == '<' || ch == '>') {
                out << s.mid(i, 2);
                i += 2;
            } else {
                // Starting at i + 1 takes the first character whatever it is. That keeps the slash
                // at the front of a name, and makes the loop move on even at a stray closing
                // bracket.
                int j = i + 1;
                while (j < n && !delimiter(s[j]))
                    ++j;
                out << s.mid(i, j - i);
                i = j;
            }
        }
        return out;
    }

    // PDF puts operands before their operator, so numbers are collected until an operator comes,
    // which then takes the last few it needs. Operators without a branch here still clear the
    // numbers, so they cannot leak into the next one.
    void interpret(const QByteArray& content)
    {
        QList<State> stack;
        State st;
        QList<QPointF> path;
        QList<double> nums;
        bool inText = false;
        // Points are mapped when they join the path, with the matrix in force at that moment. A
        // later cm therefore does not move them, as PDF requires.
        auto point = [&](int from) { return st.ctm.map(QPointF(nums[from], nums[from + 1])); };
        // Records one box for the whole current path, however many subpaths it has. The box
        // encloses a curve's control points and so can be larger than the curve; for a circle made
        // of quarter arcs along the axes it is exact, because the control points lie on the
        // tangents.
        auto paint = [&](bool stroke, QColor colour) {
            if (path.isEmpty())
                return;
            QPolygonF points;
            for (const QPointF& p : path)
                points << p;
            QRectF b = points.boundingRect();
            if (stroke) {
                // A stroke reaches half its width beyond the path. The width is in the content's
                // units, and the root of the determinant is the matrix's mean scale: width 10 at
                // scale 0.06 gives a determinant of 0.0036, a root of 0.06 and half a width of 0.3
                // pt.
                const double half = st.lineWidth * std::sqrt(std::abs(st.ctm.determinant())) / 2;
                b.adjust(-half, -half, half, half);
            }
            const double mm = 25.4 / 72;
            // With y pointing up, bottom() is the larger y and so the upper edge on paper. On a
            // page 842 pt high, ink from y 700 to 800 starts 42 pt, or 14.8 mm, below the top and
            // is 35.3 mm high.
            inks << PdfInk{QRectF(b.left() * mm, (heightPt - b.bottom()) * mm, b.width() * mm, b.height() * mm),
                           colour};
        };
        for (const QByteArray& t : tokens(content)) {
            bool isNumber = false;
            const double v = t.toDouble(&isNumber);
            if (isNumber) {
                nums << v;
                continue;
            }
            if (t == "BT")
                inText = true;
            else if (t == "ET")
                inText = false;
            // Text adds no ink. ET resets the flag just before this test and falls through, so the
            // numbers gathered inside the text are dropped at the end of the loop. Names and
            // brackets are skipped without clearing, which keeps the operands in front of a name
            // for the operator behind it.
            if (inText || t.startsWith('/') || t == "[" || t == "]" || t == "(string)")
                continue;
            if (t == "q") {
                stack << st;
            } else if (t == "Q" && !stack.isEmpty()) {
                st = stack.takeLast();
            } else if (t == "cm" && nums.size() >= 6) {
                const int k = nums.size() - 6;
                // QTransform maps row vectors, so the new matrix stands on the left and acts
                // first. After a scale by 2, a cm that shifts by 10 takes the point (0, 0) to (20,
                // 0).
                st.ctm = QTransform(nums[k], nums[k + 1], nums[k + 2], nums[k + 3], nums[k + 4], nums[k + 5]) * st.ctm;
            } else if (t == "w" && !nums.isEmpty()) {
                st.lineWidth = nums.last();
            } else if ((t == "SCN" || t == "SC" || t == "RG") && nums.size() >= 3) {
                const int k = nums.size() - 3;
                st.stroke = QColor::fromRgbF(nums[k], nums[k + 1], nums[k + 2]);
            } else if ((t == "scn" || t == "sc" || t == "rg") && nums.size() >= 3) {
                const int k = nums.size() - 3;
                st.fill = QColor::fromRgbF(nums[k], nums[k + 1], nums[k + 2]);
            } else if ((t == "m" || t == "l") && nums.size() >= 2) {
                // A move is treated like a line: its point just widens the box. A ring drawn as
                // two contours and painted at once thus gives one ink.
                path << point(nums.size() - 2);
            } else if (t == "c" && nums.size() >= 6) {
                // The two control points join the path along with the end point.
                for (int k = nums.size() - 6; k < nums.size(); k += 2)
                    path << point(k);
            } else if ((t == "v" || t == "y") && nums.size() >= 4) {
                // These short forms leave out one control point, which equals the current point
                // for v and the end point for y. Both are in the path anyway, so the box loses
                // nothing.
                for (int k = nums.size() - 4; k < nums.size(); k += 2)
                    path << point(k);
            } else if (t == "re" && nums.size() >= 4) {
                const int k = nums.size() - 4;
                const QRectF r(nums[k], nums[k + 1], nums[k + 2], nums[k + 3]);
                // A turned matrix can make any corner the outermost one, so all four are mapped
                // rather than two opposite ones.
                for (const QPointF& p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                    path << st.ctm.map(p);
            } else if (t == "S" || t == "s") {
                paint(true, st.stroke);
                path.clear();
            } else if (t == "f" || t == "F" || t == "f*") {
                paint(false, st.fill);
                path.clear();
            } else if (t == "B" || t == "B*" || t == "b" || t == "b*") {
                // Fill and stroke together give one ink: widened by the pen like a stroke, but
                // recorded under the fill colour.
                paint(true, st.fill);
                path.clear();
            } else if (t == "n") {
                path.clear();  // a clip path, not ink
            }
            if (t != "h" && t != "W" && t != "W*")
                nums.clear();
        }
    }
};

// Joins the boxes of all inks in one colour, including those later covered by others. Seals
// sharing a colour would melt into one box, so the page test gives each its own. A colour that was
// not painted gives a null rectangle, whose zero width fails the size check.
QRectF inkOf(const QList<PdfInk>& inks, const QColor& colour)
{
    QRectF r;
    for (const PdfInk& i : inks) {
        if (i.colour.rgb() == colour.rgb())
            r = r.isNull() ? i.bounds : r | i.bounds;
    }
    return r;
}

// Index in painting order, or -1 without such ink. If it is lower than another colour's
// firstInkOf, everything in this colour was painted before anything in the other.
int lastInkOf(const QList<PdfInk>& inks, const QColor& colour)
{
    for (int i = inks.size() - 1; i >= 0; --i) {
        if (inks[i].colour.rgb() == colour.rgb())
            return i;
    }
    return -1;
}

// The -1 for a missing colour makes the order check in pageIsPrintedAtTrueSize fail, since no
// index lies below it.
int firstInkOf(const QList<PdfInk>& inks, const QColor& colour)
{
    for (int i = 0; i < inks.size(); ++i) {
        if (inks[i].colour.rgb() == colour.rgb())
            return i;
    }
    return -1;
}

}  // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    void fittedViewport_data();
    void fittedViewport();
    void resolutionImageGeometry_data();
    void resolutionImageGeometry();
    void nearWhiteRule();
    void resolutionImageOfASelection();
    void fittedPixmapOfASelection();
    void imagesShowWhatAPlainPictureOfTheSealsShows_data();
    void imagesShowWhatAPlainPictureOfTheSealsShows();
    void imageLimits();
    void embossedSealFirstGivesItsPicture();
    void pageIsPrintedAtTrueSize_data();
    void pageIsPrintedAtTrueSize();
    void printJobCarriesTheDocumentsName_data();
    void printJobCarriesTheDocumentsName();

private:
    // As a member it exists before the first test function runs and until after the last, so
    // ring() can use kKind in any of them.
    const ScopedTestSealKind ringKind{kKind, ringTestSealKind(kKind)};
};

void TestPrinting::fittedViewport_data()
{
    // Bounds are in page units of a hundredth of a millimetre, sizes and viewports in pixels.
    QTest::addColumn<QRectF>("bound");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("viewport");
    // The 2 px border leaves 116 x 116. The width decides the scale, 116 / 4000 = 0.029, so the
    // height is 58 and the top is 2 + (116 - 58) / 2 = 31.
    QTest::newRow("40 x 20 mm into 120 x 120") << QRectF(0, 0, 4000, 2000) << QSize(120, 120) << QRect(2, 31, 116, 58);
    // The bound starts at (100, 100) to show that its position has no say in the viewport.
    QTest::newRow("same proportions fill") << QRectF(100, 100, 4000, 2000) << QSize(236, 120) << QRect(2, 2, 232, 116);
    QTest::newRow("tall selection") << QRectF(0, 0, 2000, 4000) << QSize(120, 120) << QRect(31, 2, 58, 116);
    QTest::newRow("square") << QRectF(-500, -500, 1000, 1000) << QSize(120, 120) << QRect(2, 2, 116, 116);
    QTest::newRow("no area") << QRectF(0, 0, 0, 0) << QSize(120, 120) << QRect();
    // A width of 4 is used up by the two borders, leaving nothing to draw into.
    QTest::newRow("no inner area") << QRectF(0, 0, 4000, 2000) << QSize(4, 120) << QRect();
}

void TestPrinting::fittedViewport()
{
    QFETCH(QRectF, bound);
    QFETCH(QSize, size);
    QFETCH(QRect, viewport);
    QCOMPARE(fittedImageViewport(bound, size.width(), size.height()), viewport);
}

void TestPrinting::resolutionImageGeometry_data()
{
    QTest::addColumn<QRectF>("bound");
    QTest::addColumn<double>("resolution");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("viewport");
    QTest::newRow("600 dpi of 25.4 x 12.7 mm")
        << QRectF(0, 0, 2540, 1270) << 600.0 << QSize(604, 304) << QRect(2, 2, 600, 300);
    // The size is the bare border, twice 2 px, and the viewport is an empty one at (2, 2). The
    // fitted form answers the same bound with a null rectangle instead.
    QTest::newRow("nothing selected") << QRectF(0, 0, 0, 0) << 600.0 << QSize(4, 4) << QRect(2, 2, 0, 0);
    QTest::newRow("huge resolution") << QRectF(0, 0, 2540, 1270) << 1e9 << QSize() << QRect();
    // One inch at 30000 dpi makes 30000 x 30000 pixels. At 4 bytes each that is 3.6 thousand
    // million bytes, more than a signed 32-bit count can hold, although both sides are modest
    // numbers.
    QTest::newRow("beyond any image") << QRectF(0, 0, 2540, 2540) << 30000.0 << QSize() << QRect();
    QTest::newRow("negative resolution") << QRectF(0, 0, 2540, 1270) << -600.0 << QSize() << QRect();
}

void TestPrinting::resolutionImageGeometry()
{
    QFETCH(QRectF, bound);
    QFETCH(double, resolution);
    QFETCH(QSize, size);
    QFETCH(QRect, viewport);
    QCOMPARE(resolutionImageSize(bound, resolution), size);
    QCOMPARE(resolutionImageViewport(bound, resolution), viewport);
}

void TestPrinting::nearWhiteRule()
{
    QImage image(4, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(241, 241, 241));
    // This pixel and the one before sit on either side of the limit: 241 in all three channels
    // turns transparent, while a single channel at 240 keeps the pixel opaque.
    image.setPixel(1, 0, qRgb(240, 255, 255));
    image.setPixel(2, 0, qRgb(255, 255, 255));
    image.setPixel(3, 0, qRgb(255, 0, 0));
    applyNearWhiteTransparency(image);
    // The picture went in as RGB32, which has no alpha to clear, so the function has to change the
    // format of the caller's image as well as its pixels.
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    QCOMPARE(image.pixel(0, 0), qRgba(241, 241, 241, 0));  // colour kept, alpha gone
    QCOMPARE(image.pixel(1, 0), qRgba(240, 255, 255, 255));
    QCOMPARE(qAlpha(image.pixel(2, 0)), 0);
    QCOMPARE(image.pixel(3, 0), qRgba(255, 0, 0, 255));
}

void TestPrinting::resolutionImageOfASelection()
{
    CMyMdiSubWindow win;
    // Frame 24.4 x 11.7 mm: with the half-millimetre margin the bound is 2540 x 1270 units.
    addSelected(win, {ring(QPointF(50, 40), Qt::red, 24.4, 11.7)});
    // 24.4 mm plus twice 0.5 is 25.4 mm, exactly one inch, so 600 dpi gives a round 600 px. The
    // left edge is 50 - 12.7 = 37.3 mm and the top 40 - 6.35 = 33.65 mm.
    QCOMPARE(win.getSelectedBround(), QRectF(3730, 3365, 2540, 1270));

    const QImage image = win.selectedItemsToImg(600, true, false);
    QCOMPARE(image.size(), QSize(604, 304));
    // 600 dots per 0.0254 m are 23622.05 per metre, stored as a whole number.
    QCOMPARE(image.dotsPerMeterX(), 23622);
    QCOMPARE(image.dotsPerMeterY(), 23622);
    QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
    // The frame's outer edge lies half a millimetre (11.8 px) inside the 2 px border.
    const QRect ink = inkBounds(image);
    // Pixels per millimetre, about 23.62, which puts the frame's left and top edges near pixel
    // 13.8.
    const double px = 600 / 25.4;
    QVERIFY2(qAbs(ink.left() - (2 + 0.5 * px)) <= 1.5, qPrintable(QString::number(ink.left())));
    QVERIFY2(qAbs(ink.top() - (2 + 0.5 * px)) <= 1.5, qPrintable(QString::number(ink.top())));
    QVERIFY2(qAbs(ink.width() - 24.4 * px) <= 2, qPrintable(QString::number(ink.width())));
    QVERIFY2(qAbs(ink.height() - 11.7 * px) <= 2, qPrintable(QString::number(ink.height())));
    // Four pixels in from the edge is past the blended outline and still inside the band.
    const QColor band = image.pixelColor(ink.left() + 4, ink.center().y());
    QVERIFY(band.red() > 200 && band.green() < 60 && band.blue() < 60);

    // Same selection and resolution, so the ink position measured on the opaque picture also finds
    // the band in this one.
    const QImage clear = win.selectedItemsToImg(600, true, true);
    QCOMPARE(qAlpha(clear.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(clear.pixel(302, 152)), 0);  // inside the ring: paper
    QCOMPARE(qAlpha(clear.pixel(ink.left() + 4, ink.center().y())), 255);
}

void TestPrinting::fittedPixmapOfASelection()
{
    CMyMdiSubWindow win;
    // Two seals whose common bound is 4000 x 2000 units.
    CSealBase* red = ring(QPointF(10.5, 10), QColor(255, 0, 0), 20, 19);
    CSealBase* blue = ring(QPointF(29.5, 10), QColor(0, 0, 255), 20, 19);
    addSelected(win, {red, blue});
    // Red spans 0.5 to 20.5 mm across and blue 19.5 to 39.5, both 0.5 to 19.5 mm down. The
    // half-millimetre margin rounds that out to 40 x 20 mm.
    QCOMPARE(win.getSelectedBround(), QRectF(0, 0, 4000, 2000));

    const QImage image = win.selectedItemsToImg(120, 120, true, false).toImage();
    QCOMPARE(image.size(), QSize(120, 120));
    // Drawn into (2, 31, 116, 58): 2.9 px per mm, the frames start 0.5 mm inside.
    const QRect ink = inkBounds(image);
    // The left edge is expected at 2 + 0.5 * 2.9 = 3.45 and the right one at 2 + 39.5 * 2.9 =
    // 116.55.
    QVERIFY2(qAbs(ink.left() - 3.45) <= 1.5 && qAbs(ink.right() - 116.5) <= 1.5,
             qPrintable(QStringLiteral("%1..%2").arg(ink.left()).arg(ink.right())));
    QVERIFY2(qAbs(ink.top() - 32.45) <= 1.5 && qAbs(ink.bottom() - 87.5) <= 1.5,
             qPrintable(QStringLiteral("%1..%2").arg(ink.top()).arg(ink.bottom())));
    // These rows lie above pixel 31 or from 89 on, in the bars beside the viewport. Column 60 runs
    // through the middle, where the two bands overlap, so drawing that spilled over would show
    // here.
    for (int y : {0, 20, 99, 119})
        QCOMPARE(image.pixel(60, y), qRgb(255, 255, 255));

    // Layer 0 lies on top in pictures as on the page. The bands overlap round (20, 10) mm.
    for (CSealBase* top : {red, blue}) {
        win.getView()->setItemLayer(top, 0);
        // The inside is 2000 x 1000 px for 40 x 20 mm, 50 px per mm. Pixel (1000, 500) of it is
        // the point (20, 10) mm, within the overlap, so its colour tells which seal was drawn
        // last.
        const QImage big = win.selectedItemsToImg(2004, 1004, false, false).toImage();
        QCOMPARE(big.pixelColor(2 + 1000, 2 + 500), top->color);
    }
}

void TestPrinting::imagesShowWhatAPlainPictureOfTheSealsShows_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::newRow("on white") << false;
    QTest::newRow("paper transparent") << true;
}

void TestPrinting::imagesShowWhatAPlainPictureOfTheSealsShows()
{
    // The images are drawn on a premultiplied surface and handed on as ARGB32: pixel for pixel
    // what drawing the same seals straight onto a white ARGB32 picture gives.
    QFETCH(bool, transparent);
    CMyMdiSubWindow win;
    auto* company = dynamic_cast<CSealBase*>(createSeal(SEAL_YUANG));
    company->SetCenterPt(QPointF(30, 30));
    company->SetHasIcon(true);
    company->SetStarIcon(true);
    auto* yin = dynamic_cast<CSealBase*>(createSeal(SEAL_SIZIF));
    yin->SetCenterPt(QPointF(55, 35));
    yin->SetYangSeal(false);
    // Turning the seal gives it slanted edges with many partly covered pixels, where a difference
    // in blending between the two surfaces would show.
    yin->rotation = 20;
    addSelected(win, {company, yin});

    // The reference picture. The canvas comes by value, so the caller's image is untouched, and
    // the viewport is the one the geometry functions give for the form under test.
    auto plain = [&](QImage canvas, const QRect& viewport) {
        const QRectF b = win.getSelectedBround();
        canvas.fill(QColor(255, 255, 255));
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setViewport(viewport);
        // The window is the selection's bound in page units. The painter stretches it onto the
        // viewport, so the seals draw at their page coordinates.
        p.setWindow(int(b.x()), int(b.y()), int(b.width()), int(b.height()));
        const QList<QGraphicsItem*> layers = win.getSelectedItems();
        // The list starts with layer 0, which must be painted last to lie on top, hence the walk
        // from the back.
        for (auto it = layers.crbegin(); it != layers.crend(); ++it)
            static_cast<CSealBase*>(*it)->DrawObject(&p);
        // The painter must let go of the canvas before the near-white rule changes it and it is
        // returned.
        p.end();
        if (transparent)
            applyNearWhiteTransparency(canvas);
        return canvas;
    };

    const QImage image = win.selectedItemsToImg(300, true, transparent);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    const QRectF b = win.getSelectedBround();
    QCOMPARE(image, plain(QImage(image.size(), QImage::Format_ARGB32), resolutionImageViewport(b, 300)));

    // A pixmap keeps its pixels premultiplied: a transparent pixel's colour is gone from both.
    const QImage fitted = win.selectedItemsToImg(200, 150, true, transparent).toImage();
    const QImage expected = plain(QImage(200, 150, QImage::Format_ARGB32), fittedImageViewport(b, 200, 150));
    QCOMPARE(fitted.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestPrinting::imageLimits()
{
    CMyMdiSubWindow win;
    // Nothing selected: a 4 x 4 white picture, or no pixmap at all.
    const QImage empty = win.selectedItemsToImg(600, true, false);
    QCOMPARE(empty.size(), QSize(4, 4));
    QCOMPARE(empty.pixel(1, 1), qRgb(255, 255, 255));
    QCOMPARE(qAlpha(win.selectedItemsToImg(600, true, true).pixel(1, 1)), 0);
    // The two forms differ here: the fitted one returns a null pixmap, the resolution one a
    // picture of the bare border.
    QVERIFY(win.selectedItemsToImg(120, 120, true, false).isNull());

    // A selection without area (an empty group): the plain white picture of the size asked.
    auto* group = new CZhuHeSeal;
    addSelected(win, {group});
    QCOMPARE(win.getSelectedBround(), QRectF(0, 0, 0, 0));
    const QImage white = win.selectedItemsToImg(120, 90, true, false).toImage();
    QCOMPARE(white.size(), QSize(120, 90));
    QVERIFY(inkBounds(white).isNull());
    QCOMPARE(white.pixel(60, 45), qRgb(255, 255, 255));

    // A resolution or size that cannot be allocated gives a null picture, not a crash.
    group->setSelected(false);
    addSelected(win, {ring(QPointF(50, 50), Qt::red)});
    // With its margins the ring is 43 mm wide, which at this resolution is about 16.9 million
    // pixels a side: each side fits an int, the picture does not fit in memory.
    QVERIFY(win.selectedItemsToImg(10000000, true, false).isNull());
    // Here a side alone would be about 3.4 thousand million pixels, beyond the range of int.
    QVERIFY(win.selectedItemsToImg(2000000000, true, false).isNull());
    QVERIFY(win.selectedItemsToImg(100000, 100000, true, false).isNull());
    QVERIFY(win.selectedItemsToImg(-5, 120, true, false).isNull());
}

void TestPrinting::embossedSealFirstGivesItsPicture()
{
    CMyMdiSubWindow win;
    CSealBase* seal = ring(QPointF(50, 50), Qt::red);
    seal->bEmboss = true;
    // A size unlike the 120 x 120 asked for, so the result shows that the seal's own picture came
    // back unscaled.
    QImage picture(33, 17, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30));
    seal->sealIcon.image = picture;
    addSelected(win, {seal});
    QCOMPARE(win.selectedItemsToImg(120, 120, true, false).size(), QSize(33, 17));

    // Behind a group (at layer 0, so first in layer order) the seal is drawn like any other.
    auto* group = new CZhuHeSeal;
    group->addToGroup({ring(QPointF(100, 50), Qt::blue)});
    addSelected(win, {group});
    // Makes sure of the layer order the next check depends on: the embossed seal is still
    // selected, just no longer first.
    QCOMPARE(win.getSelectedItems().first(), group);
    QCOMPARE(win.selectedItemsToImg(120, 120, true, false).size(), QSize(120, 120));
}

void TestPrinting::pageIsPrintedAtTrueSize_data()
{
    QTest::addColumn<int>("kind");  // 0: the ring test seal
    QTest::addColumn<int>("resolution");
    QTest::newRow("ring seal, 1200 dpi") << 0 << 1200;
    QTest::newRow("ring seal, 300 dpi") << 0 << 300;
    QTest::newRow("round company seal, 1200 dpi") << int(SEAL_YUANG) << 1200;
}

void TestPrinting::pageIsPrintedAtTrueSize()
{
    QFETCH(int, kind);
    QFETCH(int, resolution);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setResolution(resolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Margins in whole points: Qt's PDF writer places the printable area on the point grid.
    printer.setPageMargins(QMarginsF(34, 23, 34, 23), QPageLayout::Point);
    // The printable area in millimetres, starting at the margins: 34 pt is 11.99 mm and 23 pt is
    // 8.11 mm. It gives both the size of the document's page and the offset of all expected
    // positions.
    const QRectF printable = printer.pageRect(QPrinter::Millimeter);

    CMyMdiSubWindow win;
    // The document's page is made exactly as large as the printable area, in hundredths of a
    // millimetre, so one millimetre in the document should be one on paper.
    win.setPageSize(printable.size() * 100);
    CSealBase* seal = kind ? dynamic_cast<CSealBase*>(createSeal(kind)) : ring(QPointF(0, 0), Qt::red);
    QVERIFY(seal);
    seal->SetColor(QColor(255, 0, 0));
    seal->SetCenterPt(QPointF(60, 50));
    auto* group = new CZhuHeSeal;
    // Members keep page coordinates inside the group, so the expected centres below are the same
    // numbers.
    group->addToGroup({ring(QPointF(60, 150), QColor(0, 0, 255), 30, 20), ring(QPointF(130, 200), QColor(0, 128, 0))});
    QList<QGraphicsItem*> items{seal, group};
    win.getView()->addSealItems(items);  // the group ends at layer 0

    win.print(&printer);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const PdfPage page(file.readAll());
    // A4 is 297 mm high, which is 841.9 pt. A height that was not found stays 0 and fails here,
    // before any flipped position is used.
    QVERIFY(qAbs(page.heightPt - 842) < 1);
    QVERIFY(!page.inks.isEmpty());

    struct Expect
    {
        QColor colour;
        QPointF centre;  // mm on the document's page
        QSizeF size;     // mm
    };
    const QList<Expect> expected = {
        {QColor(255, 0, 0), QPointF(60, 50), QSizeF(42, 42)},
        {QColor(0, 0, 255), QPointF(60, 150), QSizeF(30, 20)},
        {QColor(0, 128, 0), QPointF(130, 200), QSizeF(42, 42)},
    };
    for (const Expect& e : expected) {
        const QRectF ink = inkOf(page.inks, e.colour);
        const QString where = QStringLiteral("%1: %2 x %3 mm at (%4, %5)")
                                  .arg(e.colour.name())
                                  .arg(ink.width())
                                  .arg(ink.height())
                                  .arg(ink.center().x())
                                  .arg(ink.center().y());
        QVERIFY2(qAbs(ink.width() - e.size.width()) <= 0.1, qPrintable(where));
        QVERIFY2(qAbs(ink.height() - e.size.height()) <= 0.1, qPrintable(where));
        // The page's origin is the corner of the printable area.
        QVERIFY2(qAbs(ink.center().x() - (printable.left() + e.centre.x())) <= 0.1, qPrintable(where));
        // The red seal, for example, should lie at 11.99 + 60 = 71.99 mm from the paper's left
        // edge and 8.11 + 50 = 58.11 mm from its top.
        QVERIFY2(qAbs(ink.center().y() - (printable.top() + e.centre.y())) <= 0.1, qPrintable(where));
    }
    // Layer 0, the group, is printed last so that it lies on top, as on the screen.
    QVERIFY(lastInkOf(page.inks, QColor(255, 0, 0)) < firstInkOf(page.inks, QColor(0, 0, 255)));
}

void TestPrinting::printJobCarriesTheDocumentsName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("new document") << "文件1.kvz" << "文件1.kvz";
    // The folder is dropped from the job's name, and the space in the path must not disturb that.
    QTest::newRow("saved document") << "/home/user/My Seals/公司印章.kvz" << "公司印章.kvz";
}

void TestPrinting::printJobCarriesTheDocumentsName()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    CMyMdiSubWindow win;
    // The title is set by hand, without saving anything, because print takes the job's name from
    // it.
    win.setWindowTitle(title);
    QList<QGraphicsItem*> items{ring(QPointF(50, 50), Qt::red)};
    win.getView()->addSealItems(items);

    win.print(&printer);
    // print writes the name into the caller's printer, where it can still be read afterwards.
    QCOMPARE(printer.docName(), name);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The PDF's title, as Qt writes it: UTF-16 big-endian after a byte-order mark, with the
    // bytes that mean something in a PDF string escaped.
    QByteArray utf16("\xFE\xFF");
    for (const QChar c : name) {
        for (const char byte : {char(c.unicode() >> 8), char(c.unicode() & 0xFF)}) {
            // Escaping goes by byte, not by character. U+5C0F has the high byte 5C, a backslash,
            // and is written 5C 5C 0F.
            if (byte == '(' || byte == ')' || byte == '\\')
                utf16 += '\\';
            utf16 += byte;
        }
    }
    const QByteArray content = file.readAll();
    const int at = content.indexOf("/Title (");
    QVERIFY(at >= 0);
    // The 8 skips "/Title (". On a mismatch the message shows the bytes in hex, since UTF-16 would
    // not be readable in the log.
    QVERIFY2(content.mid(at + 8, utf16.size()) == utf16, content.mid(at, 40).toHex().constData());
}

SEAL_TEST_MAIN(TestPrinting)
#include "tst_printing.moc"
