// The library bar and its three lists: what they list and in which order, the tabs and their
// sizes, using an icon, inserting system seals and templates into the active document only,
// the "LibItem" drag and its threshold, the context menus' enabling, and deleting user files
// (only on "是", only the listed file, a file that stays keeps its row).

#include <QtTest>

#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>

#include "app/CJiHeBar.h"
#include "app/QIconListWidget.h"
#include "app/QSealSysWidget.h"
#include "app/QSealTmpListWidget.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "elements/CZhuHeSeal.h"
#include "model/SealFactory.h"
#include "model/SealItemList.h"
#include "model/SealLibraryFile.h"
#include "support/CTestSeal.h"
#include "support/ScriptedDialogs.h"
#include "support/SealTestMain.h"
#include "support/TempProgramDir.h"
#include "support/TestPictures.h"

namespace {

// Builds one round seal for the test data. The cast is unchecked, so SEAL_YUANG has to be a kind
// that createSeal can build as a CSealBase. The seal belongs to the caller, who puts it into a
// group or a view, or deletes it.
CSealBase* roundSeal(QPointF centreMm, QColor colour)
{
    auto* seal = static_cast<CSealBase*>(createSeal(SEAL_YUANG));
    seal->SetCenterPt(centreMm);
    seal->SetColor(colour);
    return seal;
}

// Turns an item into text so that a failed comparison shows what differs. A blue round seal
// centred at (30, 40) gives "24 at (30, 40) #0000ff": the type number, the centre, then the colour
// in lower-case hex.
QString describe(QGraphicsItem* item)
{
    if (auto* s = dynamic_cast<CSealBase*>(item))
        return QStringLiteral("%1 at (%2, %3) %4")
            .arg(s->sealType)
            .arg(s->GetCenterPt().x())
            .arg(s->GetCenterPt().y())
            .arg(s->color.name());
    // A group prints its members in the order members() returns them, each through this same
    // function, joined by "; ". A changed order inside a group therefore fails a comparison just
    // as a changed seal does.
    if (auto* g = dynamic_cast<CZhuHeSeal*>(item)) {
        QStringList members;
        for (CSealBase* m : g->members())
            members << describe(m);
        return QStringLiteral("group [%1]").arg(members.join(QStringLiteral("; ")));
    }
    return QStringLiteral("unknown item");
}

// Keeps the order of the list, so comparing the result checks the order of the items as well as
// their content.
QStringList describeAll(const QList<QGraphicsItem*>& items)
{
    QStringList out;
    for (QGraphicsItem* item : items)
        out << describe(item);
    return out;
}

// Texts of the rows from first to the end. The icon tests pass 48 to skip the built-in icons,
// which have no text. A first at or past the end gives an empty list.
QStringList rowTexts(const QListWidget* list, int first = 0)
{
    QStringList out;
    for (int r = first; r < list->count(); ++r)
        out << list->item(r)->text();
    return out;
}

// Tells a drawn picture from a missing or blank one. Asking the icon for its pixmap also makes a
// picture that is drawn on demand appear. A null icon gives an image without pixels, so the loops
// do not run and the answer is false. Pure blue has a grey value of 39 and counts as ink; white
// has 255 and does not.
bool hasInk(const QIcon& icon)
{
    const QImage img = icon.pixmap(120, 120).toImage();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 200)
                return true;
    return false;
}

// A program folder with user icons and template libraries whose names sort differently with
// and without letter case, a file and a folder that must not be listed, and two libraries
// that do not read cleanly.
struct LibraryFolder
{
    // The bar lists the folders while it is being constructed, so the tests create this folder
    // before their CJiHeBar. Files written later would not be among the rows.
    TempProgramDir dir;

    LibraryFolder()
    {
        // The files hold BMP data under .gif names, so a picture shows up only if the loader goes
        // by content and not by suffix. "A.gif" and "a.gif" are two files only on a file system
        // that tells case apart; the expected four user rows rely on that.
        for (const char* name : {"b.gif", "A.gif", "C.GIF", "a.gif"})
            testDiscPicture().save(dir.filePath(QStringLiteral("SealIcons/") + QLatin1String(name)), "BMP");
        // This one is kept out by its suffix. The folder made next has a matching suffix and is
        // kept out only because it is not a file.
        testDiscPicture().save(dir.filePath(QStringLiteral("SealIcons/other.png")), "PNG");
        QDir(dir.path()).mkpath(QStringLiteral("SealIcons/folder.gif"));

        QPixmap preview(120, 120);
        preview.fill(Qt::blue);
        // Each item list becomes one library: one holds a single seal, two holds a group followed
        // by a seal. The two seals inside the group are not in the list themselves, so the
        // clean-up at the end does not delete them a second time.
        QList<QGraphicsItem*> one = {roundSeal(QPointF(30, 40), QColor(0, 0, 255))};
        auto* group = new CZhuHeSeal;
        group->addToGroup({roundSeal(QPointF(100, 60), QColor(0, 128, 0)), roundSeal(QPointF(150, 70), Qt::black)});
        QList<QGraphicsItem*> two = {group, roundSeal(QPointF(10, 20), Qt::red)};
        dir.write(QStringLiteral("SealLibs/t1.kvzl"), sealLibFileBytes(preview, one));
        dir.write(QStringLiteral("SealLibs/T2.kvzl"), sealLibFileBytes(preview, two));
        const QByteArray whole = sealLibFileBytes(preview, one);
        // Nine bytes are taken from the end, where the items are stored. The preview comes earlier
        // in the file and stays readable, which is why this library can show a picture and still
        // fail when it is inserted.
        dir.write(QStringLiteral("SealLibs/cut.kvzl"), whole.left(whole.size() - 9));
        // A single byte differs from a good library and the length stays the same, so a refusal of
        // this file can only come from the check of the magic.
        QByteArray wrongMagic = whole;
        wrongMagic[5] = 'K';  // "Kvlib"
        dir.write(QStringLiteral("SealLibs/bad.kvzl"), wrongMagic);
        // The content is a complete, readable library. Only the suffix .kvz keeps it out of the
        // list, and the delete tests check that it survives "delete all".
        dir.write(QStringLiteral("SealLibs/page.kvz"), whole);
        // The files hold streamed bytes and not the items, so the items can go now. This has to
        // come after the last sealLibFileBytes call, since whole is made from one as well.
        qDeleteAll(one);
        qDeleteAll(two);
    }

    QString icon(const QString& name) const { return dir.filePath(QStringLiteral("SealIcons/") + name); }
    QString lib(const QString& name) const { return dir.filePath(QStringLiteral("SealLibs/") + name); }
};

// A document with one selected round seal, made active on the bar.
struct ActiveDocument
{
    // In the tests the bar is declared before the document, so the window is destroyed first. The
    // bar therefore has to cope with its current document disappearing.
    CMyMdiSubWindow win;
    CSealBase* seal = nullptr;

    explicit ActiveDocument(CJiHeBar* bar)
    {
        seal = roundSeal(QPointF(50, 50), Qt::red);
        QList<QGraphicsItem*> items = {seal};
        win.getView()->addSealItems(items);
        seal->setSelected(true);
        // Clears the mark after the set-up steps, so that a later docIsModify() reports what the
        // bar did and not the adding of the seal.
        win.setDocModidy(false);
        // With a null bar the window exists and has a selected seal, but the bar is not told about
        // it. The tests use this for the case "no document".
        if (bar)
            bar->OnSubWindowActivated(&win);
    }
};

// Finds a row by its whole text, case included, so "a.gif" does not find "A.gif". The result is -1
// when no row matches, and passing that on to setCurrentRow leaves the list without a current row.
int rowOfText(const QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? -1 : list->row(found.first());
}

// Sends a mouse event to a list's viewport as the pointer would.
void sendMouse(QListWidget* list, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    // sendEvent delivers at once: when it returns, the list has handled the event, and a recorded
    // drag or menu can be checked on the next line. For a move, button is NoButton and held tells
    // which buttons are down.
    QMouseEvent e(type, QPointF(pos), QPointF(list->viewport()->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &e);
}

// The context menu opens while these events are being handled, so a test has to have its
// ScriptedDialogs, and any menu choice, in place before calling this.
void rightPress(QListWidget* list, QPoint pos)
{
    sendMouse(list, QEvent::MouseButtonPress, pos, Qt::RightButton, Qt::RightButton);
    sendMouse(list, QEvent::MouseButtonRelease, pos, Qt::RightButton, Qt::NoButton);
}

// The point is in viewport coordinates and is worked out from the present scroll position. Scroll
// first if the row may be out of view, and do not reuse the point after scrolling.
QPoint rowCentre(QListWidget* list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

// A point of the viewport that no row covers.
QPoint emptySpot(QListWidget* list)
{
    // Tries one point, two pixels in from the bottom right corner. If a row covers it, the result
    // is a null point, which callers have to test for before pressing there.
    const QPoint p(list->viewport()->width() - 2, list->viewport()->height() - 2);
    return list->itemAt(p) ? QPoint() : p;
}

// A list with its drags recorded instead of run.
template <class List>
class Recording : public List
{
public:
    // Created without a parent, so it lives and dies as a local of the test. A list made this way
    // has no bar behind it and no rows; the tests add the rows they need.
    Recording() : List(nullptr) {}
    QList<QByteArray> drags;

protected:
    // Running a real drag would hold the test in an event loop until something is dropped. The
    // bytes are copied out instead, so they can be read after the drag object is gone.
    void execDrag(QDrag* drag) override { drags << drag->mimeData()->data(QStringLiteral("LibItem")); }
};

// The system list with its 24 rows.
class RecordingSysList : public Recording<QSealSysWidget>
{
public:
    // Row numbers alone decide which kind of seal a row stands for, so the texts "0" to "23" serve
    // just to make the rows easy to find.
    RecordingSysList()
    {
        for (int i = 0; i < kRows; ++i)
            new QListWidgetItem(QString::number(i), this);
    }
};

// Reads the items back as a drop target would. The stream version has to be the one used for
// writing. A failed read and bytes left over both give an empty list, so a test that expects items
// fails in either case. The caller deletes the items.
QList<QGraphicsItem*> readDrag(const QByteArray& bytes)
{
    QDataStream s(bytes);
    s.setVersion(kSealStreamVersion);
    QList<QGraphicsItem*> items;
    s >> items;
    return s.status() == QDataStream::Ok && s.atEnd() ? items : QList<QGraphicsItem*>();
}

// Notes how many system previews were drawn when a widget first paints.
class FirstPaint : public QObject
{
public:
    // Watches the viewport, because that is the widget of an item view that receives the paint
    // events. It has to be installed before the list is shown, or the first paint is missed.
    explicit FirstPaint(QSealSysWidget* list) : list(list) { list->viewport()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // An event filter runs before the list handles the event, so the count is taken before
        // this paint can add to it. Later paints change nothing, since drawnThen is then 0 or
        // more. Returning false lets the list paint as usual.
        if (e->type() == QEvent::Paint && drawnThen < 0)
            drawnThen = list->previewsDrawn();
        return false;
    }
    QSealSysWidget* list;
    // Stays -1 until the first paint, so "not painted yet" differs from "painted with no preview
    // drawn", which is 0.
    int drawnThen = -1;
};

}  // namespace

// Qt Test calls the private slots one after another. A slot ending in _data fills a table, and the
// slot of the same name without that ending runs once for each row of it. The class has no fields:
// what a test needs is local to it and is cleaned up even when a failed check returns early.
class TestLibBar : public QObject
{
    Q_OBJECT

private slots:
    // Follows the previews through four stages: none after construction, none at the first paint,
    // then just those of the rows in view, and at last those reached by scrolling or by asking for
    // the pixels.
    void systemPreviewsAreDrawnOnceTheirRowsAreShown()
    {
        TempProgramDir dir;
        CJiHeBar bar;
        QSealSysWidget* sys = bar.sysListWidget();
        // Making the bar draws no seal: the main window shows at once.
        QCOMPARE(sys->previewsDrawn(), 0);
        FirstPaint first(sys);
        bar.resize(350, 500);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QTRY_VERIFY(first.drawnThen >= 0);
        QCOMPARE(first.drawnThen, 0);
        // The rows in view follow the first paint; the ones further down wait.
        // Every row in view gets its picture; once they have it, nothing else is drawn.
        QList<int> inView;
        for (int row = 0; row < QSealSysWidget::kRows; ++row) {
            if (sys->visualItemRect(sys->item(row)).intersects(sys->viewport()->rect()))
                inView << row;
        }
        // Some rows have to be out of view, or the checks below would prove nothing about waiting.
        // The size of 350 by 500 given to the bar is small enough for that.
        QVERIFY(!inView.isEmpty() && inView.size() < QSealSysWidget::kRows);
        // The drawing happens while the event loop runs, so each row is waited for. The 30 seconds
        // are an upper limit; the wait ends as soon as the row's preview is there.
        for (int row : inView)
            QTRY_VERIFY_WITH_TIMEOUT(sys->previewDrawn(QSealSysWidget::sealTypeOfRow(row)), 30000);
        QCoreApplication::processEvents();
        // The rows in view are known to be drawn, so an equal count means that no row outside the
        // view was drawn as well.
        QCOMPARE(sys->previewsDrawn(), inView.size());
        QVERIFY(!sys->previewDrawn(QSealSysWidget::sealTypeOfRow(23)));
        sys->scrollToBottom();
        QTRY_VERIFY_WITH_TIMEOUT(sys->previewDrawn(QSealSysWidget::sealTypeOfRow(23)), 30000);
        // Asked for its pixels, a row's picture is drawn at once.
        if (!sys->previewDrawn(QSealSysWidget::sealTypeOfRow(12)))
            QVERIFY(hasInk(sys->item(12)->icon()));
        // Holds on both paths: either scrolling to the bottom had already drawn row 12, or the
        // request for its icon's pixels has just done so.
        QVERIFY(sys->previewDrawn(QSealSysWidget::sealTypeOfRow(12)));
    }

    void listsUserFilesAfterTheBuiltInsSortedWithCase()
    {
        LibraryFolder folder;
        CJiHeBar bar;
        QIconListWidget* icons = bar.iconListWidget();
        // 48 built-in icons and four user files make 52 rows. The count would be higher if
        // "other.png" or the folder "folder.gif" had been taken in.
        QCOMPARE(icons->count(), 48 + 4);
        // The first, an inner and the last built-in row. The resource name follows from the row:
        // row 7 is 3007.gif and row 47 is 3047.gif.
        for (int r : {0, 7, 47}) {
            QVERIFY(icons->item(r)->text().isEmpty());
            QVERIFY2(hasInk(icons->item(r)->icon()), qPrintable(QString::number(r)));
            QCOMPARE(icons->picturePath(r), QStringLiteral(":/icon/rc/icon/%1.gif").arg(3000 + r));
        }
        // The order is by character code: "A" is 65, "C" is 67, "a" is 97 and "b" is 98. Sorting
        // without case would put "a.gif" next to "A.gif" and "C.GIF" last. The upper-case suffix
        // of "C.GIF" is accepted too.
        QCOMPARE(rowTexts(icons, 48), QStringList({"A.gif", "C.GIF", "a.gif", "b.gif"}));
        QCOMPARE(icons->picturePath(48), folder.icon("A.gif"));
        QVERIFY(hasInk(icons->item(48)->icon()));

        QSealTmpListWidget* libs = bar.tmpListWidget();
        // The capital "T" sorts before the small letters here too, so "T2.kvzl" is row 0 and
        // "t1.kvzl" is row 3. The damaged libraries have rows of their own, while "page.kvz" has
        // none.
        QCOMPARE(rowTexts(libs), QStringList({"T2.kvzl", "bad.kvzl", "cut.kvzl", "t1.kvzl"}));
        QCOMPARE(libs->rowPath(3), folder.lib("t1.kvzl"));
        QVERIFY(hasInk(libs->item(0)->icon()));
        // A library without the magic is listed with an empty picture. Only the previews are read
        // here, so one whose items are cut short shows its preview until it is inserted.
        QVERIFY(libs->item(1)->icon().isNull());
        QVERIFY(hasInk(libs->item(2)->icon()));

        QSealSysWidget* sys = bar.sysListWidget();
        QCOMPARE(sys->count(), 24);
        QCOMPARE(QSealSysWidget::sealTypeOfRow(0), int(SEAL_YUANG));
        QCOMPARE(QSealSysWidget::sealTypeOfRow(23), int(SEAL_LIANGZI));
        QVERIFY(hasInk(sys->item(0)->icon()));
        QVERIFY(sys->item(0)->text().isEmpty());
    }

    void hiddenListsReadTheirPicturesWhenShown()
    {
        TempProgramDir dir;
        // This test is about previews only, so the libraries are written without any items.
        const QList<QGraphicsItem*> none;
        QPixmap blue(120, 120);
        blue.fill(Qt::blue);
        QVERIFY(dir.write(QStringLiteral("SealLibs/a.kvzl"), sealLibFileBytes(blue, none)));
        CJiHeBar bar;
        QSealTmpListWidget* libs = bar.tmpListWidget();
        QCOMPARE(libs->count(), 1);
        // Start-up listed the file without reading it: the preview shown is what the file holds
        // when the row is first wanted.
        QPixmap red(120, 120);
        red.fill(Qt::red);
        QVERIFY(dir.write(QStringLiteral("SealLibs/a.kvzl"), sealLibFileBytes(red, none)));
        bar.resize(350, 500);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.showStyle(CJiHeBar::STYLE_LIB);
        QTRY_VERIFY(libs->isVisible());
        QCOMPARE(libs->item(0)->icon().pixmap(120, 120).toImage().pixelColor(60, 60), QColor(Qt::red));
        // Read once: a later change of the file leaves the row as shown.
        QVERIFY(dir.write(QStringLiteral("SealLibs/a.kvzl"), sealLibFileBytes(blue, none)));
        QCOMPARE(libs->item(0)->icon().pixmap(120, 120).toImage().pixelColor(60, 60), QColor(Qt::red));
        // The built-in icons of the hidden icon list have their pictures too.
        QVERIFY(hasInk(bar.iconListWidget()->item(5)->icon()));
    }

    // Each row is framed in olive; under the pointer in blue; the selected row in a two-pixel
    // blue frame three pixels lower. A selected row's name stays readable on the white.
    void rowsAreFramedByState()
    {
        TempProgramDir dir;
        const QList<QGraphicsItem*> none;
        // A white preview cannot be mistaken for either frame colour, and it leaves the dark
        // pixels counted further down to the text alone.
        QPixmap white(120, 120);
        white.fill(Qt::white);
        for (const char* name : {"a.kvzl", "b.kvzl", "c.kvzl"})
            QVERIFY(dir.write(QStringLiteral("SealLibs/") + QLatin1String(name), sealLibFileBytes(white, none)));
        CJiHeBar bar;
        QSealTmpListWidget* libs = bar.tmpListWidget();
        bar.resize(350, 600);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.showStyle(CJiHeBar::STYLE_LIB);
        QTRY_VERIFY(libs->isVisible());
        // Row 1 is selected and the pointer goes to row 2, which leaves row 0 plain. One picture
        // of the list then shows all three states.
        libs->setCurrentRow(1);
        // The pointer moves onto the third row, as the window system reports it.
        const QPoint over = libs->visualItemRect(libs->item(2)).center();
        // The first move ends 20 pixels above the target, so the second one is a real change of
        // position that the view can see.
        QTest::mouseMove(libs->viewport(), over - QPoint(0, 20));
        QTest::mouseMove(libs->viewport(), over);
        QCoreApplication::processEvents();
        // RGB32 has no transparency, so the pixels compare equal to the opaque colours below. The
        // points are used as widget coordinates, which fits the picture when one widget pixel is
        // one image pixel.
        const QImage picture = libs->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor olive(181, 164, 11), blue(0, 0, 255);
        const auto at = [&](QPoint p) { return picture.pixelColor(p); };

        const QRect plain = libs->visualItemRect(libs->item(0));
        for (const QPoint p : {plain.topLeft(), plain.bottomRight(), QPoint(plain.center().x(), plain.top())})
            QCOMPARE(at(p), olive);
        // One pixel further in the olive has already ended, so the frame is exactly one pixel
        // wide.
        QVERIFY(at(plain.topLeft() + QPoint(1, 1)) != olive);

        const QRect hovered = libs->visualItemRect(libs->item(2));
        QCOMPARE(at(hovered.topLeft()), blue);
        QCOMPARE(at(hovered.bottomRight()), blue);
        QVERIFY(at(hovered.topLeft() + QPoint(1, 1)) != blue);

        // The three-pixel margin leaves the corner of the row outside the frame. From there the
        // frame covers offsets (0, 3) and (1, 4), and at (2, 5) the inside begins. At the bottom
        // right there is no margin, so the last two pixels are blue.
        const QRect selected = libs->visualItemRect(libs->item(1));
        QVERIFY(at(selected.topLeft()) != blue);
        QVERIFY(at(selected.topLeft()) != olive);
        for (const QPoint p : {selected.topLeft() + QPoint(0, 3), selected.topLeft() + QPoint(1, 4), selected.bottomRight(),
                               selected.bottomRight() - QPoint(1, 1)})
            QCOMPARE(at(p), blue);
        QVERIFY(at(selected.topLeft() + QPoint(2, 5)) != blue);
        // The name under the picture is written dark.
        int dark = 0;
        // The name starts below the margin of 3, the border of 2 and the picture of 120, that is
        // 125 pixels under the top of the row. The loops also stay inside the two-pixel frame on
        // the other sides: blue has a grey value of 39 and would be counted as dark.
        for (int y = selected.top() + 3 + 2 + 120; y < selected.bottom() - 1; ++y)
            for (int x = selected.left() + 2; x < selected.right() - 1; ++x)
                dark += qGray(picture.pixel(x, y)) < 100;
        QVERIFY2(dark > 10, qPrintable(QString::number(dark)));
    }

    void missingFoldersListOnlyTheBuiltIns()
    {
        TempProgramDir dir;
        QVERIFY(QDir(dir.filePath("SealIcons")).removeRecursively());
        QVERIFY(QDir(dir.filePath("SealLibs")).removeRecursively());
        CJiHeBar bar;
        QCOMPARE(bar.iconListWidget()->count(), 48);
        QCOMPARE(bar.tmpListWidget()->count(), 0);
        QCOMPARE(bar.sysListWidget()->count(), 24);
        // Listing a missing folder must not create it either.
        QVERIFY(!QFileInfo::exists(dir.filePath("SealLibs")));
    }

    void tabsAndSizes()
    {
        TempProgramDir dir;
        CJiHeBar bar;
        QTabWidget* tabs = bar.tabs();
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->widget(0), static_cast<QWidget*>(bar.iconListWidget()));
        QCOMPARE(tabs->widget(1), static_cast<QWidget*>(bar.tmpListWidget()));
        QCOMPARE(tabs->widget(2), static_cast<QWidget*>(bar.sysListWidget()));
        QCOMPARE(tabs->tabPosition(), QTabWidget::East);
        QCOMPARE(tabs->maximumWidth(), 185);
        QCOMPARE(tabs->currentIndex(), 2);
        // The bar starts with its construction sizes.
        QCOMPARE(bar.minimumWidth(), 150);
        QCOMPARE(bar.maximumWidth(), QWIDGETSIZE_MAX);
        QCOMPARE(bar.sysListWidget()->maximumWidth(), 220);
        QCOMPARE(bar.iconListWidget()->iconSize(), QSize(120, 120));
        // This flag belongs to Qt's own item drag. The icon list has it off and can still carry an
        // icon away through performDrag, as dragCarriesFreshItems shows.
        QVERIFY(bar.iconListWidget()->dragEnabled() == false);
        QVERIFY(bar.sysListWidget()->dragEnabled());
        QCOMPARE(bar.sysListWidget()->viewMode(), QListView::IconMode);
        // Every list frames its rows by the same style sheet.
        for (QListWidget* list : {static_cast<QListWidget*>(bar.iconListWidget()),
                                  static_cast<QListWidget*>(bar.tmpListWidget()),
                                  static_cast<QListWidget*>(bar.sysListWidget())})
            QCOMPARE(list->styleSheet(),
                     QStringLiteral("QListWidget::item:hover{border:1px solid;border-color:rgb(0,0,255);}"
                                    "QListWidget::item:selected{margin-top:3px;border:2px solid rgb(0,0,255);}"
                                    "QListWidget::item{border:1px solid;border-color:rgb(181,164,11);}"));

        QSignalSpy status(&bar, &CJiHeBar::statusChange);
        tabs->setCurrentIndex(0);
        QCOMPARE(status.count(), 1);
        QCOMPARE(bar.maximumWidth(), 140);
        QCOMPARE(bar.minimumWidth(), 150);
        // Changing to the icon tab narrows all three lists to 120, including the two that are
        // hidden.
        for (QListWidget* list : {static_cast<QListWidget*>(bar.iconListWidget()),
                                  static_cast<QListWidget*>(bar.tmpListWidget()),
                                  static_cast<QListWidget*>(bar.sysListWidget())})
            QCOMPARE(list->maximumWidth(), 120);
        QCOMPARE(bar.iconListWidget()->iconSize(), QSize(80, 80));

        tabs->setCurrentIndex(1);
        QCOMPARE(bar.maximumWidth(), 350);
        QCOMPARE(bar.tmpListWidget()->maximumWidth(), 260);
        QCOMPARE(bar.sysListWidget()->maximumWidth(), 260);
        QCOMPARE(bar.tmpListWidget()->iconSize(), QSize(120, 120));
        QCOMPARE(bar.sysListWidget()->iconSize(), QSize(120, 120));
        // The template tab sets the icon size of the other two lists but leaves this one alone.
        // The icon list therefore starts at 120, goes to 80 when its tab is first chosen, and
        // stays there.
        QCOMPARE(bar.iconListWidget()->iconSize(), QSize(80, 80));

        bar.showStyle(CJiHeBar::STYLE_ICON);
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("徽标库"));
        bar.showStyle(CJiHeBar::STYLE_LIB);
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("扩展印章集"));
        // Closes the style that is showing. The line above has just chosen the template tab, so it
        // is the library style that is reported as hidden.
        bar.OnCloseBar();
        QVERIFY(!bar.isShowLibBarStyle());
    }

    void useIconOnTheSelectedSeal_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("built-in row 7 from the menu") << 7 << false;
        QTest::newRow("built-in row 0 by double click") << 0 << true;
        QTest::newRow("first user row") << 48 << false;
    }

    void useIconOnTheSelectedSeal()
    {
        QFETCH(int, row);
        QFETCH(bool, doubleClick);
        LibraryFolder folder;
        CJiHeBar bar;
        ActiveDocument doc(&bar);
        // Both values are set so that the outcome can be seen: using an icon has to switch the
        // star off, and has to leave the width of 12 as it is.
        doc.seal->sealIcon.bStar = true;
        doc.seal->sealIcon.dWidth = 12;
        QIconListWidget* icons = bar.iconListWidget();
        icons->setCurrentRow(row);
        // Built-in rows get their path from the row number, while user rows have a file name as
        // their text. Row 48 is the first user row, "A.gif".
        const QString path = row < 48 ? QStringLiteral(":/icon/rc/icon/%1.gif").arg(3000 + row)
                                      : folder.icon(icons->item(row)->text());
        const QImage expected = loadSealPicture(path);
        // Two null images compare equal, so without this check a picture that failed to load on
        // both sides would pass.
        QVERIFY(!expected.isNull());

        if (doubleClick) {
            // A double click uses the icon only while the icon tab is in front, and the bar starts
            // on the system seals, so the tab has to be changed first.
            bar.tabs()->setCurrentIndex(0);
            bar.onItemDoubleClicked(icons->item(row));
        } else {
            bar.OnUseIcon();
        }
        QCOMPARE(doc.seal->sealIcon.image, expected);
        QVERIFY(doc.seal->sealIcon.bShow);
        QVERIFY(!doc.seal->sealIcon.bStar);
        QVERIFY(doc.seal->sealIcon.bColorFromPen);
        QCOMPARE(doc.seal->sealIcon.dWidth, 12.0);
        QVERIFY(doc.win.docIsModify());
    }

    void useIconDoesNothingWithoutASingleSealOrDocument()
    {
        TempProgramDir dir;
        CJiHeBar bar;
        bar.iconListWidget()->setCurrentRow(3);

        // No document handed over: the selected seal of some window stays as it is.
        ActiveDocument lone(nullptr);
        lone.seal->sealIcon.bStar = true;
        bar.OnUseIcon();
        QVERIFY(lone.seal->sealIcon.bStar);
        QVERIFY(!lone.win.docIsModify());

        // A double click outside the icon tab uses nothing.
        ActiveDocument doc(&bar);
        doc.seal->sealIcon.bStar = true;
        // The bar still shows its starting tab, the system seals, so the click is ignored although
        // the row and the document are both valid.
        bar.onItemDoubleClicked(bar.iconListWidget()->item(3));
        QVERIFY(doc.seal->sealIcon.bStar);

        // A group as the single selection.
        doc.seal->setSelected(false);
        CSealBase* member = roundSeal(QPointF(90, 90), Qt::red);
        member->sealIcon.bStar = true;
        auto* group = new CZhuHeSeal;
        group->addToGroup({member});
        doc.win.getView()->addZuHeSeal(group);
        group->setSelected(true);
        // Adding and selecting the group are set-up steps. The mark is cleared so that the check
        // below sees only what OnUseIcon does.
        doc.win.setDocModidy(false);
        // Makes sure the group really is the single selection. Otherwise the icon might be refused
        // merely because nothing was selected, and the test would pass for the wrong reason.
        QCOMPARE(doc.win.getCurSelectSingleSeal(), static_cast<QGraphicsItem*>(group));
        bar.OnUseIcon();
        QVERIFY(member->sealIcon.bStar);
        QVERIFY(member->sealIcon.image.isNull());
        QVERIFY(!doc.win.docIsModify());

        // A document that closed before the bar heard of it.
        auto* gone = new CMyMdiSubWindow;
        // The window is deleted while the bar has it as its document. OnUseIcon must not touch the
        // dead window, and currentDocument() has to give null from then on.
        bar.OnSubWindowActivated(gone);
        delete gone;
        bar.OnUseIcon();
        QCOMPARE(bar.currentDocument(), nullptr);
    }

    void insertSystemSealInTheDocumentsColour()
    {
        TempProgramDir dir;
        CJiHeBar bar;
        QSignalSpy inserted(&bar, &CJiHeBar::insertTempSeal);
        bar.sysListWidget()->setCurrentRow(0);
        bar.OnInsSysSeal();
        QCOMPARE(inserted.count(), 0);  // no document

        ActiveDocument doc(&bar);
        doc.win.curColor = QColor(0, 0, 255);
        bar.OnInsSysSeal();
        QCOMPARE(inserted.count(), 1);
        // takeFirst empties the spy again, so the later checks can expect a count of 0. No slot
        // takes the items here, which makes the test their owner, and it deletes them below.
        const auto items = inserted.takeFirst().at(0).value<QList<QGraphicsItem*>>();
        QCOMPARE(describeAll(items), QStringList({"24 at (0, 0) #0000ff"}));
        qDeleteAll(items);

        // A kind not built yet inserts nothing.
        if (!sealKind(SEAL_LIANGZI).make) {
            // Runs only while this kind has no make function. Once it has one, the step is
            // skipped, because inserting the row would then give a seal.
            bar.sysListWidget()->setCurrentRow(23);
            bar.OnInsSysSeal();
            QCOMPARE(inserted.count(), 0);
        }
        bar.sysListWidget()->setCurrentRow(-1);
        bar.OnInsSysSeal();
        QCOMPARE(inserted.count(), 0);
    }

    void insertTemplatePlacesItsItems_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one seal") << "t1.kvzl" << QStringList({"24 at (30, 40) #0000ff"});
        QTest::newRow("group and seal")
            << "T2.kvzl"
            << QStringList({"group [24 at (100, 60) #008000; 24 at (150, 70) #000000]", "24 at (10, 20) #ff0000"});
        QTest::newRow("wrong magic") << "bad.kvzl" << QStringList();
        QTest::newRow("truncated") << "cut.kvzl" << QStringList();
    }

    void insertTemplatePlacesItsItems()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        LibraryFolder folder;
        // Has to exist before a damaged library is read: it records the warnings, so the test can
        // check them and does not wait for somebody to close a box.
        ScriptedDialogs dialogs;
        CJiHeBar bar;
        QSignalSpy inserted(&bar, &CJiHeBar::insertTempSeal);
        QSealTmpListWidget* libs = bar.tmpListWidget();
        libs->setCurrentRow(rowOfText(libs, file));
        // Without a document the command stops before it reads the file. For a damaged library
        // that matters below: exactly one message is expected, and a read here would have added
        // another.
        bar.OnInsTmp();
        QCOMPARE(inserted.count(), 0);  // no document

        ActiveDocument doc(&bar);
        bar.OnInsTmp();
        // An empty list in the table stands for a library that has to be refused as a whole. For
        // the cut file this means that no part of its content is inserted.
        if (expected.isEmpty()) {
            QCOMPARE(inserted.count(), 0);
            // The library is read only now, so only now does the user hear it is damaged.
            QCOMPARE(dialogs.messages.size(), 1);
            QCOMPARE(dialogs.messages[0].title, QStringLiteral("警告"));
            QCOMPARE(dialogs.messages[0].text, folder.lib(file) + QStringLiteral("文件格式不正确！"));
            return;
        }
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(inserted.count(), 1);
        const auto items = inserted.takeFirst().at(0).value<QList<QGraphicsItem*>>();
        QCOMPARE(describeAll(items), expected);
        qDeleteAll(items);
        // The bar's reader and the list's are one.
        QList<QGraphicsItem*> again = CJiHeBar::getlstFromLibFile(folder.lib(file));
        // This is a second read of the file with items of its own, so both lists are deleted
        // separately.
        QCOMPARE(describeAll(again), expected);
        qDeleteAll(again);
    }

    void insertedTemplateIsPlacedByTheNextClick()
    {
        LibraryFolder folder;
        CJiHeBar bar;
        ActiveDocument doc(&bar);
        // The bar only announces the items; it does not put them on the page. The test has to
        // connect the signal to the window itself.
        connect(&bar, &CJiHeBar::insertTempSeal, &doc.win, &CMyMdiSubWindow::OnInsertTemSeal);
        doc.win.resize(900, 700);
        doc.win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&doc.win));
        QSealTmpListWidget* libs = bar.tmpListWidget();
        libs->setCurrentRow(rowOfText(libs, "T2.kvzl"));
        bar.OnInsTmp();
        QCOMPARE(doc.win.getAllSeals().size(), 1);  // waiting for the click

        LabelGraphicsView* view = doc.win.getView();
        const QPoint at = view->mapFromScene(QPointF(12000, 9000));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        const QList<QGraphicsItem*> page = doc.win.getAllSeals();
        // One seal was there from the start, and the click adds two items. The group counts as
        // one, whatever it contains.
        QCOMPARE(page.size(), 3);
        // The library's stacking is kept: its first item, the group, lies on top.
        auto* group = dynamic_cast<CZhuHeSeal*>(page.at(0));
        auto* seal = dynamic_cast<CSealBase*>(page.at(1));
        QVERIFY(group && seal);
        QCOMPARE(group->members().size(), 2);
        // Placed as one: the distances between the items stay as stored.
        const QPointF a = group->members().at(0)->GetCenterPt();
        // The stored centres are (100, 60) and (150, 70) in the group and (10, 20) for the single
        // seal. Their differences are (50, 10) and (-90, -40), and these must survive although the
        // centres themselves have moved.
        const QPointF b = group->members().at(1)->GetCenterPt();
        QCOMPARE(b - a, QPointF(50, 10));
        QCOMPARE(seal->GetCenterPt() - a, QPointF(-90, -40));
        QVERIFY(a != QPointF(100, 60));
        QVERIFY(doc.win.docIsModify());
    }

    void dragCarriesFreshItems()
    {
        LibraryFolder folder;
        RecordingSysList sys;
        sys.setCurrentRow(0);
        sys.performDrag();
        QCOMPARE(sys.drags.size(), 1);
        QList<QGraphicsItem*> items = readDrag(sys.drags.first());
        // A bare list has no document to take a colour from, and the seal is expected in red. The
        // bar's insert command, by contrast, uses the document's colour.
        QCOMPARE(describeAll(items), QStringList({"24 at (0, 0) #ff0000"}));
        qDeleteAll(items);
        if (!sealKind(SEAL_LIANGZI).make) {
            sys.setCurrentRow(23);
            sys.performDrag();
            QCOMPARE(sys.drags.size(), 1);  // nothing to carry
        }

        // An icon travels as an image element; a stand-in kind plays it until that is built.
        ScopedTestSealKind image(SEAL_IMAGE);
        Recording<QIconListWidget> icons;
        // 49 rows are needed so that index 48 is the first one after the built-in icons. That row
        // alone is given a path; for row 5 the picture has to follow from the row number.
        for (int r = 0; r < 49; ++r)
            new QListWidgetItem(&icons);
        icons.item(48)->setData(QMyListWidgetBase::PathRole, folder.icon("b.gif"));
        for (int r : {5, 48}) {
            icons.setCurrentRow(r);
            icons.performDrag();
            items = readDrag(icons.drags.takeLast());
            QCOMPARE(items.size(), 1);
            auto* element = dynamic_cast<CSealBase*>(items.first());
            QVERIFY(element);
            QCOMPARE(element->sealType, int(SEAL_IMAGE));
            QVERIFY(!element->sealIcon.bStar);
            QVERIFY(element->sealIcon.bShow);
            const QString path = r == 5 ? QStringLiteral(":/icon/rc/icon/3005.gif") : folder.icon("b.gif");
            // Going through the stream may change the pixel format of an image. Both sides are
            // brought to one format so that the pixels are compared.
            QCOMPARE(element->sealIcon.image.convertToFormat(QImage::Format_ARGB32),
                     loadSealPicture(path).convertToFormat(QImage::Format_ARGB32));
            qDeleteAll(items);
        }

        Recording<QSealTmpListWidget> libs;
        for (const char* name : {"T2.kvzl", "bad.kvzl"}) {
            auto* row = new QListWidgetItem(QLatin1String(name), &libs);
            row->setData(QMyListWidgetBase::PathRole, folder.lib(QLatin1String(name)));
        }
        libs.setCurrentRow(0);
        libs.performDrag();
        QCOMPARE(libs.drags.size(), 1);
        items = readDrag(libs.drags.first());
        QCOMPARE(items.size(), 2);
        qDeleteAll(items);
        ScriptedDialogs dialogs;
        libs.setCurrentRow(1);
        libs.performDrag();
        QCOMPARE(libs.drags.size(), 1);  // an unreadable library starts no drag, and says why
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, folder.lib("bad.kvzl") + QStringLiteral("文件格式不正确！"));
    }

    void dragStartsAtTheDistance_data()
    {
        QTest::addColumn<bool>("pressOnRow");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("drags");
        // The distance is read from the application, so the rows fit any setting. With a distance
        // of 10 they give moves of (9, 0), (10, 0), (-9, 1) and (4, 5), whose summed lengths are
        // 9, 10, 10 and 9. A drag starts at 10, not only above it.
        const int d = QApplication::startDragDistance();
        QTest::newRow("one short") << true << d - 1 << 0 << false;
        QTest::newRow("exactly, straight") << true << d << 0 << true;
        QTest::newRow("exactly, summed") << true << -(d - 1) << 1 << true;
        QTest::newRow("short, summed") << true << (d - 1) / 2 << (d - 1) - (d - 1) / 2 << false;
        // A press off the rows measures from the last press that hit one.
        QTest::newRow("from the earlier press") << false << 0 << 0 << true;
        QTest::newRow("far") << true << 3 * d << 2 * d << true;
    }

    void dragStartsAtTheDistance()
    {
        QFETCH(bool, pressOnRow);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, drags);
        RecordingSysList sys;
        sys.resize(300, 800);
        sys.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sys));
        const QPoint onRow = rowCentre(&sys, 1);
        QCOMPARE(sys.dragStartPos(), QPoint(0, 0));

        sendMouse(&sys, QEvent::MouseButtonPress, onRow, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(sys.dragStartPos(), onRow);
        QCOMPARE(sys.currentRow(), 1);
        QPoint from = onRow;
        // Presses on the row and lets go, then presses on empty space. The second press leaves the
        // remembered start position on row 1, so a move that stays in the corner is already far
        // enough away to drag.
        if (!pressOnRow) {
            sendMouse(&sys, QEvent::MouseButtonRelease, onRow, Qt::LeftButton, Qt::NoButton);
            sys.setCurrentRow(2);
            from = QPoint(sys.viewport()->width() - 2, sys.viewport()->height() - 2);
            QVERIFY(!sys.itemAt(from));
            sendMouse(&sys, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            QCOMPARE(sys.dragStartPos(), onRow);
            // The press on empty space may have changed the current row. It is set again because a
            // drag needs a row to take its content from.
            sys.setCurrentRow(2);
        }
        sendMouse(&sys, QEvent::MouseMove, from + QPoint(dx, dy), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(sys.drags.size(), drags ? 1 : 0);
        sendMouse(&sys, QEvent::MouseButtonRelease, from + QPoint(dx, dy), Qt::LeftButton, Qt::NoButton);

        // Moves without the left button never drag.
        sendMouse(&sys, QEvent::MouseMove, onRow + QPoint(40, 40), Qt::NoButton, Qt::NoButton);
        // The count is compared with its earlier value, so the check holds whether or not the
        // first move started a drag.
        QCOMPARE(sys.drags.size(), drags ? 1 : 0);
    }

    void rightPressOffTheRowsLeavesNothingToDrag()
    {
        RecordingSysList sys;
        sys.resize(300, 800);
        sys.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sys));
        ScriptedDialogs dialogs;
        sys.setCurrentRow(0);
        const QPoint off(sys.viewport()->width() - 2, sys.viewport()->height() - 2);
        rightPress(&sys, off);
        QCOMPARE(sys.currentRow(), -1);
        // The left button is held and the pointer is well past the threshold, so the missing
        // current row is the only thing left to prevent a drag.
        sendMouse(&sys, QEvent::MouseMove, off - QPoint(50, 50), Qt::NoButton, Qt::LeftButton);
        QVERIFY(sys.drags.isEmpty());
    }

    void menuEnabling_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("row");  // -1: empty space
        QTest::addColumn<bool>("document");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("enabled");  // one digit per entry, separators included

        // The tab character separates an entry's name from its shortcut, and an empty string
        // stands for a separator. Names, shortcuts and order all have to match.
        const QStringList icon = {"使用该徽标\tCtrl+U", "删除选定扩展徽标\tCtrl+E", "删除所有扩展徽标", "关闭徽标集(&I)"};
        const QStringList sys = {"插入该模版\tCtrl+Ins", "", "关闭印章库(&s)"};
        const QStringList tmp = {"插入该模版\tCtrl+Ins", "", "删除选定模版\tShift+Del", "删除所有模版", "",
                                 "关闭印章库(&s)"};
        // "1001" means that the icon can be used and the list closed, while both delete entries
        // are off. Deleting all user icons is enabled only when the row itself is a user icon,
        // although the folder does hold user files in this test.
        QTest::newRow("icon: built-in, document") << 0 << 3 << true << icon << "1001";
        QTest::newRow("icon: user, no document") << 0 << 48 << false << icon << "0111";
        QTest::newRow("icon: user, document") << 0 << 48 << true << icon << "1111";
        QTest::newRow("icon: empty space") << 0 << -1 << true << icon << "0001";
        QTest::newRow("sys: row, document") << 2 << 0 << true << sys << "111";
        QTest::newRow("sys: row, no document") << 2 << 5 << false << sys << "011";
        QTest::newRow("sys: empty space") << 2 << -1 << true << sys << "011";
        QTest::newRow("tmp: row, document") << 1 << 0 << true << tmp << "111111";
        QTest::newRow("tmp: row, no document") << 1 << 1 << false << tmp << "011111";
        // "010011" reads: insert off, separator, both delete entries off, separator, close on.
        // Pressing in empty space leaves no row, and without a row "delete all" is off as well.
        QTest::newRow("tmp: empty space") << 1 << -1 << true << tmp << "010011";
    }

    void menuEnabling()
    {
        QFETCH(int, tab);
        QFETCH(int, row);
        QFETCH(bool, document);
        QFETCH(QStringList, entries);
        QFETCH(QString, enabled);
        LibraryFolder folder;
        CJiHeBar bar;
        bar.resize(350, 900);
        bar.show();
        bar.tabs()->setCurrentIndex(tab);
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        ActiveDocument doc(document ? &bar : nullptr);
        // The cast relies on the order of the tabs, 0 for icons, 1 for templates and 2 for system
        // seals, which tabsAndSizes checks.
        auto* list = static_cast<QMyListWidgetBase*>(bar.tabs()->widget(tab));
        QPoint at;
        if (row >= 0) {
            // Row 48 lies far down the list. It has to be scrolled into view before its centre is
            // worked out, or the press would miss it.
            list->scrollToItem(list->item(row));
            at = rowCentre(list, row);
        } else {
            list->scrollToTop();
            // Gives the list a current row first, so that the later check for -1 shows that the
            // press in empty space really cleared it.
            list->setCurrentRow(0);
            at = emptySpot(list);
            // At the top of a long list the corner may be covered by a row. The end of the list is
            // tried next, where the rows can stop short of the corner.
            if (at.isNull()) {
                list->scrollToBottom();
                at = emptySpot(list);
            }
            QVERIFY(!at.isNull());
        }

        ScriptedDialogs dialogs;
        rightPress(list, at);
        QCOMPARE(dialogs.menusShown.size(), 1);
        QCOMPARE(dialogs.menusShown.first(), entries);
        QCOMPARE(list->currentRow(), row);
        QString state;
        const QList<QAction*> actions = list->contextMenu()->actions();
        for (QAction* a : actions)
            state += a->isSeparator() || a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(state, enabled);
    }

    void menuEntriesRunTheBarsCommands()
    {
        LibraryFolder folder;
        CJiHeBar bar;
        bar.resize(350, 900);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        ActiveDocument doc(&bar);
        ScriptedDialogs dialogs;
        QSignalSpy inserted(&bar, &CJiHeBar::insertTempSeal);

        QSealSysWidget* sys = bar.sysListWidget();
        // The choice is queued before the press, because the menu opens and closes within
        // rightPress. The text includes the tab character and the shortcut, just as the entry has
        // them.
        dialogs.menuChoices.enqueue(QStringLiteral("插入该模版\tCtrl+Ins"));
        rightPress(sys, rowCentre(sys, 0));
        QCOMPARE(inserted.count(), 1);
        qDeleteAll(inserted.takeFirst().at(0).value<QList<QGraphicsItem*>>());

        bar.tabs()->setCurrentIndex(0);
        QIconListWidget* icons = bar.iconListWidget();
        dialogs.menuChoices.enqueue(QStringLiteral("使用该徽标\tCtrl+U"));
        rightPress(icons, rowCentre(icons, 2));
        // Row 2 belongs to 3002.gif. The comparison shows that the right press chose the row
        // before the command ran.
        QCOMPARE(doc.seal->sealIcon.image, loadSealPicture(QStringLiteral(":/icon/rc/icon/3002.gif")));

        dialogs.menuChoices.enqueue(QStringLiteral("关闭徽标集(&I)"));
        rightPress(icons, rowCentre(icons, 2));
        QVERIFY(!bar.isShowIconBarStyle());
    }

    void menuKeysWorkWhileTheListHasFocus_data()
    {
        QTest::addColumn<int>("tab");
        // User files are given by name. System seals and built-in icons are given by number, since
        // in the bar they have no text to search for.
        QTest::addColumn<QString>("row");  // the row's text
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<bool>("document");
        QTest::addColumn<QString>("effect");  // insert, icon, question or nothing
        const QKeySequence ins(Qt::CTRL | Qt::Key_Insert);
        QTest::newRow("system seal: Ctrl+Ins inserts") << 2 << "0" << ins << true << "insert";
        QTest::newRow("system seal: Ctrl+Ins without a document") << 2 << "0" << ins << false << "nothing";
        QTest::newRow("template: Ctrl+Ins inserts") << 1 << "t1.kvzl" << ins << true << "insert";
        QTest::newRow("template: Shift+Del asks") << 1 << "t1.kvzl" << QKeySequence(Qt::SHIFT | Qt::Key_Delete)
                                                  << false << "question";
        QTest::newRow("icon: Ctrl+U uses it") << 0 << "2" << QKeySequence(Qt::CTRL | Qt::Key_U) << true << "icon";
        QTest::newRow("icon: Ctrl+E asks about a user icon")
            << 0 << "a.gif" << QKeySequence(Qt::CTRL | Qt::Key_E) << true << "question";
        QTest::newRow("icon: Ctrl+E leaves a built-in one")
            << 0 << "2" << QKeySequence(Qt::CTRL | Qt::Key_E) << true << "nothing";
    }

    void menuKeysWorkWhileTheListHasFocus()
    {
        QFETCH(int, tab);
        QFETCH(QString, row);
        QFETCH(QKeySequence, key);
        QFETCH(bool, document);
        QFETCH(QString, effect);
        LibraryFolder folder;
        ScriptedDialogs dialogs;
        CJiHeBar bar;
        bar.resize(350, 900);
        bar.tabs()->setCurrentIndex(tab);
        bar.show();
        bar.activateWindow();
        // Key presses reach the menu's shortcuts only in an active window with the focus in the
        // list, so being visible is not enough here.
        QVERIFY(QTest::qWaitForWindowActive(&bar));
        QSignalSpy inserted(&bar, &CJiHeBar::insertTempSeal);
        auto* list = static_cast<QMyListWidgetBase*>(bar.tabs()->widget(tab));
        // The entries' state follows the row and the document, not only a right press.
        list->setCurrentRow(-1);
        const int r = rowOfText(list, row);
        // A text that is not found is read as a row number: "2" gives -1 in the search and then
        // row 2. The row is chosen before the document is handed over, so the entries have to
        // follow both changes.
        list->setCurrentRow(r >= 0 ? r : row.toInt());
        ActiveDocument doc(document ? &bar : nullptr);
        doc.seal->sealIcon.bStar = true;
        list->setFocus();

        QTest::keySequence(list, key);
        QCOMPARE(inserted.count(), effect == "insert" ? 1 : 0);
        if (!inserted.isEmpty())
            qDeleteAll(inserted.takeFirst().at(0).value<QList<QGraphicsItem*>>());
        // Using an icon switches the star off, so the star set above tells whether the key had
        // that effect. For the other effects it has to be still on.
        QCOMPARE(!doc.seal->sealIcon.bStar, effect == "icon");
        QCOMPARE(dialogs.questions.size(), effect == "question" ? 1 : 0);
        QVERIFY(dialogs.menusShown.isEmpty());
    }

    void deleteAsksAndRemovesExactlyTheListedFiles_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("iconsLeft");
        QTest::addColumn<QStringList>("libsLeft");

        // The order is that of the listing, so the rows and the sorted folder content can be
        // compared with the same lists.
        const QStringList allIcons = {"A.gif", "C.GIF", "a.gif", "b.gif"};
        const QStringList allLibs = {"T2.kvzl", "bad.kvzl", "cut.kvzl", "t1.kvzl"};
        QTest::newRow("one icon, 是") << "icon" << true << "确定要删除图符：a.gif吗？"
                                      << QStringList({"A.gif", "C.GIF", "b.gif"}) << allLibs;
        QTest::newRow("one icon, 否") << "icon" << false << "确定要删除图符：a.gif吗？" << allIcons << allLibs;
        QTest::newRow("all icons, 是") << "icons" << true << "确定要删除全部扩展图符吗？" << QStringList() << allLibs;
        QTest::newRow("all icons, 否") << "icons" << false << "确定要删除全部扩展图符吗？" << allIcons << allLibs;
        QTest::newRow("one template, 是") << "lib" << true << "确定要删除模版：bad.kvzl吗？" << allIcons
                                          << QStringList({"T2.kvzl", "cut.kvzl", "t1.kvzl"});
        QTest::newRow("one template, 否") << "lib" << false << "确定要删除模版：bad.kvzl吗？" << allIcons << allLibs;
        QTest::newRow("all templates, 是") << "libs" << true << "确定要删除全部模版吗？" << allIcons << QStringList();
        QTest::newRow("all templates, 否") << "libs" << false << "确定要删除全部模版吗？" << allIcons << allLibs;
    }

    void deleteAsksAndRemovesExactlyTheListedFiles()
    {
        QFETCH(QString, command);
        QFETCH(bool, yes);
        QFETCH(QString, question);
        QFETCH(QStringList, iconsLeft);
        QFETCH(QStringList, libsLeft);
        LibraryFolder folder;
        CJiHeBar bar;
        ScriptedDialogs dialogs;
        // The answer is queued before the command, which asks its question and acts on the reply
        // before it returns.
        dialogs.answers.enqueue(yes);
        // Both lists get a current row in every case. A command that worked on the wrong list
        // would then remove a row there and be noticed.
        bar.iconListWidget()->setCurrentRow(rowOfText(bar.iconListWidget(), "a.gif"));
        bar.tmpListWidget()->setCurrentRow(rowOfText(bar.tmpListWidget(), "bad.kvzl"));
        if (command == "icon")
            bar.OnDelIcon();
        else if (command == "icons")
            bar.OnDelAllIcon();
        else if (command == "lib")
            bar.OnDelTmp();
        else
            bar.OnDelAllTmp();

        QCOMPARE(dialogs.questions.size(), 1);
        QCOMPARE(dialogs.questions.first().title, QStringLiteral("警告"));
        QCOMPARE(dialogs.questions.first().text, question);
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(rowTexts(bar.iconListWidget(), 48), iconsLeft);
        QCOMPARE(rowTexts(bar.tmpListWidget()), libsLeft);
        QCOMPARE(bar.iconListWidget()->count(), 48 + iconsLeft.size());
        // On disk exactly the listed files went; what was never listed stays.
        QStringList onDisk = QDir(folder.dir.filePath("SealIcons")).entryList({"*.gif"}, QDir::Files, QDir::Name);
        // The *.gif filter ignores case, so "C.GIF" is found, and QDir::Files leaves out
        // "folder.gif". Rows and disk are compared with the same expected list, so neither can
        // change without the other.
        QCOMPARE(onDisk, iconsLeft);
        onDisk = QDir(folder.dir.filePath("SealLibs")).entryList({"*.kvzl"}, QDir::Files, QDir::Name);
        QCOMPARE(onDisk, libsLeft);
        QVERIFY(QFileInfo::exists(folder.icon("other.png")));
        QVERIFY(QFileInfo(folder.icon("folder.gif")).isDir());
        QVERIFY(QFileInfo::exists(folder.lib("page.kvz")));
    }

    void deleteWithoutARowAsksNothing()
    {
        LibraryFolder folder;
        CJiHeBar bar;
        ScriptedDialogs dialogs;
        // Both answers would be "yes". If a question were asked after all, it would lead to a
        // deletion and also show up in the row counts.
        dialogs.answers << true << true;
        bar.iconListWidget()->setCurrentRow(47);  // built-in
        bar.OnDelIcon();
        bar.tmpListWidget()->setCurrentRow(-1);
        bar.OnDelTmp();
        QVERIFY(dialogs.questions.isEmpty());
        QCOMPARE(bar.iconListWidget()->count(), 52);
        QCOMPARE(bar.tmpListWidget()->count(), 4);
    }

    void aFileThatCannotBeRemovedKeepsItsRow()
    {
        LibraryFolder folder;
        CJiHeBar bar;
        QIconListWidget* icons = bar.iconListWidget();
        // After listing, "b.gif" turns into a folder with something in it, which no file
        // removal takes away; "A.gif" is already gone from disk.
        QVERIFY(QFile::remove(folder.icon("b.gif")));
        // The name "b.gif" now belongs to a folder that is not empty, while the row from the
        // earlier listing still points to it.
        QVERIFY(QDir(folder.dir.path()).mkpath("SealIcons/b.gif/inner"));
        QVERIFY(QFile::remove(folder.icon("A.gif")));
        // A row that names a file outside its folder never removes it.
        const QString outside = folder.dir.filePath("keep.gif");
        QVERIFY(folder.dir.write("keep.gif", "x"));
        // The row keeps its text "C.GIF" but now points at an existing file in the program folder
        // itself. Deleting the row has to refuse that path and must not fall back to the file
        // named by the text.
        icons->item(rowOfText(icons, "C.GIF"))->setData(QMyListWidgetBase::PathRole, outside);

        ScriptedDialogs dialogs;
        dialogs.answers << true << true;
        icons->setCurrentRow(rowOfText(icons, "b.gif"));
        bar.OnDelIcon();
        // All four rows are still there, "A.gif" included, although its file is gone. A failed
        // deletion does not read the folder again.
        QCOMPARE(rowTexts(icons, 48), QStringList({"A.gif", "C.GIF", "a.gif", "b.gif"}));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.first().title, QStringLiteral("警告"));
        QCOMPARE(dialogs.messages.first().text, folder.icon("b.gif") + QStringLiteral("文件删除出错！"));

        // The four rows end in different ways: "A.gif" is already gone and its row goes too,
        // "a.gif" is deleted, and "C.GIF" and "b.gif" stay because their paths cannot be removed.
        bar.OnDelAllIcon();
        QCOMPARE(rowTexts(icons, 48), QStringList({"C.GIF", "b.gif"}));
        QCOMPARE(dialogs.messages.size(), 2);
        // The failures are gathered into one message, a line for each path in the order of the
        // rows. That makes two messages in total and not three.
        QCOMPARE(dialogs.messages.last().text, outside + QStringLiteral("文件删除出错！\n") + folder.icon("b.gif") +
                                                   QStringLiteral("文件删除出错！"));
        QVERIFY(QFileInfo::exists(outside));
        QVERIFY(QFileInfo::exists(folder.icon("C.GIF")));
        QVERIFY(!QFileInfo::exists(folder.icon("a.gif")));
    }
};

// Supplies the program's entry point for this test class. The include below it is needed because a
// class with Q_OBJECT defined in a .cpp file gets its generated code that way.
SEAL_TEST_MAIN(TestLibBar)
#include "tst_libbar.moc"
