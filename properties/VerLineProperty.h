#pragma once

#include <QPointF>

#include "elements/CShuZXSeal.h"
#include "properties/StraightLinePage.h"

// The vertical-line page: the line's centre, width and length, then the ink-texture section.
// A stay gives up to two undo steps, the line first, then the centre.
class VerLineProperty : public StraightLinePage
{
    Q_OBJECT
public:
    explicit VerLineProperty(QWidget* parent = nullptr);

    void saveInitValue() override;
    void pageSheZhiFinish() override;

private:
    CSealBase* elementOf(CSealBase* seal) const override { return dynamic_cast<CShuZXSeal*>(seal); }
    void elementEdited(bool centreMoved) override { (centreMoved ? bCenterChanged : bLineChanged) = true; }
    CShuZXSeal* line() const { return element<CShuZXSeal>(); }

    QPointF oldCenter;
    CShuZXSeal oldShuZXSeal;
    bool bLineChanged = false;
    bool bCenterChanged = false;
};
