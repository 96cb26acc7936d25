#pragma once

#include <QComboBox>
#include <QSize>

// The font toolbar's list of font families: every installed family that is not private, each
// shown in its own face in the opened list. Unlike Qt's font box it measures and draws no family
// until the list is opened, which keeps it out of the main window's start-up.
class FontFamilyBox : public QComboBox
{
    Q_OBJECT
public:
    explicit FontFamilyBox(QWidget* parent);

    // Lists every installed family again. The family shown stays when it is listed; otherwise
    // the box shows the interface font's family.
    void listAllFamilies();

    // Fourteen wide letters, whatever the families are called.
    QSize sizeHint() const override;

protected:
    // The opened list is two thirds wider than the box, within the screen, for the larger names.
    void resizeEvent(QResizeEvent* event) override;
};
