#pragma once

class CSealBase;
class LabelGraphicsView;
class QObject;

// The seal on the view's page (a top-level seal or a group member) that holds the element: one
// of its texts, its rotary lines or its icon. Null when no seal on the page holds it.
CSealBase* sealHoldingElement(const LabelGraphicsView* view, const QObject* element);
