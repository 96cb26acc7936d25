// assetgen: draws every picture the program ships and writes it into rc/<folder>/.
//
//   assetgen [REPO_ROOT] [--sheets DIR]
//
// REPO_ROOT defaults to the repository this tool was configured from. With --sheets, contact
// sheets of the glyphs, icons and ink maps are written to DIR for a visual check.

#include "AssetCommon.h"
#include "Emblems.h"
#include "Glyphs.h"
#include "InkMaps.h"
#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {
const int kThumbSize = 88;   // the library list shows them as large icons
const int kFullSize = 240;   // put on seals, scaled to the icon's size in millimetres
}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString root = QStringLiteral(ASSETGEN_REPO_ROOT);
    QString sheets;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--sheets") && i + 1 < args.size())
            sheets = args.at(++i);
        else if (args.at(i).startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "usage: assetgen [REPO_ROOT] [--sheets DIR]\n");
            return 2;
        } else
            root = args.at(i);
    }
    if (!QDir(root + QStringLiteral("/rc")).exists()) {
        std::fprintf(stderr, "assetgen: %s has no rc/ folder\n", qPrintable(root));
        return 1;
    }
    AssetWriter out(root);

    const QList<GlyphFile> glyphs = drawGlyphs();
    QList<QImage> glyphImages;
    for (const GlyphFile& g : glyphs) {
        out.save(g.image, g.folder, g.name, "PNG");
        glyphImages.append(g.image);
    }
    const QImage cursorIn = drawZoomCursor(true);
    const QImage cursorOut = drawZoomCursor(false);
    // The view takes "zoomcurso.png" for zooming in and "ZooInCursor.png" for zooming out.
    out.save(cursorIn, QStringLiteral("cursor"), QStringLiteral("zoomcurso.png"), "PNG");
    out.save(cursorOut, QStringLiteral("cursor"), QStringLiteral("ZooInCursor.png"), "PNG");
    const QImage backdrop = drawBackdrop();
    const QImage docIcon = drawDocumentIcon(48);
    out.save(backdrop, QStringLiteral("mainImg"), QStringLiteral("bgn.png"), "PNG");
    out.save(docIcon, QStringLiteral("mainImg"), QStringLiteral("doc.png"), "PNG");

    // The 48 built-in icons: thumbnails 2000..2047 for the list, full pictures 3000..3047 for
    // seals. They are 8-bit bitmaps under ".gif" names; the program loads them by content.
    QList<QImage> thumbs;
    QList<QImage> fulls;
    for (int i = 0; i < kEmblemCount; ++i) {
        thumbs.append(drawEmblem(i, kThumbSize));
        fulls.append(drawEmblem(i, kFullSize));
        out.save(thumbs.last(), QStringLiteral("icon"), QStringLiteral("%1.gif").arg(2000 + i), "BMP");
        out.save(fulls.last(), QStringLiteral("icon"), QStringLiteral("%1.gif").arg(3000 + i), "BMP");
    }

    // Ink-texture maps 101..114.
    QList<QImage> maps;
    for (int i = 0; i < kInkMapCount; ++i) {
        const InkMap map = drawInkMap(kInkMapFirst + i);
        out.save(map.image, QStringLiteral("Simulation"), map.name, "BMP");
        maps.append(map.image);
        double sum = 0;
        const QImage rgb = map.image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                sum += qGray(rgb.pixel(x, y));
        std::printf("  %s %-20s mean paper %.1f / 255\n", qPrintable(map.name),
                    qPrintable(map.description), sum / (rgb.width() * rgb.height()));
    }

    if (!sheets.isEmpty()) {
        contactSheet(maps, 7, 264, QColor(255, 255, 255)).save(sheets + "/inkmaps.png");
        // Each map tinted red and tiled twice, as a seal shows it.
        QList<QImage> tinted;
        for (const QImage& m : maps) {
            const QImage src = m.convertToFormat(QImage::Format_RGB32);
            QImage t(src.width() * 2, src.height() * 2, QImage::Format_RGB32);
            for (int y = 0; y < t.height(); ++y)
                for (int x = 0; x < t.width(); ++x) {
                    const QRgb px = src.pixel(x % src.width(), y % src.height());
                    t.setPixel(x, y, qRgb(std::min(255, 200 + qRed(px)), std::min(255, 30 + qGreen(px)),
                                          std::min(255, 30 + qBlue(px))));
                }
            tinted.append(t.scaled(256, 256, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        contactSheet(tinted, 7, 264, QColor(255, 255, 255)).save(sheets + "/inkmaps-tinted.png");
        contactSheet(fulls, 8, 160, QColor(200, 200, 200)).save(sheets + "/icons.png");
        contactSheet(thumbs, 12, 96, QColor(200, 200, 200)).save(sheets + "/icon-thumbs.png");
        QDir().mkpath(sheets);
        glyphImages << cursorIn << cursorOut << docIcon;
        // Glyphs at their own size and magnified, so both the look and the pixels show.
        contactSheet(glyphImages, 12, 40, QColor(240, 240, 240)).save(sheets + "/glyphs.png");
        QList<QImage> big;
        for (const QImage& g : glyphImages)
            big.append(g.scaled(g.size() * (g.width() <= 16 ? 6 : 4), Qt::KeepAspectRatio,
                                Qt::FastTransformation));
        contactSheet(big, 10, 104, QColor(240, 240, 240)).save(sheets + "/glyphs-zoomed.png");
        QImage onGrey(backdrop.width() + 80, backdrop.height() + 80, QImage::Format_RGB32);
        onGrey.fill(QColor(142, 142, 142));
        QPainter p(&onGrey);
        p.drawImage(40, 40, backdrop);
        p.end();
        onGrey.save(sheets + "/backdrop.png");
    }

    std::printf("assetgen: wrote %d files, %lld bytes, into %s/rc\n", out.written(),
                static_cast<long long>(out.bytes()), qPrintable(root));
    return out.failed() ? 1 : 0;
}
