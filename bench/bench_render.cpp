// Drawing cost of a round seal with a ring text, a code ring and a star: vector drawing at
// screen and printer resolution, building the blurred raster, and filling an image of the
// same size as the floor set by memory bandwidth. Then where the glyph time goes at 600 dpi:
// the glyphs are drawn as outline paths, so Qt's glyph cache never takes part; the figures
// show what the outlines cost against rasterising them and against drawText.
//
// Run a Release build: bench_render [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "bench/BenchTiming.h"
#include "model/CSealBase.h"
#include "model/SealDrawingGeometry.h"
#include "model/SealFactory.h"
#include "model/SealInkEffects.h"
#include "model/SealPlatform.h"

namespace {

// Set once in main from the command line, before the first timing; timeIt reads it, so all figures
// rest on the same number of runs.
int g_reps = 50;

double timeIt(const std::function<void()>& run)
{
    return medianMs(g_reps, run);
}

// An image that holds the seal's item rectangle at dpi, and a painter mapping scene units.
QImage canvasFor(const CSealBase& seal, int dpi)
{
    // Scene units are 0.01 mm, so 2540 of them make an inch. A side of 4200 units at 600 dpi gives
    // 4200 * 600 / 2540 = 992.1, cut to 992; the 2 extra pixels keep the partly covered last
    // column and row on the image.
    const QRectF r = seal.GetSealRect();
    return QImage(int(r.width() * dpi / 2540) + 2, int(r.height() * dpi / 2540) + 2,
                  QImage::Format_ARGB32_Premultiplied);
}

void drawAt(CSealBase& seal, QImage& canvas, int dpi)
{
    // Clears the previous run's picture, since antialiased edges drawn over themselves would grow
    // darker. The clearing is part of the drawing time, which is why main prints the fill alone
    // beside it.
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = seal.GetSealRect();
    // The scale is set first, so the translation after it counts in scene units and brings the
    // rectangle's top left corner to pixel (0, 0).
    p.scale(dpi / 2540.0, dpi / 2540.0);
    p.translate(-r.left(), -r.top());
    seal.DrawObject(&p);
}

CSealBase* makeSeal()
{
    // The caller owns the seal. Null comes back when the factory yields no CSealBase, and main
    // then stops with exit code 1.
    auto* seal = dynamic_cast<CSealBase*>(createSeal(SEAL_YUANG));
    if (!seal)
        return nullptr;
    seal->setPos(QPointF(30, 30));
    CBianMa code("宋体", "3301000012345", 1.5, 2, 28, 0.5, 120, 20, false, false, false, false);
    seal->SetSealBianMa(code);
    seal->SetHasIcon(true);
    seal->SetStarIcon(true);
    return seal;
}

int glyphCount(CSealBase& seal)
{
    // Counts a text's glyph only where it has both a position and a character: 12 positions for 10
    // characters add 10. The code ring is not among these four texts, so its digits are missing
    // from the printed count.
    int n = 0;
    for (CWenZi* t : {seal.getDiYiWenZi(), seal.getDiErWenZi(), seal.getDiSanWenZi(), seal.getDiSiWenZi()})
        if (t)
            n += std::min<int>(t->wenZiPtArr.size(), t->GetLength());
    return n;
}

// The ring text's glyphs alone, drawn three ways at a resolution.
void glyphFigures(CSealBase& seal, int dpi)
{
    CWenZi* text = seal.getDiYiWenZi();
    if (!text || text->text.isEmpty())
        return;
    QFont font("宋体");
    font.setWeight(QFont::Bold);
    // The font is sized in scene units and the painter's scale brings it to device pixels: a
    // height of 4 gives 400 units, which is 94.5 px at 600 dpi.
    const int pixelSize = int(100 * text->dZiHeight);
    font.setPixelSize(pixelSize);
    const double scale = dpi / 2540.0;
    const QString chars = text->text;

    // One cell of pixelSize per character. The baseline lies one pixelSize down, so the factor 1.5
    // leaves half a glyph height below it for descenders.
    QImage canvas(int(pixelSize * scale * chars.size()) + 4, int(pixelSize * scale * 1.5) + 4,
                  QImage::Format_ARGB32_Premultiplied);
    auto painterOn = [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(0, pixelSize);
    };

    // Only builds the outlines and throws them away; nothing is painted, so the figure holds no
    // rasterising.
    const double outlines = timeIt([&] {
        for (const QChar c : chars) {
            QPainterPath path;
            path.addText(0, 0, font, QString(c));
        }
    });
    // Built outside the timing, so that the next figure holds the filling of ready paths and no
    // outline work.
    std::vector<QPainterPath> paths;
    for (int i = 0; i < chars.size(); ++i) {
        QPainterPath path;
        path.addText(i * pixelSize, 0, font, QString(chars[i]));
        paths.push_back(path);
    }
    const double fills = timeIt([&] {
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        painterOn(p);
        for (const QPainterPath& path : paths)
            p.fillPath(path, Qt::red);
    });
    // Outline and fill together for each glyph. Like the fills before and drawText after, it
    // includes clearing the canvas and setting up a painter; floor tells how much of each figure
    // is the clearing.
    const double ours = timeIt([&] {
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        painterOn(p);
        for (int i = 0; i < chars.size(); ++i) {
            QPainterPath path;
            path.addText(i * pixelSize, 0, font, QString(chars[i]));
            p.fillPath(path, Qt::red);
        }
    });
    // Same font, scale and positions as the paths above, so the difference to them comes from the
    // way the text is drawn.
    const double drawText = timeIt([&] {
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        painterOn(p);
        p.setFont(font);
        p.setPen(Qt::red);
        for (int i = 0; i < chars.size(); ++i)
            p.drawText(QPointF(i * pixelSize, 0), QString(chars[i]));
    });
    const double floor = timeIt([&] { canvas.fill(Qt::white); });
    std::printf("  %3d dpi, %d glyphs of %.0f device px: outlines %.3f ms, fill ready paths %.3f ms, "
                "outline+fill (as drawn) %.3f ms, drawText %.3f ms, fill of canvas %.3f ms\n",
                dpi, int(chars.size()), pixelSize * scale, outlines, fills, ours, drawText, floor);
}

} // namespace

int main(int argc, char* argv[])
{
    // Stands before the QApplication, because Qt picks its platform plugin while that object is
    // constructed.
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    installSealFontSubstitutions();
    g_reps = repetitionsFromArgs(argc, argv, g_reps);

    std::unique_ptr<CSealBase> seal(makeSeal());
    if (!seal) {
        std::printf("no round company seal kind registered\n");
        return 1;
    }
    const QRectF r = seal->GetSealRect();
    std::printf("round seal %.0f x %.0f mm, %d repetitions, median per run\n", r.width() / 100,
                r.height() / 100, g_reps);

    for (int dpi : {96, 600}) {
        // Allocated once per resolution, outside the timed code, so the drawing figure holds no
        // allocation of the canvas.
        QImage canvas = canvasFor(*seal, dpi);
        const double draw = timeIt([&] { drawAt(*seal, canvas, dpi); });
        const double fill = timeIt([&] { canvas.fill(Qt::white); });
        std::printf("vector drawing at %3d dpi (%d x %d px, %d glyphs): %.3f ms; fill alone %.3f ms\n", dpi,
                    canvas.width(), canvas.height(), glyphCount(*seal), draw, fill);
    }

    // Where the vector time goes: the seal built up element by element.
    {
        // A second seal is taken apart here, so the first keeps its texts and star for the
        // measurements further down.
        std::unique_ptr<CSealBase> part(makeSeal());
        CWenZi* text = part->getDiYiWenZi();
        CBianMa* code = part->getSealBianMa();
        const QString name = text->text, digits = code->text;
        text->text.clear();
        code->text.clear();
        part->SetHasIcon(false);
        for (int dpi : {96, 600}) {
            QImage canvas = canvasFor(*part, dpi);
            std::printf("  %3d dpi:", dpi);
            // Back to the bare frame, since the pass for the previous resolution ended with
            // everything switched on. Each step then adds one element and leaves the earlier ones
            // in, so an element's cost is the difference of neighbouring figures: frame 0.4 ms and
            // 1.9 ms with ring text mean 1.5 ms for the text.
            text->text.clear();
            code->text.clear();
            part->SetHasIcon(false);
            std::printf(" frame %.3f ms", timeIt([&] { drawAt(*part, canvas, dpi); }));
            text->text = name;
            std::printf(", + ring text %.3f ms", timeIt([&] { drawAt(*part, canvas, dpi); }));
            code->text = digits;
            std::printf(", + code ring %.3f ms", timeIt([&] { drawAt(*part, canvas, dpi); }));
            part->SetHasIcon(true);
            std::printf(", + star %.3f ms\n", timeIt([&] { drawAt(*part, canvas, dpi); }));
        }
    }

    {
        // The code ring is laid out anew at every drawing, from a working text.
        const CBianMa& code = *seal->getSealBianMa();
        const double layout = timeIt([&] {
            // A new working text for every run, so no run starts from the positions laid out by
            // the one before.
            CWenZi work = CWenZi::standard();
            setUpCodeRingText(work, code, seal->mainKuang);
            work.InitWenZiPtArr();
        });
        std::printf("code ring layout alone (%d glyphs): %.3f ms\n", int(code.text.size()), layout);
    }

    // The level must be set before the raster is built, so that its figure includes the effects.
    // The raster must in turn exist before the next image is made, which takes its size from
    // sealImg.
    seal->SetNoice(20);
    const double raster = timeIt([&] { seal->InitSealImg(kSealRasterDpi, Qt::white); });
    QImage same(seal->sealImg.size(), QImage::Format_ARGB32);
    const double rasterFill = timeIt([&] { same.fill(Qt::white); });
    std::printf("blur raster at %d dpi (%d x %d px, noise and smear included): %.3f ms; fill alone %.3f ms\n",
                kSealRasterDpi, seal->sealImg.width(), seal->sealImg.height(), raster, rasterFill);
    const QImage rendered = seal->sealImg;
    const double noise = timeIt([&] {
        // Every run starts from the same pixels, otherwise the effects would pile up from run to
        // run. The deep copy is timed too and is part of the printed figure.
        seal->sealImg = rendered.copy();
        seal->AddNoiceImage();
    });
    std::printf("  of which noise and smear at level 20: %.3f ms\n", noise);
    seal->SetNoice(0);

    std::printf("glyphs of the ring text alone:\n");
    glyphFigures(*seal, 96);
    glyphFigures(*seal, 600);
    return 0;
}
