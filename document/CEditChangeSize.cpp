/*
 * Resizes a seal while keeping its serialized state from before, so undo and redo swap whole
 * states instead of resizing again. The constructor applies the resize itself; each later Operate
 * trades the live bytes for the stored ones.
 */
#include "document/CEditChangeSize.h"

#include <QDataStream>
#include <QIODevice>

#include "model/CSealBase.h"
#include "model/SealItemList.h"
#include "model/SealPlatform.h"

namespace {
QByteArray sealState(const CSealBase* seal)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kSealStreamVersion);
    seal->serialize(out);
    return bytes;
}

void restoreSealState(CSealBase* seal, const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(kSealStreamVersion);
    seal->deserialize(in, kItemListVersion);
    seal->ResetImg();
}
} // namespace

CEditChangeSize::CEditChangeSize(LabelGraphicsView* v, CSealBase* s, QRectF r)
    : CEditRecord(v), sealRect(r), seal(s)
{
    if (seal) {
        otherState = sealState(seal);
        sealRect = seal->GetSealRect();
        // Scene units are hundredths of a millimetre: x 1000 with width 500 gives a centre at 12.5
        // mm.
        seal->SetCenterPt(QPointF((r.x() + r.width() / 2) / 100, (r.y() + r.height() / 2) / 100));
        seal->SetSize(r.width() / 100, r.height() / 100);
    }
    // Only reports the change; this class's own Operate would swap the old state straight back.
    CEditRecord::Operate();
}

void CEditChangeSize::Operate()
{
    if (seal) {
        const QByteArray live = sealState(seal);
        const QRectF liveRect = seal->GetSealRect();
        restoreSealState(seal, otherState);
        otherState = live;
        sealRect = liveRect;
    }
    CEditRecord::Operate();
}
