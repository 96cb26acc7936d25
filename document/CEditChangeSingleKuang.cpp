/*
 * Exchanges the seal's main frame with the stored one.
 */
#include "document/CEditChangeSingleKuang.h"

#include "model/CSealBase.h"

CEditChangeSingleKuang::CEditChangeSingleKuang(LabelGraphicsView* v, CSealBase* s, CKuang k)
    : CEditRecord(v), kuang(k), seal(s)
{
}

void CEditChangeSingleKuang::Operate()
{
    if (seal) {
        // Copied before SetMainKuang changes the frame, or the next swap would have nothing to
        // restore.
        const CKuang live(seal->mainKuang);
        seal->SetMainKuang(kuang);
        kuang = live;
    }
    CEditRecord::Operate();
}
