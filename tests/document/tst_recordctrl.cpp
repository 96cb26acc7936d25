// The undo controller's list behaviour, with records that only count what is done to them.

#include <QtTest>

#include "tests/support/SealTestMain.h"
#include "document/CEditRecord.h"
#include "document/CRecordCtrl.h"

namespace {

// Holds one value and exchanges it with a shared "document" value, as real records do.
class SwapRecord : public CEditRecord
{
public:
    // Making the record also makes the edit: the old value is saved in the initialiser list,
    // before the body overwrites it.
    SwapRecord(int* doc, int value, int* destroyed)
        : CEditRecord(nullptr), doc(doc), saved(*doc), destroyed(destroyed)
    {
        *doc = value;
    }
    // The counter belongs to the test, so it can be read after the record is gone.
    ~SwapRecord() override { ++*destroyed; }
    void Operate() override
    {
        // One swap serves both directions. With doc 1 and saved 0, undo leaves doc 0 and saved 1,
        // and redo swaps them back.
        std::swap(*doc, saved);
        CEditRecord::Operate();
    }
    int* doc;
    int saved;
    int* destroyed;
};

} // namespace

class TestRecordCtrl : public QObject
{
    Q_OBJECT

private slots:
    void newControllerHasNothing()
    {
        CRecordCtrl ctrl;
        QVERIFY(!ctrl.EnableUndo());
        QVERIFY(!ctrl.EnableRedo());
        QVERIFY(!ctrl.Undo());
        QVERIFY(!ctrl.Redo());
        QCOMPARE(ctrl.curIndex, -1);
    }

    void addUndoRedo()
    {
        // Both are declared before the controller and so outlive it, which they must: its
        // destructor deletes records that still write to destroyed.
        int doc = 0, destroyed = 0;
        CRecordCtrl ctrl;
        ctrl.Add(new SwapRecord(&doc, 1, &destroyed));
        QVERIFY(ctrl.EnableUndo());
        QVERIFY(!ctrl.EnableRedo());
        QVERIFY(!ctrl.Redo());

        QVERIFY(ctrl.Undo());
        QCOMPARE(doc, 0);
        QVERIFY(!ctrl.EnableUndo());
        QVERIFY(ctrl.EnableRedo());
        QVERIFY(!ctrl.recordList.first()->bDone);
        QVERIFY(!ctrl.Undo());
        QCOMPARE(doc, 0);

        QVERIFY(ctrl.Redo());
        QCOMPARE(doc, 1);
        QVERIFY(ctrl.recordList.first()->bDone);
        QVERIFY(!ctrl.Redo());
        QCOMPARE(doc, 1);
    }

    // Undone records are not discarded by a new one: they stay behind it and redo on top of it.
    void addAfterUndoKeepsUndoneBehind()
    {
        int doc = 0, destroyed = 0;
        CRecordCtrl ctrl;
        auto* a = new SwapRecord(&doc, 1, &destroyed);
        ctrl.Add(a);
        auto* b = new SwapRecord(&doc, 2, &destroyed);
        ctrl.Add(b);
        QVERIFY(ctrl.Undo());
        QCOMPARE(doc, 1);
        auto* c = new SwapRecord(&doc, 3, &destroyed);
        ctrl.Add(c);

        // A was the last record done, at index 0, so C goes in at 1 and pushes the undone B to 2.
        QCOMPARE(ctrl.recordList, (QList<CEditRecord*>{a, c, b}));
        QCOMPARE(ctrl.curIndex, 1);
        QVERIFY(ctrl.EnableRedo());
        QVERIFY(ctrl.Redo());
        QCOMPARE(doc, 2); // B's saved state applied on top of C
        QCOMPARE(ctrl.curIndex, 2);

        // And everything unwinds back to the start.
        QVERIFY(ctrl.Undo());
        // B's redo swapped again, so B now holds C's 3 rather than the 1 it first saved. Undoing
        // it therefore returns to C's state.
        QCOMPARE(doc, 3);
        QVERIFY(ctrl.Undo());
        QCOMPARE(doc, 1);
        QVERIFY(ctrl.Undo());
        QCOMPARE(doc, 0);
        QVERIFY(!ctrl.Undo());
    }

    void addNullChangesNothing()
    {
        int doc = 0, destroyed = 0;
        CRecordCtrl ctrl;
        ctrl.Add(nullptr);
        QCOMPARE(ctrl.curIndex, -1);
        QVERIFY(ctrl.recordList.isEmpty());
        ctrl.Add(new SwapRecord(&doc, 1, &destroyed));
        // With a record present, a null must not move the index off it either.
        ctrl.Add(nullptr);
        QCOMPARE(ctrl.curIndex, 0);
        QCOMPARE(ctrl.recordList.size(), 1);
    }

    void resetAndDestructionDeleteEveryRecordOnce()
    {
        int doc = 0, destroyed = 0;
        {
            // The inner scope runs the controller's destructor before the last count is checked.
            CRecordCtrl ctrl;
            for (int i = 1; i <= 3; ++i)
                ctrl.Add(new SwapRecord(&doc, i, &destroyed));
            // Leaves one record undone, so Reset has to delete records on both sides of the
            // current index to reach 3.
            ctrl.Undo();
            ctrl.Reset();
            QCOMPARE(destroyed, 3);
            QCOMPARE(ctrl.curIndex, -1);
            QVERIFY(!ctrl.EnableUndo());
            QVERIFY(!ctrl.EnableRedo());
            ctrl.Add(new SwapRecord(&doc, 4, &destroyed));
        }
        // Exactly 4 means the destructor deleted the new record and did not touch the three from
        // Reset again.
        QCOMPARE(destroyed, 4);
    }
};

SEAL_TEST_MAIN(TestRecordCtrl)
#include "tst_recordctrl.moc"
