#pragma once

#include <QPointF>

#include "properties/MyDoubleSpinBox.h"
#include "properties/MyQLabel.h"
#include "properties/PropertyTitle.h"

class CSealBase;
class QBoxLayout;

// The "中心定位" section that every drawing element's page starts with: the element's centre on
// the page, mm. The page owns it by value, fills the boxes and connects them to its own slots.
struct CentreRows
{
    PropertyTitle title;
    MyQLabel xLabel, yLabel;
    MyDoubleSpinBox xSpin, ySpin;

    void addTo(QBoxLayout* layout, const QString& section = QStringLiteral("中心定位[mm]"));
};

// Moves the element's centre along one axis (the box typed in), keeping the other coordinate.
void setCentreX(CSealBase* element, double x);
void setCentreY(CSealBase* element, double y);
