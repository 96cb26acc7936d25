// The element value classes: constructors, what each assignment copies and keeps, the icon's
// setters and caches, and the byte layout of every record.

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "model/CBianMa.h"
#include "model/CChenLine.h"
#include "model/CIcon.h"
#include "model/CKuang.h"
#include "model/CWenLine.h"
#include "model/CWenZi.h"
#include "model/CWenZiPt.h"
#include "model/CZhuanLun.h"
#include "model/SealPlatform.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SealTestMain.h"
#include "tests/support/StreamBytes.h"

using IconEdit = std::function<void(CIcon&)>;
// Makes the std::function type storable in a QVariant, which is what addColumn and QFETCH need in
// order to pass an edit through a data table. The macro specialises a template, so it has to stay
// outside the unnamed namespace.
Q_DECLARE_METATYPE(IconEdit)

namespace {
// Builds a 24 × 16 white picture with a black block covering x 4 to 13 and y 4 to 11. Tests that
// check recolouring sample a pixel inside that block, so moving it means moving their coordinates
// too.
QImage picture()
{
    // A QImage constructed by size has undefined pixels; without the fill, two pictures from this
    // function would not compare equal.
    QImage img(24, 16, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(4, 4, 10, 8, Qt::black);
    return img;
}

// A path no generator makes: replaced means the icon's texture lines were generated again.
QPainterPath markerPath()
{
    // Lies far outside any icon's area, so a test can tell kept lines from regenerated ones by
    // comparing paths, even when the regenerated path is empty.
    QPainterPath path;
    path.addRect(-12345, -12345, 1, 1);
    return path;
}

// Gives the nine doubles nine different values, base + 1 to base + 9, numbered in the order the
// record stores them. With base 30 the point becomes (32, 33). A swapped or skipped member
// therefore shows up as a wrong number.
void fillWenZiPt(CWenZiPt& p, double base)
{
    p.dJiao = base + 1;
    p.pt = QPointF(base + 2, base + 3);
    p.offset = QPointF(base + 4, base + 5);
    p.dZiJiao = base + 6;
    p.dJiaCu = base + 7;
    p.dZiWidth = base + 8;
    p.dZiHeight = base + 9;
}

// Provides a text in western style whose last character needs two UTF-16 units, so string handling
// is exercised beyond the basic plane. Several values differ from those of CWenZi::standard(), the
// usual assignment and reading target, so a field left uncopied is visible.
CWenZi sampleText()
{
    return CWenZi("楷体", "印章𠀀", 31, 32, 5.5, 6.5, 1.25, -2.5, 2, 200, 35, false, true, true, true, true, false,
                  true, false, 12.5, STR_ENG);
}

// Spells out the text record by hand, in stored order and independently of the class's own writer.
// It stops at the placement flag; a caller whose text has valid placements must append the count
// and the placements itself.
void expectWenZiFields(QDataStream& s, const CWenZi& t, bool withStyle)
{
    if (withStyle)
        s << qint32(t.strStyle);
    // The sequence of insertions is the file format, so it must not be sorted or grouped. The
    // qint32 casts fix the integers at four bytes, while each bool takes one byte and each double
    // eight.
    s << t.bHengXiang << t.bHuanPai << t.bArtAtTop << t.bLeftToRight << t.dYoffset << t.dHeight << t.font
      << t.dXoffset << t.dWidth << t.dZiHeight << t.dZiWidth << qint32(t.iPenWidth) << t.dAngle
      << qint32(t.iRowNum) << t.text << t.bHollow << t.bXieTi << t.bXiPenWidth << t.bZongXiang << t.dWenZiJiao
      << t.bPtArrValid;
}
}  // namespace

// QtTest runs the private slots in declared order and calls a slot ending in _data first to fill
// the table for its namesake. The class has no data members, so each test builds its own objects
// and none depends on an earlier one.
class TestElements : public QObject
{
    Q_OBJECT

private slots:
    void constructorsPlaceTheirArguments();
    void textLengthCountsUtf16Units();
    void frameCopyAndAssignmentKeepTextureSettings();
    void wenLineAssignment_data();
    void wenLineAssignment();
    void iconAssignment_data();
    void iconAssignment();
    void iconAssignmentKeepsColourTakesPicture();
    void assignmentCopiesEveryField_data();
    void assignmentCopiesEveryField();
    void iconSetters_data();
    void iconSetters();
    void iconLoadsPictureByContent();
    void recordLayout_data();
    void recordLayout();
    void chenLineRecordIsSixteenBytes();
    void recordsRoundTrip();
    void frameReaderKeepsUnknownShape_data();
    void frameReaderKeepsUnknownShape();
    void readersClearTextureLineFlag();
    void iconReaderRegeneratesLinesAndColoursPicture();
    void wenZiVersions_data();
    void wenZiVersions();
    void wenZiPlacementsRestoredWithoutLayout();
};

// Checks that each constructor argument reaches the right member, and pins the defaults that later
// tests use as their starting point. Adjacent arguments mostly share a type, so the compiler would
// accept a swap without a word.
void TestElements::constructorsPlaceTheirArguments()
{
    // Height comes before width, which is easy to reverse: 20 is the height and 15 the width.
    const CKuang k(20, 15, 1, KUANG_RECT, 0);
    QCOMPARE(k.dHeight, 20.0);
    QCOMPARE(k.dWidth, 15.0);
    QCOMPARE(k.dLineWidth, 1.0);
    QCOMPARE(k.kuangType, KUANG_RECT);

    const CWenLine l;
    QCOMPARE(l.dLineWidth, 0.0);
    QCOMPARE(l.iLineNum, 0);
    QVERIFY(!l.bZhiXian && l.bPoWai && l.bPoNei && l.bRandom && !l.bCreated && l.path.isEmpty());

    // Braces are needed here. With parentheses, CIcon icon(QString()) would declare a function
    // instead of constructing an icon with an empty path.
    const CIcon icon{QString()};
    QVERIFY(icon.bShow && !icon.bStar && !icon.bAntiColor && icon.bWhiteToTrans && icon.bColorFromPen);
    QCOMPARE(icon.dWidth, 5.0);
    QCOMPARE(icon.dHeight, 5.0);
    QCOMPARE(icon.dLineWidth, 0.0);
    QCOMPARE(icon.color, QColor(255, 0, 0));
    QCOMPARE(icon.dWenXianWidth, 0.08);
    QCOMPARE(icon.iWenXianNum, 0);
    QVERIFY(!icon.bWenXianZhiXian);
    QVERIFY(icon.image.isNull() && icon.tmpImage.isNull());

    const CWenZiPt pt;
    // Nine doubles of eight bytes make 72. Comparing raw bytes requires every member to be
    // positive zero, so a member left uninitialised would fail here.
    QCOMPARE(recordBytes(pt), QByteArray(72, '\0'));

    const CZhuanLun z(1, 2, 3, 4, 5, 6, true, false);
    QCOMPARE(QList<double>({z.dLineWidth, z.dWidth, z.dHeight, z.dJianJu, z.dXoffset, z.dYoffset}),
             QList<double>({1, 2, 3, 4, 5, 6}));
    QVERIFY(z.bCenterLine && !z.bToKuang);

    // Neighbouring flags get opposite values, so exchanging two adjacent arguments changes a
    // checked result.
    const CBianMa b("f", "t", 1, 2, 3, 4, 5, 6, true, false, true, false);
    QCOMPARE(b.font, QStringLiteral("f"));
    QCOMPARE(b.text, QStringLiteral("t"));
    QCOMPARE(QList<double>({b.dZiWidth, b.dZiHeight, b.dLong, b.dOffset, b.dAngle}), QList<double>({1, 2, 3, 4, 5}));
    QCOMPARE(b.iPenWidth, 6);
    QVERIFY(b.bAtKuang && !b.bAtShangBu && b.bXieTi && !b.bHollow);

    // The text's arguments are not in field order; one distinct value per position.
    const CWenZi t("f", "t", 3, 4, 5, 6, 7, 8, 9, 10, 11, true, false, true, false, true, false, true, false, 20,
                   STR_ENG);
    // The values jump from 8 to 10 and then to 20 because positions nine and eleven, the row count
    // and the pen width, are integers and are compared separately below.
    QCOMPARE(QList<double>({t.dWidth, t.dHeight, t.dZiWidth, t.dZiHeight, t.dXoffset, t.dYoffset, t.dAngle,
                            t.dWenZiJiao}),
             QList<double>({3, 4, 5, 6, 7, 8, 10, 20}));
    QCOMPARE(t.iRowNum, 9);
    QCOMPARE(t.iPenWidth, 11);
    QVERIFY(t.bHengXiang);      // 12th
    QVERIFY(!t.bLeftToRight);   // 13th
    QVERIFY(t.bHuanPai);        // 14th
    QVERIFY(!t.bArtAtTop);      // 15th
    QVERIFY(t.bHollow);         // 16th
    QVERIFY(!t.bXieTi);         // 17th
    QVERIFY(t.bXiPenWidth);     // 18th
    QVERIFY(!t.bZongXiang);     // 19th
    QCOMPARE(t.strStyle, STR_ENG);
    // Construction computes no placements: the list starts empty and its flag says that it must
    // not be used.
    QVERIFY(!t.bPtArrValid);
    QVERIFY(t.wenZiPtArr.isEmpty());

    const CWenZi st = CWenZi::standard();
    QCOMPARE(st.font, QStringLiteral("宋体"));
    QVERIFY(st.text.isEmpty());
    QCOMPARE(st.dWidth, 20.0);
    QCOMPARE(st.dZiHeight, 4.3);
    QCOMPARE(st.dAngle, 235.0);
    QVERIFY(st.bHengXiang && !st.bLeftToRight && !st.bZongXiang);
    QCOMPARE(st.strStyle, STR_CHN);
}

// Length and index count UTF-16 units, not visible characters. The two characters here give 1 + 2
// = 3 units, so code looping over GetLength() meets the second character in two halves.
void TestElements::textLengthCountsUtf16Units()
{
    CWenZi t = CWenZi::standard();
    t.text = QStringLiteral("印𠀀");  // the second character lies outside the basic plane
    QCOMPARE(t.GetLength(), 3);
    QCOMPARE(t.GetAt(0), QStringLiteral("印"));
    // Index 1 is the first half of a surrogate pair, and it comes back as a string of one unit,
    // not as the complete character.
    QCOMPARE(t.GetAt(1).size(), 1);
    // Both ends are guarded: one below the first index and one past the last return an empty
    // string.
    QVERIFY(t.GetAt(-1).isEmpty());
    QVERIFY(t.GetAt(t.GetLength()).isEmpty());
}

// Copy construction and assignment treat the texture settings differently. A copy starts with
// default settings, while an assigned frame keeps its own; the outline measurements come from the
// source in both cases.
void TestElements::frameCopyAndAssignmentKeepTextureSettings()
{
    CKuang src(11, 22, 1.5, KUANG_YUAN_RECT, 2);
    src.wenLine.iLineNum = 9;
    src.wenLine.dLineWidth = 0.7;
    src.wenLine.bCreated = true;

    const CKuang copy(src);
    QCOMPARE(copy.dHeight, 11.0);
    QCOMPARE(copy.dWidth, 22.0);
    QCOMPARE(copy.dLineWidth, 1.5);
    QCOMPARE(copy.kuangType, KUANG_YUAN_RECT);
    QCOMPARE(copy.dQieJiao, 2.0);
    // The source had nine lines, yet the copy's record equals that of a default CWenLine. Code
    // that wants the settings as well has to transfer them separately.
    QCOMPARE(recordBytes(copy.wenLine), recordBytes(CWenLine()));

    CKuang dst(1, 1, 1, KUANG_RECT, 0);
    dst.wenLine.iLineNum = 3;
    dst.wenLine.bCreated = true;
    dst = src;
    QCOMPARE(dst.dWidth, 22.0);
    QCOMPARE(dst.kuangType, KUANG_YUAN_RECT);
    // The target keeps its own count of 3 instead of taking 9, but its created flag is cleared,
    // since the old lines were made for a different outline.
    QCOMPARE(dst.wenLine.iLineNum, 3);
    QVERIFY(!dst.wenLine.bCreated);
}

// The field number selects the one extra setting that the test changes in the source. Row 0
// reaches the default case, leaving the line width as the only difference.
void TestElements::wenLineAssignment_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("keepsLines");
    QTest::newRow("width only") << 0 << true;
    QTest::newRow("count") << 1 << false;
    QTest::newRow("straight") << 2 << false;
    QTest::newRow("outer break") << 3 << false;
    QTest::newRow("inner break") << 4 << false;
    QTest::newRow("random") << 5 << false;
}

// The source's width always differs from the target's, so each row shows whether its further
// change invalidates the lines. A new width alone keeps them, as it affects how they are stroked
// and not where they run.
void TestElements::wenLineAssignment()
{
    QFETCH(int, field);
    QFETCH(bool, keepsLines);
    CWenLine dst;
    dst.path = markerPath();
    dst.bCreated = true;
    CWenLine src;
    src.dLineWidth = 0.5;
    switch (field) {
    case 1: src.iLineNum = 4; break;
    case 2: src.bZhiXian = true; break;
    case 3: src.bPoWai = false; break;
    case 4: src.bPoNei = false; break;
    case 5: src.bRandom = false; break;
    default: break;
    }
    dst = src;
    QCOMPARE(dst.bCreated, keepsLines);
    // The bytes agree although the paths differ, and in the width-only row the created flags
    // differ too. Neither is therefore part of the record, which holds just the six settings.
    QCOMPARE(recordBytes(dst), recordBytes(src));
    QCOMPARE(dst.path, markerPath());  // the lines themselves are never copied
}

// The rows split the icon's settings into those that shape its texture lines, namely size, count
// and straightness, and those that can change without a new path.
void TestElements::iconAssignment_data()
{
    QTest::addColumn<IconEdit>("change");
    QTest::addColumn<bool>("regenerates");
    QTest::newRow("same settings") << IconEdit([](CIcon&) {}) << false;
    // The difference of 1e-10 vanishes when 5.0000000001 is cast to float, because neighbouring
    // floats near 5 lie roughly 5e-7 apart. Both widths count as equal and the lines stay.
    QTest::newRow("width beyond single precision") << IconEdit([](CIcon& o) { o.dWidth = 5.0000000001; }) << false;
    QTest::newRow("offsets and outline") << IconEdit([](CIcon& o) {
        o.dXoffset = 3;
        o.dLineWidth = 0.4;
    }) << false;
    QTest::newRow("width") << IconEdit([](CIcon& o) { o.dWidth = 6; }) << true;
    QTest::newRow("height") << IconEdit([](CIcon& o) { o.dHeight = 7; }) << true;
    QTest::newRow("count") << IconEdit([](CIcon& o) { o.iWenXianNum = 3; }) << true;
    QTest::newRow("straightness") << IconEdit([](CIcon& o) { o.bWenXianZhiXian = true; }) << true;
}

void TestElements::iconAssignment()
{
    QFETCH(IconEdit, change);
    QFETCH(bool, regenerates);
    CIcon src{QString()};
    change(src);
    CIcon dst{QString()};
    // The marker goes in before the assignment, so its disappearance can only mean that the
    // assignment generated a new path.
    dst.wenXianPath = markerPath();
    dst = src;
    QCOMPARE(dst.wenXianPath != markerPath(), regenerates);
    QCOMPARE(dst.dXoffset, src.dXoffset);
    QCOMPARE(dst.dLineWidth, src.dLineWidth);
    QCOMPARE(dst.iWenXianNum, src.iWenXianNum);
    QCOMPARE(dst.bWenXianZhiXian, src.bWenXianZhiXian);
    // Compared as floats because in the near-equal row the target rightly keeps 5.0 while the
    // source holds 5.0000000001.
    QCOMPARE(float(dst.dWidth), float(src.dWidth));
    QCOMPARE(dst.dHeight, src.dHeight);
    // The double comparison can still tell the two widths apart: QCOMPARE allows a relative
    // difference of about 1e-12, and here it is 2e-11.
    if (!regenerates)
        QCOMPARE(dst.dWidth, 5.0);  // equal at single precision: the own value stays
}

// Assignment takes over the picture, the display flags and the line width, but colour and
// inversion stay with the target. An icon handed to a differently coloured seal thus keeps that
// seal's ink.
void TestElements::iconAssignmentKeepsColourTakesPicture()
{
    CIcon src{QString()};
    src.bShow = false;
    src.bStar = true;
    src.dYoffset = -2;
    src.bColorFromPen = false;
    src.bWhiteToTrans = false;
    src.dWenXianWidth = 0.3;
    src.image = picture();
    src.setColor(Qt::blue);
    src.setAntiColor(true);

    // The target starts with its own colour and with a coloured copy of another picture. After the
    // assignment that copy must be gone, or the icon would go on showing the previous picture.
    CIcon dst{QString()};
    dst.setColor(Qt::green);
    dst.image = QImage(2, 2, QImage::Format_ARGB32);
    dst.tmpImage = QImage(2, 2, QImage::Format_ARGB32);
    dst = src;
    QVERIFY(!dst.bShow && dst.bStar && !dst.bColorFromPen && !dst.bWhiteToTrans);
    QCOMPARE(dst.dYoffset, -2.0);
    QCOMPARE(dst.dWenXianWidth, 0.3);
    QCOMPARE(dst.image, src.image);
    QVERIFY(dst.tmpImage.isNull());
    QCOMPARE(dst.color, QColor(Qt::green));
    QVERIFY(!dst.bAntiColor);
}

// Each block assigns one class and stores the serialized source and target, which lets a single
// test body compare unrelated types. Only what the record contains is checked this way; the frame,
// icon and texture-line classes keep some state of their own and have separate tests.
void TestElements::assignmentCopiesEveryField_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("assigned");

    {
        const CChenLine src(0.3, 0.9);
        CChenLine dst(0, 0);
        dst = src;
        QTest::newRow("CChenLine") << recordBytes(src) << recordBytes(dst);
    }
    {
        const CZhuanLun src(0.4, 18, 7, 1, 2, -3, true, true);
        CZhuanLun dst(0, 0, 0, 0, 0, 0, false, false);
        dst = src;
        QTest::newRow("CZhuanLun") << recordBytes(src) << recordBytes(dst);
    }
    {
        const CBianMa src("黑体", "330100", 1.5, 2, 28, 0.4, 120, 20, true, true, true, true);
        CBianMa dst(QString(), QString(), 0, 0, 0, 0, 0, 0, false, false, false, false);
        dst = src;
        QTest::newRow("CBianMa") << recordBytes(src) << recordBytes(dst);
    }
    {
        CWenZiPt src;
        fillWenZiPt(src, 10);
        CWenZiPt dst;
        dst = src;
        const CWenZiPt copy(src);
        QTest::newRow("CWenZiPt") << recordBytes(src) << recordBytes(dst);
        QTest::newRow("CWenZiPt copy") << recordBytes(src) << recordBytes(copy);
    }
    {
        CWenZi src = sampleText();
        // Only the last of the three placements is filled. The other two stay zero, so the check
        // covers the list's length and the position of the entry as well as its values.
        src.wenZiPtArr.resize(3);
        fillWenZiPt(src.wenZiPtArr[2], 50);
        // Without this flag the record ends before the placement list, and the comparison would
        // pass even if the list had not been copied.
        src.bPtArrValid = true;
        CWenZi dst = CWenZi::standard();
        dst = src;
        QTest::newRow("CWenZi") << recordBytes(src) << recordBytes(dst);
    }
}

void TestElements::assignmentCopiesEveryField()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, assigned);
    QCOMPARE(assigned, source);
}

// The two flags name independent caches: the coloured copy of the picture and the generated
// texture lines. A setter given the value already held leaves both alone, apart from the texture
// setters, which do not all compare first.
void TestElements::iconSetters_data()
{
    QTest::addColumn<IconEdit>("edit");
    QTest::addColumn<bool>("dropsColouredCopy");
    QTest::addColumn<bool>("regenerates");

    QTest::newRow("setColor same") << IconEdit([](CIcon& i) { i.setColor(QColor(255, 0, 0)); }) << false << false;
    QTest::newRow("setColor other") << IconEdit([](CIcon& i) { i.setColor(Qt::blue); }) << true << false;
    QTest::newRow("setAntiColor same") << IconEdit([](CIcon& i) { i.setAntiColor(false); }) << false << false;
    QTest::newRow("setAntiColor other") << IconEdit([](CIcon& i) { i.setAntiColor(true); }) << true << false;
    QTest::newRow("setColorFromPen same") << IconEdit([](CIcon& i) { i.setColorFromPen(true); }) << false << false;
    QTest::newRow("setColorFromPen other") << IconEdit([](CIcon& i) { i.setColorFromPen(false); }) << true
                                           << false;
    // 0.08 is the constructor's value, yet the coloured copy is dropped, so this setter acts even
    // without a change. The path survives because the width does not move the lines.
    QTest::newRow("setWenXianWidth") << IconEdit([](CIcon& i) { i.setWenXianWidth(0.08); }) << true << false;
    QTest::newRow("setWenXianNum") << IconEdit([](CIcon& i) { i.setWenXianNum(4); }) << true << true;
    QTest::newRow("setWenXianZhiXian") << IconEdit([](CIcon& i) { i.setWenXianZhiXian(true); }) << true << true;
    // Resizing needs new lines, but the coloured copy depends on the picture and ink and not on
    // the size, so it is kept.
    QTest::newRow("SetSize") << IconEdit([](CIcon& i) { i.SetSize(8, 9); }) << false << true;
    QTest::newRow("LoadIconBmp empty path") << IconEdit([](CIcon& i) { i.LoadIconBmp(QString()); }) << false
                                            << false;
    // Clear removes the picture together with its coloured copy and leaves the texture lines as
    // they are.
    QTest::newRow("Clear") << IconEdit([](CIcon& i) { i.Clear(); }) << true << false;
    QTest::newRow("clearTmpImg") << IconEdit([](CIcon& i) { i.clearTmpImg(); }) << true << false;
}

void TestElements::iconSetters()
{
    QFETCH(IconEdit, edit);
    QFETCH(bool, dropsColouredCopy);
    QFETCH(bool, regenerates);
    CIcon icon{QString()};
    icon.image = picture();
    // Fills the cache first. Without a coloured copy in place, a setter that fails to drop it
    // could not be told from one that does.
    icon.getImage(nullptr);
    QVERIFY(!icon.tmpImage.isNull());
    icon.wenXianPath = markerPath();
    const QImage before = icon.image;
    edit(icon);
    QCOMPARE(icon.tmpImage.isNull(), dropsColouredCopy);
    QCOMPARE(icon.wenXianPath != markerPath(), regenerates);
    // The tag is a char pointer; wrapping the other side in a QByteArray compares the text and not
    // the addresses.
    if (QTest::currentDataTag() == QByteArray("Clear"))
        QVERIFY(icon.image.isNull());
    else
        QCOMPARE(icon.image, before);
    // getImage makes the coloured copy on demand and hands out the icon's own.
    QCOMPARE(icon.getImage(nullptr), &icon.tmpImage);
    // After Clear there is nothing to colour, so both images are null; in the other rows the copy
    // has been made again from the untouched picture.
    QCOMPARE(icon.tmpImage.isNull(), icon.image.isNull());
}

void TestElements::iconLoadsPictureByContent()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The built-in icons are other formats stored under ".gif" names.
    const QString path = dir.filePath(QStringLiteral("3000.gif"));
    // The format is given explicitly because save() would otherwise derive it from the suffix, and
    // Qt has no GIF writer. The result is a PNG under a misleading name, which the icon must
    // recognise by content.
    QVERIFY(picture().save(path, "PNG"));
    CIcon icon(path);
    QCOMPARE(icon.image.size(), QSize(24, 16));

    CIcon other{QString()};
    other.tmpImage = QImage(2, 2, QImage::Format_ARGB32);
    other.LoadIconBmp(path);
    QCOMPARE(other.image.size(), QSize(24, 16));
    // Loading replaces the picture, so a coloured copy made from the previous one must not survive
    // it.
    QVERIFY(other.tmpImage.isNull());
    // A picture that cannot be read keeps the one the icon had, and the user hears why.
    ScriptedDialogs dialogs;
    const QString missing = dir.filePath(QStringLiteral("missing.gif"));
    QVERIFY(!other.LoadIconBmp(missing));
    QCOMPARE(other.image.size(), QSize(24, 16));
    // Exactly one message is expected for one failed load, and its text begins with the full path
    // that was asked for.
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, missing + QStringLiteral("文件打开出错！"));
}

// Each row sets the bytes produced by a class against bytes assembled from literals. Changing a
// field's order, width or type in a writer fails here, while a round trip would miss it if the
// reader changed in step.
void TestElements::recordLayout_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("expected");

    {
        CKuang k(11, 22, 1.5, KUANG_SANJIAO, 3.25);
        k.wenLine.dLineWidth = 0.4;
        k.wenLine.iLineNum = 6;
        k.wenLine.bZhiXian = true;
        k.wenLine.bPoWai = false;
        k.wenLine.bRandom = false;
        QTest::newRow("CKuang") << recordBytes(k) << streamBytes([](QDataStream& s) {
            // The frame's record opens with its texture-line record of 16 bytes: a double, a
            // 32-bit count and four one-byte flags.
            s << 0.4 << qint32(6) << true << false << true << false;  // texture-line settings
            s << 11.0 << 1.5 << 22.0 << qint32(5) << 3.25;           // height, line, width, shape, corner
        });
    }
    {
        // The stored order has little to do with the constructor's: the two flags lead, with the
        // last argument first, followed by vertical offset, height, gap, line width, horizontal
        // offset and width.
        const CZhuanLun z(0.5, 18, 7, 1, 2, -3, true, false);
        QTest::newRow("CZhuanLun") << recordBytes(z) << streamBytes([](QDataStream& s) {
            s << false << true << -3.0 << 7.0 << 1.0 << 0.5 << 2.0 << 18.0;
        });
    }
    {
        const CBianMa b("黑体", "123", 1.5, 2, 28, 0.4, 120, 20, true, false, true, false);
        QTest::newRow("CBianMa") << recordBytes(b) << streamBytes([](QDataStream& s) {
            s << true << false << 28.0 << 2.0 << 1.5 << qint32(20) << 120.0 << QStringLiteral("123")
              << QStringLiteral("黑体") << false << true << 0.4;
        });
    }
    {
        CWenZiPt p;
        fillWenZiPt(p, 0);
        QTest::newRow("CWenZiPt") << recordBytes(p) << streamBytes([](QDataStream& s) {
            s << 1.0 << 2.0 << 3.0 << 4.0 << 5.0 << 6.0 << 7.0 << 8.0 << 9.0;
        });
    }
    {
        CIcon icon{QString()};
        icon.bStar = true;
        icon.dYoffset = 1;
        icon.dHeight = 2;
        icon.dLineWidth = 3;
        icon.dXoffset = 4;
        icon.dWidth = 6;
        icon.bColorFromPen = false;
        icon.dWenXianWidth = 0.25;
        icon.iWenXianNum = 7;
        icon.bWenXianZhiXian = true;
        icon.bAntiColor = true;
        icon.color = QColor(0, 0, 255);
        // Holds the part of the icon record common to both rows, up to the flag that says whether
        // a picture follows. The doubles set above are numbered 1, 2, 3, 4 and 6 in stored order.
        const auto head = [](QDataStream& s) {
            s << true << true << 1.0 << 2.0 << 3.0 << 4.0 << 6.0 << false << true << 0.25 << qint32(7) << true;
        };
        QTest::newRow("CIcon without picture") << recordBytes(icon) << streamBytes([&](QDataStream& s) {
            head(s);
            s << false << true << QColor(0, 0, 255);
        });
        icon.image = picture();
        const QImage img = icon.image;
        QTest::newRow("CIcon with picture") << recordBytes(icon) << streamBytes([&](QDataStream& s) {
            head(s);
            // The picture sits between its presence flag and the inversion flag. A reader that
            // ignores the presence flag would take image bytes for colour data.
            s << true << img << true << QColor(0, 0, 255);
        });
    }
    {
        const CWenZi t = sampleText();
        QTest::newRow("CWenZi without placements")
            << recordBytes(t) << streamBytes([&](QDataStream& s) { expectWenZiFields(s, t, true); });
    }
    {
        CWenZi t = sampleText();
        t.wenZiPtArr.resize(2);
        fillWenZiPt(t.wenZiPtArr[0], 0);
        fillWenZiPt(t.wenZiPtArr[1], 100);
        t.bPtArrValid = true;
        QTest::newRow("CWenZi with placements") << recordBytes(t) << streamBytes([&](QDataStream& s) {
            expectWenZiFields(s, t, true);
            // The count is a 32-bit integer directly after the placement flag, and each placement
            // then writes itself without a separator.
            s << qint32(2);
            t.wenZiPtArr[0].serialize(s);
            t.wenZiPtArr[1].serialize(s);
        });
    }
}

void TestElements::recordLayout()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, expected);
    QCOMPARE(written.toHex(' '), expected.toHex(' '));
}

// Pins exact sizes and raw bytes for a few records, where the layout table above mostly compares
// streamed values with streamed values.
void TestElements::chenLineRecordIsSixteenBytes()
{
    // The gap comes first, then the line width.
    const CChenLine line(0.25, 1.5);
    // In big-endian form 1.5 is 3ff8 followed by zeros and 0.25 is 3fd0 followed by zeros. The
    // constructor takes the line width first, so the record reverses its argument order.
    QCOMPARE(recordBytes(line), QByteArray::fromHex("3ff8000000000000" "3fd0000000000000"));

    // A text record ends after its placement flag unless placements follow: count, then 72 bytes each.
    CWenZi t = CWenZi::standard();
    const QByteArray bare = recordBytes(t);
    QCOMPARE(bare.right(1), QByteArray(1, '\0'));
    t.wenZiPtArr.resize(3);
    t.bPtArrValid = true;
    const QByteArray full = recordBytes(t);
    QCOMPARE(full.size(), bare.size() + 4 + 3 * 72);
    // The slice starts at the last byte of the bare record, the flag, which has turned from 00 to
    // 01; the next four bytes are the count of 3.
    QCOMPARE(full.mid(bare.size() - 1, 5).toHex(), QByteArray("0100000003"));
    // Picture in its stream form: a 32-bit 1 and then a PNG.
    const QByteArray img = streamBytes([](QDataStream& s) { s << picture(); });
    QCOMPARE(img.left(8).toHex(), QByteArray("0000000189504e47"));
}

// Writes an object, reads the bytes into one built with other values, writes that again and
// compares. A field missed by the reader would keep the target's value and change the second set
// of bytes.
void TestElements::recordsRoundTrip()
{
    // A QDataStream cannot be copied, so it is made on the heap and each caller takes ownership
    // through a unique_ptr. The version has to match the writer's because Qt encodes some types
    // differently from version to version.
    const auto reader = [](const QByteArray& bytes) {
        auto* s = new QDataStream(bytes);
        s->setVersion(kSealStreamVersion);
        return s;
    };
    {
        CKuang src(11, 22, 1.5, KUANG_LINGXING, 3.25);
        src.wenLine.iLineNum = 5;
        src.wenLine.bPoNei = false;
        CKuang dst(1, 1, 1, KUANG_RECT, 0);
        const QByteArray bytes = recordBytes(src);
        std::unique_ptr<QDataStream> s(reader(bytes));
        dst.deserialize(*s, 3);
        QCOMPARE(recordBytes(dst), bytes);
        // Equal bytes alone do not prove that the reader stopped in the right place. Reaching the
        // end with status Ok shows that it consumed the whole record and nothing beyond it.
        QVERIFY(s->atEnd() && s->status() == QDataStream::Ok);
    }
    {
        const CBianMa src("黑体", "330100", 1.5, 2, 28, 0.4, 120, 20, true, true, true, true);
        CBianMa dst(QString(), QString(), 0, 0, 0, 0, 0, 0, false, false, false, false);
        const QByteArray bytes = recordBytes(src);
        std::unique_ptr<QDataStream> s(reader(bytes));
        dst.deserialize(*s, 1);
        QCOMPARE(recordBytes(dst), bytes);
    }
    {
        const CZhuanLun src(0.4, 18, 7, 1, 2, -3, true, false);
        CZhuanLun dst(0, 0, 0, 0, 0, 0, false, true);
        const QByteArray bytes = recordBytes(src);
        std::unique_ptr<QDataStream> s(reader(bytes));
        dst.deserialize(*s, 99);  // only the text reader looks at the version
        QCOMPARE(recordBytes(dst), bytes);
    }
    {
        CIcon src{QString()};
        src.image = picture();
        src.color = QColor(0, 0, 255);
        src.bAntiColor = true;
        src.iWenXianNum = 2;
        src.dWidth = 9;
        CIcon dst{QString()};
        const QByteArray bytes = recordBytes(src);
        std::unique_ptr<QDataStream> s(reader(bytes));
        dst.deserialize(*s, 3);
        QCOMPARE(recordBytes(dst), bytes);
        // Reading takes the colour and the inversion from the record, in contrast to assignment,
        // which leaves both with the target.
        QCOMPARE(dst.color, QColor(0, 0, 255));
        QVERIFY(dst.bAntiColor);
        QVERIFY(s->atEnd() && s->status() == QDataStream::Ok);
    }
}

// The last known shape is stored as 5, so 6 is the nearest unknown one. The value 9 needs four
// bits and would turn into 1 if the shape were squeezed into three.
void TestElements::frameReaderKeepsUnknownShape_data()
{
    QTest::addColumn<qint32>("shape");
    QTest::newRow("one past the last") << qint32(6);
    QTest::newRow("beyond three bits") << qint32(9);
    QTest::newRow("negative") << qint32(-1);
    QTest::newRow("largest") << qint32(2147483647);
}

// A file may name a shape this program does not know: the frame keeps it (it draws nothing) and
// writes it back unchanged.
void TestElements::frameReaderKeepsUnknownShape()
{
    QFETCH(qint32, shape);
    CKuang src(11, 22, 1.5, KUANG_RECT, 3.25);
    QByteArray bytes = recordBytes(src);
    // The shape follows the texture-line record and three doubles.
    const int at = recordBytes(src.wenLine).size() + 3 * 8;
    // Guards the computed offset, 16 + 24 = 40, by confirming that the four bytes there are the
    // rectangle's zero before they are overwritten.
    QCOMPARE(bytes.mid(at, 4), QByteArray::fromHex("00000000"));
    bytes.replace(at, 4, streamBytes([&](QDataStream& s) { s << shape; }));

    // Starts as an ellipse so that a reader which skipped the unknown value would leave a
    // recognisably wrong shape.
    CKuang dst(1, 1, 1, KUANG_ELLIPSE, 0);
    QDataStream s(bytes);
    s.setVersion(kSealStreamVersion);
    dst.deserialize(s, 3);
    QVERIFY(s.atEnd() && s.status() == QDataStream::Ok);
    QCOMPARE(int(dst.kuangType), int(shape));
    QCOMPARE(recordBytes(dst), bytes);
}

// Reading clears the created flag even when the record holds the settings the object already has,
// as it does for the frame here. This is stricter than assignment, which keeps the lines after a
// change of width alone.
void TestElements::readersClearTextureLineFlag()
{
    CKuang k(10, 10, 1, KUANG_RECT, 0);
    const QByteArray bytes = recordBytes(k);
    k.wenLine.bCreated = true;
    QDataStream s(bytes);
    s.setVersion(kSealStreamVersion);
    k.deserialize(s, 3);
    QVERIFY(!k.wenLine.bCreated);

    CWenLine l;
    l.bCreated = true;
    // The stream shares the byte array's data, so the temporary may be destroyed at the end of
    // this statement.
    QDataStream s2(recordBytes(CWenLine()));
    s2.setVersion(kSealStreamVersion);
    l.deserialize(s2, 3);
    QVERIFY(!l.bCreated);
}

// Both icons have identical size and texture settings, so the vanished marker shows that the
// reader regenerates the lines without comparing first.
void TestElements::iconReaderRegeneratesLinesAndColoursPicture()
{
    CIcon src{QString()};
    src.image = picture();
    src.color = QColor(0, 0, 255);
    CIcon dst{QString()};
    dst.wenXianPath = markerPath();
    QDataStream s(recordBytes(src));
    s.setVersion(kSealStreamVersion);
    dst.deserialize(s, 3);
    QVERIFY(dst.wenXianPath != markerPath());
    QCOMPARE(dst.image, src.image);
    // Coloured at once, in the colour of the record: a blue seal's picture is blue after loading.
    QVERIFY(!dst.tmpImage.isNull());
    // Pixel (9, 8) lies inside the black block of the test picture; white parts would say nothing
    // about the ink.
    QCOMPARE(QColor(dst.tmpImage.pixel(9, 8)), QColor(0, 0, 255));

    // A record without a picture leaves the picture the icon already has.
    CIcon bare{QString()};
    CIcon keeps{QString()};
    keeps.image = picture();
    QDataStream s2(recordBytes(bare));
    s2.setVersion(kSealStreamVersion);
    keeps.deserialize(s2, 3);
    QCOMPARE(keeps.image, picture());
}

// Only version 1 lacks the leading style field, versions 2 to 4 share one layout, and numbers
// outside 1 to 4 are refused. In the refused rows the style column has no influence on the
// outcome.
void TestElements::wenZiVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("withStyleField");
    QTest::addColumn<bool>("reads");

    QTest::newRow("1: no style field") << 1 << false << true;
    QTest::newRow("2") << 2 << true << true;
    QTest::newRow("3") << 3 << true << true;
    QTest::newRow("4") << 4 << true << true;
    QTest::newRow("0: nothing") << 0 << true << false;
    QTest::newRow("5: nothing") << 5 << true << false;
    QTest::newRow("-1: nothing") << -1 << true << false;
}

void TestElements::wenZiVersions()
{
    QFETCH(int, version);
    QFETCH(bool, withStyleField);
    QFETCH(bool, reads);
    const CWenZi src = sampleText();  // western style
    QByteArray bytes = recordBytes(src);
    // The style is a 32-bit integer at the front, so cutting four bytes off a current record
    // yields one in the version 1 layout.
    if (!withStyleField)
        bytes.remove(0, 4);
    CWenZi dst = CWenZi::standard();  // Chinese style
    QDataStream s(bytes);
    s.setVersion(kSealStreamVersion);
    dst.deserialize(s, short(version));
    QCOMPARE(s.status(), QDataStream::Ok);
    // A refused version consumes nothing, changes no field and sets no error on the stream.
    // Callers cannot detect the refusal from the stream status and have to check the version
    // themselves.
    if (!reads) {
        QCOMPARE(s.device()->pos(), 0);
        QCOMPARE(recordBytes(dst), recordBytes(CWenZi::standard()));
        return;
    }
    QVERIFY(s.atEnd());
    QCOMPARE(dst.text, src.text);
    QCOMPARE(dst.font, src.font);
    QCOMPARE(dst.dWenZiJiao, src.dWenZiJiao);
    // A version 1 record carries no style, so the target keeps the Chinese style it had before
    // reading.
    QCOMPARE(dst.strStyle, version == 1 ? STR_CHN : STR_ENG);
    // The expected text comes from the assignment operator, with the one field that may
    // legitimately differ taken from the result, so the remaining fields are compared in one step.
    CWenZi expected = CWenZi::standard();
    expected = src;
    expected.strStyle = dst.strStyle;
    QCOMPARE(recordBytes(dst), recordBytes(expected));
}

void TestElements::wenZiPlacementsRestoredWithoutLayout()
{
    CWenZi src = sampleText();
    src.wenZiPtArr.resize(2);
    fillWenZiPt(src.wenZiPtArr[0], 0);
    fillWenZiPt(src.wenZiPtArr[1], 30);
    src.bPtArrValid = true;
    CWenZi dst = CWenZi::standard();
    // Five entries are in place beforehand, so ending up with two shows that the reader resizes
    // the list instead of appending to it.
    dst.wenZiPtArr.resize(5);
    QDataStream s(recordBytes(src));
    s.setVersion(kSealStreamVersion);
    dst.deserialize(s, 3);
    QVERIFY(dst.bPtArrValid);
    QCOMPARE(dst.wenZiPtArr.size(), 2);
    QCOMPARE(recordBytes(dst.wenZiPtArr[1]), recordBytes(src.wenZiPtArr[1]));
    // Written as literals, base 30 plus 2 and plus 3, so this check does not lean on the
    // serializer that the line above uses for both sides.
    QCOMPARE(dst.wenZiPtArr[1].pt, QPointF(32, 33));

    // Without valid placements the reader leaves the list as it was; drawing lays it out again.
    CWenZi bare = sampleText();
    CWenZi keeps = CWenZi::standard();
    keeps.wenZiPtArr.resize(4);
    QDataStream s2(recordBytes(bare));
    s2.setVersion(kSealStreamVersion);
    keeps.deserialize(s2, 3);
    // The flag, not the list's length, decides whether placements may be used: four entries remain
    // although none of them is valid.
    QVERIFY(!keeps.bPtArrValid);
    QCOMPARE(keeps.wenZiPtArr.size(), 4);
}

// The moc output is included after this because the Q_OBJECT class is defined in a .cpp file,
// where no header would bring its meta-object code in.
SEAL_TEST_MAIN(TestElements)
#include "tst_elements.moc"
