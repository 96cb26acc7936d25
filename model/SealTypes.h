#pragma once

// Kinds of items a page holds; the value is written before every item in a stream.
// The fixed type makes a kind a caller must refuse (negative, beyond the last) a value the
// range checks can still look at, not undefined behaviour.
enum SEAL_TYPE : int {
    SEAL_ZHUHE = 0,
    SEAL_LIANGZI = 1,
    SEAL_SANZI = 2,
    SEAL_SIZIB = 3,
    SEAL_SHULIANGZIF = 4,
    SEAL_SHANGYIXERF = 5,
    SEAL_SHANGERXYIF = 6,
    SEAL_HENGLIANGZIF = 7,
    SEAL_ZUOERYYIF = 8,
    SEAL_ZUOYIYERF = 9,
    SEAL_SIZIF = 10,
    SEAL_SANJIAO = 11,
    SEAL_LINXING = 12,
    SEAL_FZHUANLUN2 = 13,
    SEAL_FZHUANLUN1 = 14,
    SEAL_ZZTAX = 15,
    SEAL_FCW = 16,
    SEAL_ELLIPSEZL = 17,
    SEAL_ELLIPSEZL1 = 18,
    SEAL_FAPZY = 19,
    SEAL_ELLIPSE = 20,
    SEAL_YUANZL2 = 21,
    SEAL_YUANZL1 = 22,
    SEAL_YUANCW = 23,
    SEAL_YUANG = 24,
    SEAL_SHUIPX = 25,
    SEAL_SHUZX = 26,
    SEAL_RENYX = 27,
    SEAL_HUX = 28,
    SEAL_ELLIPSEX = 29,
    SEAL_JUXINX = 30,
    SEAL_YUANJX = 31,
    SEAL_QIEJX = 32,
    SEAL_SANJX = 33,
    SEAL_LINGXX = 34,
    SEAL_SHUPWENZI = 35,
    SEAL_HUANPWENZI = 36,
    SEAL_RENYWENZI = 37,
    SEAL_STARX = 38,
    SEAL_TABLE = 39,
    SEAL_IMAGE = 40
};

// Highest kind a stream may name; anything outside 0..kSealTypeMax makes no item.
constexpr int kSealTypeMax = 40;

// Shape of a main frame. Stored as a 32-bit number; the fixed type lets a file's unknown
// shape be held (and drawn as nothing) without undefined behaviour.
enum KUANG_TYPE : int {
    KUANG_RECT = 0,
    KUANG_QIE_RECT = 1,
    KUANG_YUAN_RECT = 2,
    KUANG_ELLIPSE = 3,
    KUANG_LINGXING = 4,
    KUANG_SANJIAO = 5
};

// Row layout of a text: western rows or Chinese rows. Fixed type for the same reason as SEAL_TYPE:
// layout treats any other value as neither.
enum STR_STYLE : int { STR_ENG = 0, STR_CHN = 1 };

// View tool requested of a document.
enum ViewOPCommand { VC_PAN = 0, VC_ZOOM_IN = 1, VC_ZOOM_OUT = 2, VC_NORMAL = 3 };

// Result of a view operation.
enum OPerateOb { OP_VIEW_ONLY = 0, OP_DOC_CHANGED = 1 };

// QGraphicsItem::type() values, so qgraphicsitem_cast tells seals and groups apart.
constexpr int kSealItemType = 65536 + 101;  // QGraphicsItem::UserType + 101
constexpr int kGroupItemType = 65536 + 102;
