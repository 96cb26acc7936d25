#pragma once

// How a property page uses this base (every page follows the same pattern):
//
// - Bind: the page's load operation (reFresh(CSealBase*), or OnSelected(...) for a page that
//   edits one text or the rotary lines) stores the element and fills the controls. A seal page
//   binds through PropertyBase::reFresh(seal); a drawing element's page binds through
//   ElementPage; a page with an element pointer of its own keeps it beside pSeal and clears it
//   in forgetBinding().
// - Build: the controls are members held by value, put into the page's layout with addSection,
//   addRow and addPair.
// - Fill silently: every fill runs inside a `Filling guard(this);` and sets controls through
//   show(...), which leaves a control alone when it already shows the value (typing is never
//   interrupted). Edit handlers start with `if (!canEdit(bound)) return;`, so a fill never
//   writes back, rounds nothing stored and marks nothing modified. Refreshes arrive nested
//   inside every edit (the document's modified mark refreshes the whole dialog).
// - Edit: write the new value into the element, call editDone(seal or element) (drops that
//   seal's raster, marks the document modified, repaints), then set the modified flag of the
//   group of settings that changed.
// - Flags: saveInitValue() (entry) copies every group's old value into the page's snapshot
//   members and clears all flags; with nothing bound it only clears them.
// - Records on leave: pageSheZhiFinish() takes the bound targets into locals first (each record
//   handed over refreshes the dialog, which may rebind the page), then, in the page's order,
//   handRecord<Record>(target, snapshot) for each group whose flag is set. handRecord makes
//   nothing when the page's document is gone or going.
// - Other records while the page is open (a colour from the menu, a move on the canvas): the
//   page's records go first, then beginNewStep() starts the page's next step from what the
//   element is then, so undo takes the steps back in the order they were made.

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QString>
#include <QWidget>
#include <utility>

#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "properties/MyQLabel.h"
#include "properties/MySpinBox.h"
#include "properties/PropertyTitle.h"

class CSealBase;
class QBoxLayout;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QSpinBox;
class QTextEdit;

class PropertyBase : public QWidget
{
    Q_OBJECT
public:
    explicit PropertyBase(QWidget* parent = nullptr);

    // Binds the seal (null allowed) and shows its ink-texture state. A page that shows more
    // binds and fills its own controls after this.
    virtual void reFresh(CSealBase* seal);
    // Stores the page's document; a null window keeps the previous one. The tree page and the
    // image page do more.
    virtual void OnSubWindowActivated(CMyMdiSubWindow* window);

    CSealBase* boundSeal() const { return pSeal; }
    CMyMdiSubWindow* documentWindow() const { return pWindow; }
    // The document is closing: every pointer into its items is dropped. Pages with element
    // pointers of their own clear them and call this.
    virtual void forgetBinding();
    // The page's document is closing: its binding goes, and so does the document.
    void forgetDocument()
    {
        forgetBinding();
        pWindow = nullptr;
    }

    // Whether an edit was made on the page since the dialog last entered it: its records are
    // still to come, so undo has something to undo even before the page is left.
    bool hasEdits() const { return edited; }
    void clearEdits() { edited = false; }
    // Whether the page is handing a record of its own to the document right now.
    bool handingRecord() const { return handing; }
    // Another record has joined the document's history while the page is open, after the page's
    // own were handed over: what the page changes from now on is a step of its own, starting
    // from the element as it is now. Pages whose load operation takes the snapshot retake it.
    virtual void beginNewStep() { saveInitValue(); }

    // The number of the built-in ink-texture map that the next press of "指纹" loads (101..114),
    // shared by all pages.
    static int nextBuiltInInkMap();

public slots:
    // Entry and leave hooks, run by the dialog when the page becomes current and when it stops
    // being current. Empty here and on the tree page.
    virtual void saveInitValue() {}
    virtual void pageSheZhiFinish() {}

protected slots:
    void OnChangeMiduNum(int iMidu);
    void OnDingZhi(bool bChecked);
    void OnChangeZhiWen(bool);
    void OnSetOtherZhiWen(bool);
    void OnClearZhiWen(bool);

protected:
    // While one lives, the page is filling its controls and its edit handlers do nothing.
    class Filling
    {
    public:
        explicit Filling(PropertyBase* page) : page(page), was(page->filling) { page->filling = true; }
        ~Filling() { page->filling = was; }
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;

    private:
        PropertyBase* page;
        bool was;
    };

    bool isFilling() const { return filling; }
    // An edit handler may write: not filling, something bound, and a document to mark.
    bool canEdit(const void* bound) const { return !filling && bound && recordView(); }
    // After an edit has written into the element: the seal holding it drops its raster (also a
    // group member or a seal that is not selected), the document is marked modified, which
    // refreshes the dialog before this returns, and the view is repainted.
    void editDone(CSealBase* changed);
    void editDone(const QObject* element);

    // The view of the page's document, or null when there is none or it is being destroyed.
    LabelGraphicsView* recordView() const;
    // Hands a new record, built on the document's view, to the document's undo list.
    template <class Record, class... Args> void handRecord(Args&&... args)
    {
        if (LabelGraphicsView* view = recordView()) {
            const QScopedValueRollback<bool> mark(handing, true);
            view->recordOperate(new Record(view, std::forward<Args>(args)...));
        }
    }

    // Shows a value unless the control already shows it; the caller holds a Filling guard.
    // The icon picture controls, shared by two pages, fill with these too.
    friend class IconPictureControls;
    static void show(QDoubleSpinBox* box, double value);
    static void show(QSpinBox* box, int value);
    static void show(QCheckBox* box, bool checked);
    static void show(QComboBox* box, int index);
    static void show(QTextEdit* box, const QString& text);
    static void show(QFontComboBox* box, const QString& family);
    // A text box's maxLength, which QTextEdit lacks: what was just typed or pasted (it ends at
    // the cursor) loses its end until the box holds maxLength characters. True when it cut.
    static bool limitLength(QTextEdit* box, int maxLength);

    // Page building: a section title, a caption beside its control, two controls side by side.
    static void addSection(QBoxLayout* layout, PropertyTitle& title, const char* text);
    static void addRow(QBoxLayout* layout, MyQLabel& caption, const char* text, QWidget& control);
    static void addPair(QBoxLayout* layout, QWidget& left, QWidget& right);
    // A hidden row hides its caption with it.
    static void showRow(QWidget& caption, QWidget& control, bool shown);
    // Strokes are kept in 0.01 mm and shown in mm; a typed value is cut, not rounded, to a
    // whole hundredth (0.29 is stored as 28: 100 x 0.29 falls just short of 29 in binary).
    static int strokeFromMm(double mm) { return int(100 * mm); }

    // The ink-texture section ("定制效果") under the page's own rows, with its texts.
    void addInkTextureSection(QBoxLayout* layout);

    PropertyTitle dingZhiTitle;
    MyQLabel miDuLabel;
    MySpinBox miDuSpin;
    QCheckBox dingZhiCheck;
    QPushButton zhiWenButton;
    QPushButton otherZhiWenButton;
    QPushButton clearZhiWenButton;

    CSealBase* pSeal = nullptr;         // bound seal; not owned
    QPointer<CMyMdiSubWindow> pWindow;  // the page's document

private:
    // The section's handlers change the seal outside the undo history.
    bool inkEditable() const { return !filling && pSeal && recordView(); }
    void inkChanged(CSealBase* seal);
    // Drops the seal's raster, marks the document modified and repaints.
    void documentChanged(CSealBase* changed);
    static int& builtInInkMap();

    bool filling = false;
    bool edited = false;
    bool handing = false;
};
