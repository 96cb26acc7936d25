#pragma once

#include <QImage>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QTransform>

#include <vector>

#include "document/CMyScene.h"
#include "document/LabelGraphicsView.h"

// What a drag of items prepares for its drop: the page as it will look where they were once
// they have left, painted while the pointer moves.
struct LabelGraphicsView::DropPlan
{
    QSet<const CSealBase*> moved;            // the dragged seals, group members included
    std::vector<CMyScene::ScreenSeal> stack; // the page's seals at the press, in paint order
    QTransform transform;                    // the viewport transform at the press
    QSize layerSize;                         // the kept page's size then, device pixels
    QRect under;                             // viewport pixels of the dragged items' extent
    QImage beneath;                          // the page there without the dragged items
    size_t next = 0;                         // the next seal of stack to paint into beneath
    bool backgroundDone = false;
};
