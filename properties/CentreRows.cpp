/*
 * Lays out the two centre boxes of a drawing element's page and moves an element's centre one axis
 * at a time.
 */
#include "properties/CentreRows.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <utility>

#include "model/CSealBase.h"

void CentreRows::addTo(QBoxLayout* layout, const QString& section)
{
    title.setTitle(section);
    layout->addWidget(&title);
    xLabel.setText(QStringLiteral("横向定位："));
    yLabel.setText(QStringLiteral("纵向定位："));
    for (auto [caption, box] : {std::pair<QWidget*, QWidget*>{&xLabel, &xSpin}, {&yLabel, &ySpin}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(caption);
        row->addWidget(box);
        layout->addLayout(row);
    }
}

void setCentreX(CSealBase* element, double x)
{
    // SetCenterPt takes a whole point, so the other coordinate is read back first: x = 15 turns
    // (10, 20) into (15, 20).
    element->SetCenterPt(QPointF(x, element->GetCenterPt().y()));
}

void setCentreY(CSealBase* element, double y)
{
    element->SetCenterPt(QPointF(element->GetCenterPt().x(), y));
}
