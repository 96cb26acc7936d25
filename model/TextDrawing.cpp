// Drawing of texts glyph by glyph, the code ring, the icon picture and the star.

#include <QPainter>

#include "model/CSealBase.h"

void CSealBase::DrawSealText(QPainter*, CWenZi& text, const QBrush*)
{
    if (!text.bPtArrValid)
        text.InitWenZiPtArr();
}

void CSealBase::DrawBianMa(QPainter*, const CBianMa&, const QBrush*) {}

void CSealBase::DrawLingXingBianMa(QPainter*, const CBianMa&, const QBrush*) {}

void CSealBase::DrawSealIcon(QPainter*, QBrush*) {}

void CSealBase::DrawStar(QPainter*, const QBrush*) {}
