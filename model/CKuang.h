#pragma once

#include <QColor>
#include <QDataStream>
#include <QObject>

#include "model/CWenLine.h"
#include "model/SealTypes.h"

class QPainter;

// The main frame of a seal: its shape, size and band width, with its texture-line settings.
class CKuang : public QObject
{
public:
    // Note the order: height first, then width.
    CKuang(double height, double width, double lineWidth, KUANG_TYPE type, double qieJiao);
    // Copies the geometry; the copy starts with default texture-line settings.
    CKuang(const CKuang& o);
    ~CKuang() override = default;

    // Copies the geometry and keeps this frame's texture-line settings, whose lines are
    // generated again at the next drawing.
    CKuang& operator=(const CKuang& o);

    virtual void serialize(QDataStream& s) const;
    virtual void deserialize(QDataStream& s, short version);

    // Texture lines of the frame band.
    void DrawWenXian(QPainter* p, QColor& colour);
    void InitWenXian();
    void InitJuXingWenXian();
    void InitEllipseWenLine();
    void InitLingXingWenLine();
    void InitSanJiaoWenLine();

    CWenLine wenLine;
    double dHeight;     // mm
    double dWidth;      // mm
    double dLineWidth;  // mm
    double dQieJiao;    // chamfer, corner radius, or the triangle's corner setting
    KUANG_TYPE kuangType;
};
