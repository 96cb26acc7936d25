#pragma once

#include <QImage>
#include <QList>
#include <QString>

class AssetWriter;

// Small pictures of menus, toolbars, the status bar and the property tree.
struct GlyphFile {
    QString folder;  // rc/<folder>
    QString name;    // file name
    QImage image;
};

QList<GlyphFile> drawGlyphs();
