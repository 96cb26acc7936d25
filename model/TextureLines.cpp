// Texture lines: the random breaks across a frame's band and the lines across an icon.

#include <QPainter>

#include "model/CIcon.h"
#include "model/CKuang.h"

void CKuang::DrawWenXian(QPainter*, QColor&) {}

void CKuang::InitWenXian()
{
    wenLine.bCreated = true;
}

void CKuang::InitJuXingWenXian() {}
void CKuang::InitEllipseWenLine() {}
void CKuang::InitLingXingWenLine() {}
void CKuang::InitSanJiaoWenLine() {}

void CIcon::AddQuWenXian()
{
    wenXianPath = QPainterPath();
}

void CIcon::AddZhiWenXian()
{
    wenXianPath = QPainterPath();
}

void CIcon::DrawWenXian(QPainter*, QColor) {}
