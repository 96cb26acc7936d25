/*
 * Runs the rule that turns facts about the current document into enabled and checked menu entries,
 * without building a window or a menu. A table pairs each set of facts with the names of the flags
 * that must come out true, and one slot runs every row through MenuEnabling::from. Because the
 * whole list is compared, a flag that is wrongly on fails a row just as a missing one does. A
 * separate slot covers collecting the facts when there is no document.
 */
#include <QTest>

#include "support/SealTestMain.h"
#include "app/MenuEnabling.h"

// Lets addColumn and QFETCH carry a MenuFacts through the test table. It has to stand at global
// scope, ahead of those uses.
Q_DECLARE_METATYPE(MenuFacts)

// The rule that enables and checks the document-dependent menu entries.
class TestMenuEnabling : public QObject
{
    Q_OBJECT
private:
    // Lists the flags that are true, in the fixed order of the calls below. The expected strings
    // must name them in this same order, since the lists are compared element by element. A flag
    // not added here goes unchecked by the table.
    static QStringList on(const MenuEnabling& m)
    {
        QStringList names;
        const auto add = [&names](bool b, const char* name) {
            if (b)
                names << QString::fromLatin1(name);
        };
        add(m.documentOnly, "documentOnly");
        add(m.save, "save");
        add(m.saveAsTemp, "saveAsTemp");
        add(m.undo, "undo");
        add(m.redo, "redo");
        add(m.cutCopyDelete, "cutCopyDelete");
        add(m.paste, "paste");
        add(m.deleteAllSelectAll, "deleteAllSelectAll");
        add(m.toTop, "toTop");
        add(m.toBottom, "toBottom");
        add(m.setColor, "setColor");
        add(m.iconFromFile, "iconFromFile");
        add(m.clearIcon, "clearIcon");
        add(m.alignSelection, "alignSelection");
        add(m.alignPage, "alignPage");
        add(m.viewEntries, "viewEntries");
        add(m.group, "group");
        add(m.groupChecked, "groupChecked");
        add(m.exportImage, "exportImage");
        add(m.exportOffice, "exportOffice");
        return names;
    }

    // Sets only the counts; rows that need the stacking, emboss or group facts set them
    // afterwards.
    static MenuFacts doc(int items, int selected)
    {
        MenuFacts f;
        f.hasDocument = true;
        f.items = items;
        f.selected = selected;
        return f;
    }

private slots:
    void rule_data()
    {
        QTest::addColumn<MenuFacts>("facts");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no document") << MenuFacts() << "";
        // Pasting depends on the paste list alone, so it is on even without a document.
        MenuFacts paste;
        paste.pasteHasItems = true;
        QTest::newRow("no document, paste list filled") << paste << "paste";

        QTest::newRow("empty page") << doc(0, 0) << "documentOnly viewEntries";
        QTest::newRow("one item on the page, none selected")
            << doc(1, 0) << "documentOnly deleteAllSelectAll viewEntries";

        MenuFacts modified = doc(1, 0);
        modified.modified = true;
        modified.canUndo = true;
        QTest::newRow("modified, with undo")
            << modified << "documentOnly save undo deleteAllSelectAll viewEntries";

        // An only item is top and bottom at once, so neither toTop nor toBottom is expected.
        MenuFacts seal = doc(1, 1);
        seal.singleAtTop = seal.singleAtBottom = true;
        QTest::newRow("one seal, the only item")
            << seal
            << "documentOnly saveAsTemp cutCopyDelete deleteAllSelectAll setColor iconFromFile clearIcon "
               "alignPage viewEntries exportImage exportOffice";

        MenuFacts topOfTwo = doc(2, 1);
        topOfTwo.singleAtTop = true;
        QTest::newRow("one seal of two, already on top")
            << topOfTwo
            << "documentOnly saveAsTemp cutCopyDelete deleteAllSelectAll toBottom setColor iconFromFile "
               "clearIcon alignPage viewEntries exportImage exportOffice";

        // Neither end flag is set, so both moves are expected.
        MenuFacts middle = doc(3, 1);
        QTest::newRow("one seal in the middle of three")
            << middle
            << "documentOnly saveAsTemp cutCopyDelete deleteAllSelectAll toTop toBottom setColor "
               "iconFromFile clearIcon alignPage viewEntries exportImage exportOffice";

        // Compared with the plain single seal, emboss takes away saveAsTemp, setColor, clearIcon
        // and exportOffice, but iconFromFile stays.
        MenuFacts embossed = doc(1, 1);
        embossed.firstEmbossed = true;
        embossed.singleAtTop = embossed.singleAtBottom = true;
        QTest::newRow("one embossed seal")
            << embossed
            << "documentOnly cutCopyDelete deleteAllSelectAll iconFromFile alignPage viewEntries exportImage";

        // With two selected, toTop and toBottom stay off although neither end flag is set: the
        // moves need a single selection.
        QTest::newRow("two items")
            << doc(2, 2)
            << "documentOnly saveAsTemp cutCopyDelete deleteAllSelectAll setColor alignSelection alignPage "
               "viewEntries group exportImage exportOffice";

        // A single selected group keeps the group entry enabled and also checks it; iconFromFile
        // goes, while clearIcon stays.
        MenuFacts group = doc(1, 1);
        group.firstIsGroup = true;
        group.singleAtTop = group.singleAtBottom = true;
        QTest::newRow("one group")
            << group
            << "documentOnly saveAsTemp cutCopyDelete deleteAllSelectAll setColor clearIcon alignPage "
               "viewEntries group groupChecked exportImage exportOffice";
    }
    void rule()
    {
        QFETCH(MenuFacts, facts);
        QFETCH(QString, expected);
        // Skipping empty parts turns an expectation without names into an empty list, not a list
        // holding one empty string.
        QCOMPARE(on(MenuEnabling::from(facts)), expected.split(' ', Qt::SkipEmptyParts));
    }

    void noDocumentGivesNoFacts()
    {
        // The paste fact comes from the second argument, so it survives the null document.
        const MenuFacts f = MenuFacts::of(nullptr, true);
        QVERIFY(!f.hasDocument);
        QCOMPARE(f.selected, 0);
        QCOMPARE(f.items, 0);
        QVERIFY(!f.firstEmbossed);
        QVERIFY(f.pasteHasItems);
    }
};

SEAL_TEST_MAIN(TestMenuEnabling)
#include "tst_menuenabling.moc"
