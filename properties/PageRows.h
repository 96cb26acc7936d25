#pragma once

#include <QBoxLayout>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QString>
#include <QWidget>

#include "properties/MyQLabel.h"
#include "properties/PropertyTitle.h"

// The kinds of line a property page is built of, top to bottom in its vertical layout.

// A section header.
inline void addPageSection(QBoxLayout* layout, PropertyTitle& title, const QString& text)
{
    title.setTitle(text);
    layout->addWidget(&title);
}

// A caption and its control side by side. Hiding a row hides both (see setRowShown).
inline void addPageRow(QBoxLayout* layout, MyQLabel& caption, const QString& text, QWidget& control)
{
    caption.setText(text);
    auto* line = new QHBoxLayout;
    line->addWidget(&caption);
    line->addWidget(&control);
    layout->addLayout(line);
}

// A check box on a row of its own.
inline void addPageCheck(QBoxLayout* layout, QCheckBox& box, const QString& text)
{
    box.setText(text);
    layout->addWidget(&box);
}

inline void setRowShown(MyQLabel& caption, QWidget& control, bool shown)
{
    caption.setVisible(shown);
    control.setVisible(shown);
}
