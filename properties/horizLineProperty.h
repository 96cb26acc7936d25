#pragma once

#include "elements/CShuiPXSeal.h"
#include "properties/StraightLinePage.h"

// The horizontal-line page: the line's centre, width and length, then the ink-texture section.
// A stay is one undo step: the element's record puts its position back with its frame.
class horizLineProperty : public StraightLinePage
{
    Q_OBJECT
public:
    explicit horizLineProperty(QWidget* parent = nullptr);

    void saveInitValue() override;
    void pageSheZhiFinish() override;

private:
    CSealBase* elementOf(CSealBase* seal) const override { return dynamic_cast<CShuiPXSeal*>(seal); }
    void elementEdited(bool) override { bLineChanged = true; }
    CShuiPXSeal* line() const { return element<CShuiPXSeal>(); }

    CShuiPXSeal oldShuiPXSeal;
    bool bLineChanged = false;
};
