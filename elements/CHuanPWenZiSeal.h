#pragma once

#include "elements/CTextElement.h"

// 环排文字, the ring text along the ellipse of its box.
class CHuanPWenZiSeal : public CTextElement
{
public:
    // An empty text shows the sample company name.
    explicit CHuanPWenZiSeal(QString text = QString());
    explicit CHuanPWenZiSeal(const CHuanPWenZiSeal* other);
};
