#pragma once

#include <QProxyStyle>

// The program's style: the platform's own, except for the few standard pictures the main
// window shows at start (a toolbar's overflow arrow), which are drawn here instead of being read
// from Qt's picture files; reading those probes every image plugin for the format, several
// milliseconds before the first frame.
class SealStyle : public QProxyStyle
{
    Q_OBJECT
public:
    SealStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // The overflow arrow of a toolbar: a double chevron pointing right (horizontal bar) or down.
    static QIcon extensionIcon(Qt::Orientation orientation);

private:
    // Drawn once each, on first use: every toolbar asks for its arrow.
    mutable QIcon across;
    mutable QIcon down;
};
