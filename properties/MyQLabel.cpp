/*
 * Strips whitespace from row captions and widens three-character ones: "线宽：" gets six spaces after
 * its first character.
 */
#include "properties/MyQLabel.h"

#include <QRegularExpression>

MyQLabel::MyQLabel(QWidget* parent) : QLabel(parent) {}

QString MyQLabel::padded(QString text)
{
    static const QRegularExpression space(QStringLiteral("\\s"));
    text.remove(space);
    if (text.size() == 3)
        text.insert(1, QStringLiteral("      "));
    return text;
}

void MyQLabel::setText(QString text)
{
    QLabel::setText(padded(text));
}
