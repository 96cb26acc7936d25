// Drawing of the main frame, inner frame, liner and rotary-window lines.

#include <QPainter>

#include "model/CSealBase.h"

void CSealBase::DrawMainKuang(QPainter*, const QBrush*) {}

void CSealBase::DrawNeiKuang(QPainter*, const CChenLine&, const QBrush*) {}

void CSealBase::DrawChenXian(QPainter*, const CChenLine&, const QBrush*) {}

void CSealBase::DrawZhuanLun(QPainter*, const CZhuanLun&, const QBrush*) {}
