// assetgen: draws every picture the program ships and writes it into rc/<folder>/.
//
//   assetgen [REPO_ROOT] [--sheets DIR]
//
// REPO_ROOT defaults to the repository this tool was configured from. With --sheets, contact
// sheets of the glyphs, icons and ink maps are written to DIR for a visual check.

#include "AssetCommon.h"
#include "Glyphs.h"
#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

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

    if (!sheets.isEmpty()) {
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
