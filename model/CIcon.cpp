#include "model/CIcon.h"

#include "model/SealPictures.h"
#include "model/SealStreamUtil.h"

CIcon::CIcon(QString path)
{
    if (!path.isEmpty())
        image = ReadBmp(path);
}

void CIcon::regenerateWenXian()
{
    wenXianPath = QPainterPath();
    if (bWenXianZhiXian)
        AddZhiWenXian();
    else
        AddQuWenXian();
}

CIcon& CIcon::operator=(const CIcon& o)
{
    if (this == &o)
        return *this;
    bShow = o.bShow;
    bStar = o.bStar;
    dLineWidth = o.dLineWidth;
    dXoffset = o.dXoffset;
    dYoffset = o.dYoffset;
    bColorFromPen = o.bColorFromPen;
    bWhiteToTrans = o.bWhiteToTrans;
    dWenXianWidth = o.dWenXianWidth;

    bool changed = false;
    // A difference below single precision counts as none and the old value stays: with 5 here and
    // 5.00000001 there, both round to 5.0f, so dWidth remains 5 and the lines are kept.
    if (float(dWidth) != float(o.dWidth)) {
        dWidth = o.dWidth;
        changed = true;
    }
    if (float(dHeight) != float(o.dHeight)) {
        dHeight = o.dHeight;
        changed = true;
    }
    if (bWenXianZhiXian != o.bWenXianZhiXian) {
        bWenXianZhiXian = o.bWenXianZhiXian;
        changed = true;
    }
    if (iWenXianNum != o.iWenXianNum) {
        iWenXianNum = o.iWenXianNum;
        changed = true;
    }
    if (changed)
        regenerateWenXian();

    image = o.image;
    // The coloured copy belongs to the former picture and settings, so it goes even when the lines
    // are kept.
    tmpImage = QImage();
    return *this;
}

void CIcon::setColor(QColor c)
{
    // Setting the same colour again keeps the coloured copy, which saves making it anew.
    if (c != color) {
        color = c;
        tmpImage = QImage();
    }
}

void CIcon::setAntiColor(bool anti)
{
    if (anti != bAntiColor) {
        bAntiColor = anti;
        tmpImage = QImage();
    }
}

void CIcon::setColorFromPen(bool fromPen)
{
    if (fromPen != bColorFromPen) {
        bColorFromPen = fromPen;
        tmpImage = QImage();
    }
}

void CIcon::setWenXianWidth(double w)
{
    dWenXianWidth = w;
    tmpImage = QImage();
}

void CIcon::setWenXianNum(int n)
{
    iWenXianNum = n;
    regenerateWenXian();
    tmpImage = QImage();
}

void CIcon::setWenXianZhiXian(bool straight)
{
    bWenXianZhiXian = straight;
    regenerateWenXian();
    tmpImage = QImage();
}

void CIcon::SetSize(double width, double height)
{
    dWidth = width;
    dHeight = height;
    regenerateWenXian();
}

bool CIcon::LoadIconBmp(QString path)
{
    if (path.isEmpty())
        return false;
    // A picture that cannot be read leaves the icon as it was; the loader tells the user why.
    const QImage picture = loadUserPicture(path);
    if (picture.isNull())
        return false;
    image = picture;
    tmpImage = QImage();
    return true;
}

void CIcon::Clear()
{
    image = QImage();
    tmpImage = QImage();
}

QImage* CIcon::getImage(QBrush* brush)
{
    // A brush forces a new copy on each call, because the cached one may have been made without it
    // or with another. The pointer leads to the member itself, so a later setter empties the
    // picture the caller still holds.
    if (brush || tmpImage.isNull())
        resetImg(brush);
    return &tmpImage;
}

void CIcon::clearTmpImg()
{
    tmpImage = QImage();
}

void CIcon::serialize(QDataStream& s) const
{
    s << bShow << bStar << dYoffset << dHeight << dLineWidth << dXoffset << dWidth << bColorFromPen
      << bWhiteToTrans << dWenXianWidth << qint32(iWenXianNum) << bWenXianZhiXian;
    // The flag tells the reader whether a picture follows, so an icon without one costs a single
    // bool here.
    const bool hasImage = !image.isNull();
    s << hasImage;
    if (hasImage)
        SaveBmp(image, s);
    s << bAntiColor << color;
}

void CIcon::deserialize(QDataStream& s, short)
{
    s >> bShow >> bStar;
    readLength(s, dYoffset);
    readLength(s, dHeight);
    readLength(s, dLineWidth);
    readLength(s, dXoffset);
    readLength(s, dWidth);
    s >> bColorFromPen >> bWhiteToTrans;
    readLength(s, dWenXianWidth);
    readBounded(s, iWenXianNum, kMaxTextureLineCount);
    s >> bWenXianZhiXian;
    // Generating lines from damaged settings would be wasted work; the read fails anyway.
    if (streamOk(s))
        regenerateWenXian();
    else
        wenXianPath = QPainterPath();

    bool hasImage = false;
    s >> hasImage;
    if (hasImage)
        image = ReadBmp(s);
    s >> bAntiColor >> color;
    if (hasImage && streamOk(s))
        resetImg(nullptr);
}

bool SaveBmp(QImage image, QDataStream& s)
{
    if (s.status() != QDataStream::Ok)
        return false;
    s << image;
    return s.status() == QDataStream::Ok;
}

QImage ReadBmp(QDataStream& s)
{
    return readStoredPicture(s);
}

QImage ReadBmp(QString path)
{
    return readPictureFile(path, kLoadedPictureFit);
}
