#include "document/CEditChangeSize.h"

#include "model/CSealBase.h"

CEditChangeSize::CEditChangeSize(LabelGraphicsView* v, CSealBase* s, QRectF r)
    : CEditRecord(v), sealRect(r), seal(s)
{
    Operate();
}

void CEditChangeSize::Operate()
{
    if (seal) {
        const QRectF live = seal->GetSealRect();
        const QRectF& r = sealRect;
        seal->SetCenterPt(QPointF((r.x() + r.width() / 2) / 100, (r.y() + r.height() / 2) / 100));
        seal->SetSize(r.width() / 100, r.height() / 100);
        sealRect = live;
    }
    CEditRecord::Operate();
}
