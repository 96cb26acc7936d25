/*
 * Keeps the state that all seals share and keeps what is derived from it in step. A setter writes
 * its field, passes the change on to the icon or the tinted ink map where they depend on it, and
 * then either drops the cached raster or only takes a new look number. Cloning and the stream
 * record cover the same shared state, with the frame and icon handling their own parts. The
 * counters at the top are plain globals shared by all seals, which is why they belong to the GUI
 * thread.
 */
#include "model/CSealBase.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

#include "model/SealInkEffects.h"
#include "model/SealStreamUtil.h"

namespace {
// Look numbers of all seals come from one counter (GUI thread only), so a number never returns.
quint64 lastLookNumber = 0;
quint64 placeChanges = 0;
quint64 membershipChanges = 0;

quint64 nextLookNumber()
{
    // Counts up before returning, so the first number is 1, and sealLookGeneration() returns the
    // number handed out last.
    return ++lastLookNumber;
}
} // namespace

quint64 sealLookGeneration()
{
    return lastLookNumber;
}

quint64 sealPlaceGeneration()
{
    return placeChanges;
}

quint64 sealMembershipGeneration()
{
    return membershipChanges;
}

// Starts with a plain 20 × 20 mm rectangular frame with a 1 mm line. Each new seal, clones
// included, takes its own look number here.
CSealBase::CSealBase(QPointF pos, QColor c)
    : color(c), mainKuang(20, 20, 1, KUANG_RECT, 0), sealIcon(QString()), look(nextLookNumber())
{
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    setPos(pos);
}

QVariant CSealBase::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Both cases are notifications sent after the change, so whoever sees a moved counter also
    // sees the new place or parent.
    if (change == ItemPositionHasChanged)
        ++placeChanges;
    else if (change == ItemParentHasChanged)
        ++membershipChanges;
    return QGraphicsItem::itemChange(change, value);
}

// Delegates to the main constructor first, so a null source still gives a complete default seal,
// red and at the origin.
CSealBase::CSealBase(const CSealBase* other) : CSealBase(QPointF(0, 0), QColor(255, 0, 0))
{
    if (!other)
        return;
    bSpare = other->bSpare;
    rotation = other->rotation;
    bYangSeal = other->bYangSeal;
    color = other->color;
    sealType = other->sealType;
    setPos(other->pos());
    state = other->state;
    mainKuang = other->mainKuang;
    // Assigning a CKuang leaves the texture-line settings out, so they are copied separately.
    // CWenLine's assignment clears bCreated only when a setting differs, so it is cleared here by
    // hand: the clone has no generated lines of its own yet.
    mainKuang.wenLine = other->mainKuang.wenLine;
    mainKuang.wenLine.bCreated = false;
    sealIcon = other->sealIcon;
    // The icon's assignment skips these two values because they normally follow the seal, so a
    // clone has to fetch them itself.
    sealIcon.color = other->sealIcon.color;
    sealIcon.bAntiColor = other->sealIcon.bAntiColor;
    bMirror = other->bMirror;
    noice = other->noice;
    bEmboss = other->bEmboss;
    if (!other->kuoZhanMap.isNull())
        kuoZhanMap = other->kuoZhanMap.copy();
    yinNiMiDu = other->yinNiMiDu;
    bKuoZhanYinNi = other->bKuoZhanYinNi;
    // Runs after the colour has been copied, since the map is tinted with the seal's colour.
    if (!kuoZhanMap.isNull())
        createTmpKuoZhanBmp();
}

CSealBase::~CSealBase()
{
    forgetSealRaster(this);
    delete tmpKuoZhanBmp;
}

// Box of the turned frame: each side adds up the projections of width and height, and the absolute
// values keep it positive in every quadrant. A 20 × 10 mm frame turned by 90 degrees at (50, 30)
// gives w = 1000 and h = 2000, so the box starts at (4500, 2000).
QRectF CSealBase::GetSealRect() const
{
    const double a = rotation * 3.1415926 / 180;
    const double W = mainKuang.dWidth, H = mainKuang.dHeight;
    const double w = 100 * W * std::fabs(std::cos(a)) + 100 * H * std::fabs(std::sin(a));
    const double h = 100 * W * std::fabs(std::sin(a)) + 100 * H * std::fabs(std::cos(a));
    const QPointF p = pos();
    return QRectF(100 * p.x() - w / 2, 100 * p.y() - h / 2, w, h);
}

QRectF CSealBase::boundingRect() const
{
    // Adds a margin of 0.5 mm on each side of the frame's box.
    return GetSealRect().adjusted(-50, -50, 50, 50);
}

void CSealBase::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

void CSealBase::SetSealIcon(const CIcon& icon)
{
    sealIcon = icon;
    // The assignment leaves the icon's old colour in place, so the seal's colour is set again.
    sealIcon.setColor(color);
    dropSealImg();
}

bool CSealBase::SetNeiKuang(const CChenLine&) { return false; }
bool CSealBase::GetNeiKuang(CChenLine&) const { return false; }
CChenLine* CSealBase::getNeiKuang() const { return nullptr; }
bool CSealBase::SetChenXian(const CChenLine&) { return false; }
bool CSealBase::GetChenXian(CChenLine&) const { return false; }
CChenLine* CSealBase::getChenXian() const { return nullptr; }
bool CSealBase::SetZhuanLunXian(const CZhuanLun&) { return false; }
bool CSealBase::GetZhuanLunXian(CZhuanLun&) const { return false; }
CZhuanLun* CSealBase::getZhuanLunXian() const { return nullptr; }
bool CSealBase::SetDiYiWenZi(const CWenZi&) { return false; }
bool CSealBase::SetDiErWenZi(const CWenZi&) { return false; }
bool CSealBase::SetDiSanWenZi(const CWenZi&) { return false; }
bool CSealBase::SetDiSiWenZi(const CWenZi&) { return false; }
CWenZi* CSealBase::getDiYiWenZi() const { return nullptr; }
CWenZi* CSealBase::getDiErWenZi() const { return nullptr; }
CWenZi* CSealBase::getDiSanWenZi() const { return nullptr; }
CWenZi* CSealBase::getDiSiWenZi() const { return nullptr; }
bool CSealBase::GetDiYiWenZi(CWenZi&) const { return false; }
bool CSealBase::GetDiErWenZi(CWenZi&) const { return false; }
bool CSealBase::GetDiSanWenZi(CWenZi&) const { return false; }
bool CSealBase::GetDiSiWenZi(CWenZi&) const { return false; }
bool CSealBase::SetSealBianMa(const CBianMa&) { return false; }
bool CSealBase::GetSealBianMa(CBianMa&) const { return false; }
CBianMa* CSealBase::getSealBianMa() const { return nullptr; }

void CSealBase::DrawShiJi(QPainter*) {}

// The order counts: the new width is worked out from the old height, and the new height from the
// new width. For an unturned frame 20 mm high, a request for 30 × 20 gives W = 30 and then H = 20.
// The old sizes are kept in W0 and H0 because the icon is scaled by the ratio of new to old: going
// from 20 to 30 mm wide turns a 5 mm icon width into 7.5 mm.
void CSealBase::SetSize(double x, double y)
{
    const double W0 = mainKuang.dWidth, H0 = mainKuang.dHeight;
    const double a = rotation * 3.141592653589793 / 180;
    const double s = std::sin(a), c = std::cos(a);
    const double W = std::sqrt((x - H0 * s) * (x - H0 * s) + (y - H0 * c) * (y - H0 * c));
    const double H = std::sqrt((x - W * c) * (x - W * c) + (y - W * s) * (y - W * s));
    mainKuang.dWidth = W;
    mainKuang.dHeight = H;
    dropSealImg();
    // A frame of no width or height has no ratio to scale by: that side of the icon stays.
    const double iw = W0 > 0 ? sealIcon.dWidth * W / W0 : sealIcon.dWidth;
    const double ih = H0 > 0 ? sealIcon.dHeight * H / H0 : sealIcon.dHeight;
    sealIcon.SetSize(iw, ih);
}

void CSealBase::SetColor(QColor c)
{
    color = c;
    sealIcon.setColor(c);
    // The tinted map holds the old colour in its pixels, so it has to be made again from the
    // untinted one.
    if (!kuoZhanMap.isNull())
        createTmpKuoZhanBmp();
    dropSealImg();
}

void CSealBase::SetYangSeal(bool yang)
{
    bYangSeal = yang;
    // The icon's flag is the opposite of yang, so the two have to change together.
    sealIcon.setAntiColor(!yang);
    dropSealImg();
}

void CSealBase::SetMirror(bool m)
{
    bMirror = m;
    lookChanged();
}

void CSealBase::SetNoice(int n)
{
    // A level outside 0..100 changes nothing at all; both ends are accepted.
    if (n < 0 || n > 100)
        return;
    noice = n;
    dropSealImg();
    // A QObject cannot be copy-constructed, so the working copy is built empty and then assigned.
    // Every accepted level, 0 included, switches on the icon's bWhiteToTrans.
    CIcon icon{QString()};
    icon = sealIcon;
    icon.bWhiteToTrans = true;
    SetSealIcon(icon);
}

void CSealBase::SetHasIcon(bool show)
{
    if (show != sealIcon.bShow) {
        sealIcon.bShow = show;
        dropSealImg();
    }
}

void CSealBase::SetStarIcon(bool star)
{
    // Ignored while the icon is hidden, so a caller that wants a star has to show the icon first.
    if (sealIcon.bShow && star != sealIcon.bStar) {
        sealIcon.bStar = star;
        dropSealImg();
    }
}

void CSealBase::SetWenLine(const CWenLine& l)
{
    mainKuang.wenLine = l;
    dropSealImg();
}

void CSealBase::SetMainKuang(const CKuang& k)
{
    // The seal keeps its own texture-line settings here; those of k have to be passed through
    // SetWenLine().
    mainKuang = k;
    dropSealImg();
}

void CSealBase::setYinNiMiDu(int d)
{
    if (d != yinNiMiDu) {
        yinNiMiDu = d;
        dropSealImg();
    }
}

void CSealBase::setKuoZhanYinNi(bool on)
{
    bKuoZhanYinNi = on;
    // Switching off does more than clear the flag, because the map is removed too.
    if (!on)
        reMoveKuoZhanMap();
    lookChanged();
}

void CSealBase::ResetImg()
{
    dropSealImg();
    // Also clears the icon's coloured picture, which dropSealImg() alone leaves in place.
    sealIcon.clearTmpImg();
}

void CSealBase::dropSealImg()
{
    sealImg = QImage();
    lookChanged();
}

void CSealBase::lookChanged()
{
    look = nextLookNumber();
}

void CSealBase::SetSealSameFont(QString font)
{
    if (font.isEmpty())
        return;
    // Starts with an empty text, so nothing is written back until a getter has filled it in.
    CWenZi work = CWenZi::standard();
    using Getter = bool (CSealBase::*)(CWenZi&) const;
    using Setter = bool (CSealBase::*)(const CWenZi&);
    // The two tables are matched by index. Calls through pointers to virtual members still reach
    // the overrides of the seal's kind.
    const Getter getters[] = {&CSealBase::GetDiYiWenZi, &CSealBase::GetDiErWenZi, &CSealBase::GetDiSanWenZi,
                              &CSealBase::GetDiSiWenZi};
    const Setter setters[] = {&CSealBase::SetDiYiWenZi, &CSealBase::SetDiErWenZi, &CSealBase::SetDiSanWenZi,
                              &CSealBase::SetDiSiWenZi};
    for (int i = 0; i < 4; ++i) {
        (this->*getters[i])(work);
        if (!work.text.isEmpty()) {
            work.font = font;
            (this->*setters[i])(work);
        }
    }
}

QPointF CSealBase::GetCenterPt() const
{
    return pos();
}

void CSealBase::SetCenterPt(const QPointF& p)
{
    setPos(p);
}

void CSealBase::serialize(QDataStream& s) const
{
    s << qint32(yinNiMiDu) << bKuoZhanYinNi;
    const bool hasMap = !kuoZhanMap.isNull();
    // The flag tells the reader whether a picture follows; without a map no picture bytes are
    // written.
    s << hasMap;
    if (hasMap)
        s << kuoZhanMap;
    s << bEmboss << pos() << qint32(sealType) << bSpare << bYangSeal << qint32(state) << color << rotation
      << bMirror << qint32(noice);
    mainKuang.serialize(s);
    sealIcon.serialize(s);
}

// Each block is read only for the versions that have it. A version 1 record starts at the
// position, version 2 puts the emboss flag before it, and versions 3 and 4 put the ink-texture
// fields before both. Fields that a version lacks keep the value the seal already had.
void CSealBase::deserialize(QDataStream& s, short version)
{
    if (version == 3 || version == 4) {
        bool hasMap = false;
        readBounded(s, yinNiMiDu, kMaxFileInteger);
        s >> bKuoZhanYinNi >> hasMap;
        if (hasMap) {
            reMoveKuoZhanMap();
            kuoZhanMap = ReadBmp(s);
            if (!kuoZhanMap.isNull())
                createTmpKuoZhanBmp();
        }
    }
    if (version >= 2 && version <= 4)
        s >> bEmboss;
    if (version >= 1 && version <= 4) {
        QPointF p;
        // Fixed 32-bit locals match the qint32 casts in serialize().
        qint32 type = 0, st = 0, n = 0;
        // Where a page can hold it: far beyond, pixel conversions of its place overflow.
        readBounded(s, p, kMaxFileLength);
        setPos(p);
        s >> type >> bSpare >> bYangSeal >> st >> color;
        readAngle(s, rotation);
        s >> bMirror >> n;
        sealType = type;
        state = st;
        noice = qBound(0, int(n), 100);  // a blur level outside 0..100 is damage
    }
    mainKuang.deserialize(s, version);
    sealIcon.deserialize(s, version);
    lookChanged();
}
