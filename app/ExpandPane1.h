#pragma once

#include <QToolBar>

#include "model/SealTypes.h"

// The drawing-element toolbar on the left: asks for a new free element of a kind, or for a
// picture to load.
class ExpandPane1 : public QToolBar
{
    Q_OBJECT
public:
    ExpandPane1();

signals:
    void CreateObject(SEAL_TYPE objID);
    void loadImgForSeal();
};
