#pragma once

#include <QPointF>
#include <QWidget>

class LabelGraphicsView;
class QPainter;
class QPen;

// A ruler along the top or the left of a document's canvas: millimetre ticks with centimetre
// numbers over the page, a band over the selection's extent and a marker at the pointer. It
// follows the view's page, zoom, scrolling and selection; the document window tells it when
// to repaint.
class CustomRulerWidget : public QWidget
{
    Q_OBJECT

public:
    CustomRulerWidget(LabelGraphicsView* view, QWidget* parent, Qt::Orientation orientation);
    ~CustomRulerWidget() override = default;

    // The view's zoom when there is a view: the click-zoom tools change it there directly.
    float getScale() const;
    void setScale(float f);
    // The ruler looks the same with and without the page view; it only repaints.
    void setPageView(bool b);
    // pt in scene units (0.01 mm).
    void setMousePos(QPointF pt);
    QPointF getMousePos() const { return mousePos; }
    Qt::Orientation orientation() const { return orient; }

    // The whole ruler into any painter whose device is the ruler's size: background, font and
    // pen, then the scale of its orientation. paintEvent draws through it.
    void paintRuler(QPainter* painter);
    void DrawHorizontalScale(QPainter* painter, QPen* pen);
    void DrawVerticalScale(QPainter* painter, QPen* pen);

public slots:
    void changeVerZero(int vert_zero);
    void changeHoriZero(int vert_zero);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Zoom of the view when there is one, so the ruler can never disagree with the canvas.
    double zoom() const;
    // Pixels per scene unit at the current zoom.
    double pixelsPerUnit() const;
    // Point size of the numbers: constant in pixels, since it is drawn under the zoom's scale.
    void applyNumberFont(QPainter* painter) const;

    int thickness = 20;               // pixels: height of a horizontal, width of a vertical ruler
    QPointF mousePos = QPointF(-1, -1);  // scene units
    LabelGraphicsView* view;          // not owned
    Qt::Orientation orient;
    float scale = 1.0f;               // zoom factor, kept for getScale when there is no view
};
