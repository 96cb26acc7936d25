#pragma once

#include <QColor>
#include <QDataStream>
#include <QGraphicsItem>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>

#include "model/CBianMa.h"
#include "model/CChenLine.h"
#include "model/CIcon.h"
#include "model/CKuang.h"
#include "model/CWenZi.h"
#include "model/CZhuanLun.h"
#include "model/SealTypes.h"

class QBrush;
class QPainter;

// Counters that move whenever any seal anywhere gets another look number, another place (for a
// seal with QGraphicsItem::ItemSendsGeometryChanges, which the page gives its seals) or another
// group (GUI thread only). What a canvas works out from its selection (the bound the
// rulers and the mouse ask for on every move) holds while they stand still.
quint64 sealLookGeneration();
quint64 sealPlaceGeneration();
quint64 sealMembershipGeneration();

// Base of every seal and drawing element on a page. Positions are the seal centre in mm;
// drawing works in scene units of 0.01 mm, so it translates by 100 times the position.
// The scene never paints an item through paint(): everything goes through DrawObject().
class CSealBase : public QGraphicsItem
{
public:
    CSealBase(QPointF pos, QColor color);
    // The base part of a clone: every shared setting, the frame and icon with their
    // texture-line settings and picture, and the ink map. The caches start empty.
    explicit CSealBase(const CSealBase* other);
    ~CSealBase() override;

    enum { Type = kSealItemType };
    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    virtual void SetSealIcon(const CIcon& icon);
    // The axis-parallel box of the turned frame, in scene units around 100 × pos().
    virtual QRectF GetSealRect() const;

    // Element access: a kind that holds the element overrides these. The base holds none:
    // setters and value getters return false, pointer getters null.
    virtual bool SetNeiKuang(const CChenLine& line);
    virtual bool GetNeiKuang(CChenLine& line) const;
    virtual CChenLine* getNeiKuang() const;
    virtual bool SetChenXian(const CChenLine& line);
    virtual bool GetChenXian(CChenLine& line) const;
    virtual CChenLine* getChenXian() const;
    virtual bool SetZhuanLunXian(const CZhuanLun& lines);
    virtual bool GetZhuanLunXian(CZhuanLun& lines) const;
    virtual CZhuanLun* getZhuanLunXian() const;
    virtual bool SetDiYiWenZi(const CWenZi& text);
    virtual bool SetDiErWenZi(const CWenZi& text);
    virtual bool SetDiSanWenZi(const CWenZi& text);
    virtual bool SetDiSiWenZi(const CWenZi& text);
    virtual CWenZi* getDiYiWenZi() const;
    virtual CWenZi* getDiErWenZi() const;
    virtual CWenZi* getDiSanWenZi() const;
    virtual CWenZi* getDiSiWenZi() const;
    virtual bool GetDiYiWenZi(CWenZi& text) const;
    virtual bool GetDiErWenZi(CWenZi& text) const;
    virtual bool GetDiSanWenZi(CWenZi& text) const;
    virtual bool GetDiSiWenZi(CWenZi& text) const;
    virtual bool SetSealBianMa(const CBianMa& code);
    virtual bool GetSealBianMa(CBianMa& code) const;
    virtual CBianMa* getSealBianMa() const;

    // The one drawing entry: painter in scene units of the page; leaves its state as found.
    virtual void DrawObject(QPainter* p);
    // Seal base record; each kind writes its elements first and then calls this.
    virtual void serialize(QDataStream& s) const;
    virtual void deserialize(QDataStream& s, short version);
    // Draws the kind's elements around the seal centre, in scene units.
    virtual void DrawShiJi(QPainter* p);
    // Resizes the frame so the item rectangle becomes about w × h mm.
    virtual void SetSize(double w, double h);

    void SetColor(QColor c);
    void SetYangSeal(bool yang);
    void SetMirror(bool m);
    void SetNoice(int n);
    void SetHasIcon(bool show);
    void SetStarIcon(bool star);
    void SetWenLine(const CWenLine& l);
    void SetMainKuang(const CKuang& k);
    void setYinNiMiDu(int d);
    void setKuoZhanYinNi(bool on);
    void loadKuoZhanMap(QString path);
    void reMoveKuoZhanMap();
    void ResetImg();
    // Drops the 140 dpi raster: the seal looks different now.
    void dropSealImg();
    // A number that changes whenever something that decides how the seal looks changes: every
    // setter that drops the raster, those that keep it although the picture changes (mirror,
    // ink map, a record read in) and ResetImg, which the editing protocol runs after direct
    // writes into the fields. No two looks of any seals in a run share a number, so a picture of
    // the seal kept elsewhere (the screen's) can tell whether it still shows the seal.
    quint64 lookStamp() const { return look; }
    // Gives the seal a new look number without dropping the raster.
    void lookChanged();
    void SetSealSameFont(QString font);
    QPointF GetCenterPt() const;
    void SetCenterPt(const QPointF& p);

    // Drawing primitives the kinds call from DrawShiJi, in scene units around the centre.
    void DrawMainKuang(QPainter* p, const QBrush* b);
    void DrawNeiKuang(QPainter* p, const CChenLine& line, const QBrush* b);
    void DrawChenXian(QPainter* p, const CChenLine& line, const QBrush* b);
    void DrawZhuanLun(QPainter* p, const CZhuanLun& lines, const QBrush* b);
    // The main frame in one shape, with the seal's face and colour (no texture lines).
    void DrawRectangle(QPainter* p, const QBrush* b);
    void DrawQieRectangle(QPainter* p, const QBrush* b);
    void DrawYuanRectangle(QPainter* p, const QBrush* b);
    void DrawEllipse(QPainter* p, const QBrush* b);
    void DrawLingXing(QPainter* p, const QBrush* b);
    void DrawSanJiao(QPainter* p, const QBrush* b);
    void DrawSealText(QPainter* p, CWenZi& text, const QBrush* brush);
    void DrawBianMa(QPainter* p, const CBianMa& code, const QBrush* brush);
    void DrawLingXingBianMa(QPainter* p, const CBianMa& code, const QBrush* brush);
    void DrawSealIcon(QPainter* p, QBrush* brush);
    void DrawStar(QPainter* p, const QBrush* brush);

    // Raster cache and ink effects.
    void InitSealImg(int resolution, QColor background);
    void AddNoiceImage();
    void CrayonImage();
    // A new brush of the tinted ink map that the caller deletes, or null without a map.
    QBrush* CreateTextureBrush() const;
    void createTmpKuoZhanBmp();

    // A new clone of s made by its kind's clone constructor, or null for a kind without one
    // or an object that is not of its kind's class.
    static CSealBase* Copy(CSealBase* s);

    int state = 2;            // stored and copied, read by nothing
    bool bSpare = false;      // stored and copied, read by nothing
    QColor color;
    bool bYangSeal = true;    // yang: ink on a blank face; yin: the face is inked
    double rotation = 0;      // degrees, clockwise on the page
    bool bMirror = false;
    int noice = 0;            // blur level 0..100
    bool bEmboss = false;
    int yinNiMiDu = 1;        // ink-texture repeats across the frame
    QImage kuoZhanMap;        // ink-texture map
    QImage* tmpKuoZhanBmp = nullptr;  // the map tinted with the seal colour; owned
    bool bKuoZhanYinNi = false;
    int sealType = 0;         // SEAL_TYPE
    CKuang mainKuang;
    CIcon sealIcon;
    QImage sealImg;           // the seal rendered at 140 dpi

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    quint64 look;

    CSealBase(const CSealBase&) = delete;
    CSealBase& operator=(const CSealBase&) = delete;
};
