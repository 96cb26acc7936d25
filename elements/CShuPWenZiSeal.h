#pragma once

#include "elements/CTextElement.h"

// 水平文字, the horizontal text in rows.
class CShuPWenZiSeal : public CTextElement
{
public:
    // An empty text shows the sample company name.
    explicit CShuPWenZiSeal(QString text = QString());
    explicit CShuPWenZiSeal(const CShuPWenZiSeal* other);
};
