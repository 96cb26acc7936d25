#pragma once

#include "seals/CFullSeal.h"

// 棱形印章, the diamond seal: a 45 by 25 mm diamond, the place name above a closed date
// window, "转讫" below it, and a small italic code ring on the frame line at the top that
// shows once the user gives it a code.
class CLinXingSeal : public CFullSeal
{
public:
    CLinXingSeal();
    explicit CLinXingSeal(const CLinXingSeal* other);

private:
    void init();
};
