// The drawing entry of every seal, the 140 dpi raster cache and the ink effects.

#include <QBrush>
#include <QPainter>

#include "model/CSealBase.h"
#include "model/SealPlatform.h"

void CSealBase::DrawObject(QPainter* p)
{
    if (!p)
        return;
    p->save();
    const QPointF c = pos();
    p->translate(100 * c.x(), 100 * c.y());
    if (bMirror)
        p->scale(-1, 1);
    p->rotate(rotation);
    DrawShiJi(p);
    p->restore();
}

void CSealBase::InitSealImg(int resolution, QColor background)
{
    const int saved = noice;
    noice = 0;
    const QRectF r = GetSealRect();
    const double wp = r.width() / 2540 * resolution + 2;
    const double hp = r.height() / 2540 * resolution + 2;
    sealImg = QImage(int(wp), int(hp), QImage::Format_ARGB32);
    if (!sealImg.isNull()) {
        sealImg.fill(background);
        sealImg.setDotsPerMeterX(int(resolution * 39.37));
        sealImg.setDotsPerMeterY(int(resolution * 39.37));
        QPainter painter(&sealImg);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setViewport(1, 1, int(wp - 2), int(hp - 2));
        painter.setWindow(int(r.x()), int(r.y()), int(r.width()), int(r.height()));
        DrawObject(&painter);
    }
    noice = saved;
}

void CSealBase::AddNoiceImage() {}

void CSealBase::CrayonImage() {}

QBrush* CSealBase::CreateTextureBrush() const
{
    if (!tmpKuoZhanBmp || tmpKuoZhanBmp->isNull())
        return nullptr;
    return new QBrush(*tmpKuoZhanBmp);
}

void CSealBase::createTmpKuoZhanBmp()
{
    delete tmpKuoZhanBmp;
    tmpKuoZhanBmp = nullptr;
    if (kuoZhanMap.isNull())
        return;
    tmpKuoZhanBmp = new QImage(kuoZhanMap.convertToFormat(QImage::Format_RGBA8888));
}

void CSealBase::loadKuoZhanMap(QString path)
{
    reMoveKuoZhanMap();
    kuoZhanMap = loadSealPicture(path);
    createTmpKuoZhanBmp();
}

void CSealBase::reMoveKuoZhanMap()
{
    kuoZhanMap = QImage();
    delete tmpKuoZhanBmp;
    tmpKuoZhanBmp = nullptr;
}

void CIcon::resetImg(QBrush*)
{
    tmpImage = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32);
}

void CIcon::createEmbossImg(QImage, QPointF, bool, QPainter*, int) {}

void CIcon::Rgb2Hsv(float r, float g, float b, float& h, float& s, float& v)
{
    const QColor c = QColor::fromRgbF(r, g, b).toHsv();
    h = c.hsvHueF() * 360;
    s = c.hsvSaturationF();
    v = c.valueF();
}

void CIcon::Hsv2Rgb(float h, float s, float v, float& r, float& g, float& b)
{
    const QColor c = QColor::fromHsvF(h / 360, s, v).toRgb();
    r = c.redF();
    g = c.greenF();
    b = c.blueF();
}
