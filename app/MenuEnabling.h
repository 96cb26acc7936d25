#pragma once

class CMyMdiSubWindow;

// What the enabling rule of the menu entries looks at, taken from the active document (all
// zero and false without one) and from the main window's paste list.
struct MenuFacts
{
    bool hasDocument = false;
    bool modified = false;
    bool canUndo = false;
    bool canRedo = false;
    int selected = 0;            // selected top-level items; a group counts once
    int items = 0;               // top-level items of the document
    bool firstEmbossed = false;  // the first selected item is an embossed seal
    bool firstIsGroup = false;   // the first selected item is a group
    bool singleAtTop = false;    // the single selected item is already first in layer order
    bool singleAtBottom = false;
    bool pageView = false;
    bool rulerShown = false;
    bool pasteHasItems = false;

    static MenuFacts of(CMyMdiSubWindow* window, bool pasteHasItems);
};

// Enabled and checked states of the entries that depend on the document; every other entry
// stays enabled throughout.
struct MenuEnabling
{
    bool documentOnly = false;    // 关闭, 全部关闭, 保存为, 打印预览, 打印
    bool save = false;
    bool saveAsTemp = false;
    bool undo = false;
    bool redo = false;
    bool cutCopyDelete = false;
    bool paste = false;
    bool deleteAllSelectAll = false;
    bool toTop = false;
    bool toBottom = false;
    bool setColor = false;
    bool iconFromFile = false;
    bool clearIcon = false;
    bool alignSelection = false;  // the seven alignments among the selected items
    bool alignPage = false;       // the four alignments to the page edges
    bool viewEntries = false;     // 页面视图, 页面标尺, zoom, 平移视图
    bool group = false;
    bool groupChecked = false;    // checked: the command ungroups the selected group
    bool exportImage = false;
    bool exportOffice = false;

    static MenuEnabling from(const MenuFacts& f);
};
