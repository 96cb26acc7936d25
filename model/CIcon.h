#pragma once

#include <QColor>
#include <QDataStream>
#include <QImage>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class QBrush;
class QPainter;

// The icon in the middle of a seal: a picture or a five-point star, with optional
// texture lines of its own.
class CIcon : public QObject
{
public:
    explicit CIcon(QString path);
    ~CIcon() override = default;

    // Copies every setting and the picture, but not the colour and the anti-colour flag,
    // which follow the seal that holds the icon. New texture lines are generated only when
    // the size (at single precision), the line count or the line kind changed.
    CIcon& operator=(const CIcon& o);

    virtual void serialize(QDataStream& s) const;
    virtual void deserialize(QDataStream& s, short version);

    void setColor(QColor c);
    void setAntiColor(bool anti);
    void setColorFromPen(bool fromPen);
    void setWenXianWidth(double w);
    void setWenXianNum(int n);
    void setWenXianZhiXian(bool straight);
    void SetSize(double width, double height);
    // Loads a picture file, scaled down to fit on loading. A path that cannot be read keeps the
    // picture the icon had and tells the user; false then, and for an empty path.
    bool LoadIconBmp(QString path);
    void Clear();
    // The picture coloured for drawing; made anew when a brush is given or none exists yet.
    QImage* getImage(QBrush* brush);
    void resetImg(QBrush* brush);
    void clearTmpImg();

    // Texture lines across the icon.
    void AddQuWenXian();
    void AddZhiWenXian();
    void DrawWenXian(QPainter* p, QColor colour);

    // Emboss: the picture with a seal's raster pressed into it.
    void createEmbossImg(QImage raster, QPointF pos, bool yang, QPainter* painter, int resolution);
    static void Rgb2Hsv(float r, float g, float b, float& h, float& s, float& v);
    static void Hsv2Rgb(float h, float s, float v, float& r, float& g, float& b);

    bool bShow = true;
    bool bStar = false;
    double dLineWidth = 0;  // star outline, mm
    double dWidth = 5;      // mm
    double dHeight = 5;     // mm
    double dXoffset = 0;    // mm
    double dYoffset = 0;    // mm, positive moves down
    bool bAntiColor = false;
    QColor color = QColor(255, 0, 0);
    bool bWhiteToTrans = true;
    bool bColorFromPen = true;
    QPainterPath wenXianPath;  // 0.01 mm around the icon centre
    QImage image;
    QImage tmpImage;
    double dWenXianWidth = 0.08;  // mm
    int iWenXianNum = 0;
    bool bWenXianZhiXian = false;

private:
    void regenerateWenXian();
};

// Image stream form shared by every record: a 32-bit 1 and a PNG, or a 32-bit 0 for none. The
// reader bounds the picture before decoding it (model/SealPictures.h).
bool SaveBmp(QImage image, QDataStream& s);
QImage ReadBmp(QDataStream& s);
// A picture file, scaled down to fit on loading; null when it cannot be read.
QImage ReadBmp(QString path);
