#pragma once

#include <QImage>

// The larger single pictures: the main window's backdrop, the document icon and the two zoom
// cursors.
QImage drawBackdrop();               // bgn.png, shown unscaled in the middle of the empty MDI area
QImage drawDocumentIcon(int size);   // doc.png, the document windows' icon
QImage drawZoomCursor(bool zoomIn);  // 32 x 32, hot spot at the top-left corner
