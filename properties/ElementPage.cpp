/*
 * Binds a drawing element and handles its centre for the derived pages. reFresh asks elementOf
 * whether the seal fits, fills the centre boxes and lets showElement fill the rest; every edit
 * ends in edited, which reports it to the derived page.
 */
#include "properties/ElementPage.h"

#include <QVBoxLayout>

#include "model/CSealBase.h"

ElementPage::ElementPage(QWidget* parent, const QString& centreSection)
    : PropertyBase(parent), rows(new QVBoxLayout(this))
{
    centre.addTo(rows, centreSection);
    connect(&centre.xSpin, &QDoubleSpinBox::valueChanged, this, &ElementPage::OnChangeXoffset);
    connect(&centre.ySpin, &QDoubleSpinBox::valueChanged, this, &ElementPage::OnChangeYoffset);
}

void ElementPage::reFresh(CSealBase* seal)
{
    PropertyBase::reFresh(seal);
    // Assigned even when null, so a seal of another kind also releases the previous element and
    // later edits cannot reach it.
    pElement = elementOf(seal);
    if (!pElement)
        return;
    Filling guard(this);
    const QPointF c = pElement->GetCenterPt();
    show(&centre.xSpin, c.x());
    show(&centre.ySpin, c.y());
    showElement();
}

void ElementPage::forgetBinding()
{
    pElement = nullptr;
    PropertyBase::forgetBinding();
}

void ElementPage::edited(bool centreMoved)
{
    editDone(pElement);
    elementEdited(centreMoved);
}

void ElementPage::OnChangeXoffset(double xoffset)
{
    if (!canEdit(pElement))
        return;
    setCentreX(pElement, xoffset);
    edited(true);
}

void ElementPage::OnChangeYoffset(double yoffset)
{
    if (!canEdit(pElement))
        return;
    setCentreY(pElement, yoffset);
    edited(true);
}
