#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A section header of a property page: a small triangle, the title, and a rule to the right edge.
class PropertyTitle : public QWidget
{
public:
    explicit PropertyTitle(QWidget* parent = nullptr);

    void setTitle(QString title);
    void setColor(QColor colour);
    QString title() const { return text; }
    QColor color() const { return colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour = QColor(0, 0, 255);
    QString text = QStringLiteral("asdf");
};
