// End to end: the export commands against the real conversion service (service/, run with node
// on a free loopback port). Each image format comes back as that format at the size sent; the
// Word, Excel and PowerPoint files hold the seal picture at the selection's true size.

#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "app/ExportImg.h"
#include "app/InfaceBase.h"
#include "app/SealExport.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "support/CRingTestSeal.h"
#include "support/ConvertServiceProcess.h"
#include "support/ScriptedDialogs.h"
#include "support/SealTestMain.h"
#include "support/TempProgramDir.h"
#include "support/ZipEntries.h"

namespace {

// The page holds one ring seal whose selection bound is 25.4 x 12.7 mm: 600 x 300 pixels at
// 600 dpi, 914400 x 457200 EMU in any Office file.
constexpr double kFrameW = 24.4, kFrameH = 11.7;
constexpr qint64 kEmuW = 914400, kEmuH = 457200;

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestConvertService : public QObject
{
    Q_OBJECT
private:
    ConvertServiceProcess* service = nullptr;
    TempProgramDir* dir = nullptr;
    ScriptedDialogs* dialogs = nullptr;
    QWidget window;
    QNetworkAccessManager manager;
    SealExport* exporter = nullptr;
    CMyMdiSubWindow doc;

    // Runs one export command through to its saved file, named base plus the filter's suffix.
    QString exportThrough(const std::function<void()>& command, const QString& base)
    {
        QSignalSpy handled(exporter, &SealExport::replyHandled);
        dialogs->saveFiles << dir->filePath(base);
        command();
        if (!QTest::qWaitFor([&]() { return handled.count() == 1; }, 60000))
            return QString();
        if (!dialogs->messages.isEmpty())
            qWarning("%s", qPrintable(dialogs->messages.takeLast().text));
        return handled[0].at(0).toString();
    }

private slots:
    void initTestCase()
    {
        service = new ConvertServiceProcess;
        QVERIFY2(service->isRunning(), qPrintable(service->error()));
        dir = new TempProgramDir;
        dialogs = new ScriptedDialogs;
        exporter = new SealExport(&window, &manager);
        exporter->setBaseUrl(service->url());
        connect(&manager, &QNetworkAccessManager::finished, exporter, &SealExport::OnNetReply);
        auto* seal = new CRingTestSeal(SEAL_SHULIANGZIF);
        seal->mainKuang.dWidth = kFrameW;
        seal->mainKuang.dHeight = kFrameH;
        seal->SetCenterPt(QPointF(60, 60));
        QList<QGraphicsItem*> items{seal};
        doc.getView()->addSealItems(items);
        seal->setSelected(true);
        QCOMPARE(doc.getSelectedBround().size(), QSizeF(2540, 1270));
    }
    void cleanupTestCase()
    {
        delete exporter;
        delete dialogs;
        delete dir;
        delete service;
    }

    void imageFiles_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("format");  // as Qt's readers name it
        QTest::addColumn<bool>("transparent");
        QTest::newRow("bmp") << 0 << QByteArray("bmp") << false;
        QTest::newRow("jpeg") << 1 << QByteArray("jpeg") << false;
        QTest::newRow("tiff") << 2 << QByteArray("tiff") << false;
        QTest::newRow("gif") << 3 << QByteArray("gif") << true;
        QTest::newRow("png") << 4 << QByteArray("png") << true;
    }
    void imageFiles()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, format);
        QFETCH(bool, transparent);
        dialogs->dialogHandlers.enqueue([row](QDialog* d) {
            auto* dlg = qobject_cast<ExportImg*>(d);
            dlg->dpiSpinBox()->setValue(600);
            dlg->formatList()->setCurrentRow(row);
            QMetaObject::invokeMethod(dlg, "OnOkbtn");
            return dlg->result();
        });
        const QString path = exportThrough([&]() { exporter->OnExportImage(&doc, 96, 600); }, QStringLiteral("seal-") + QString::fromLatin1(format));
        QVERIFY(!path.isEmpty());

        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(600, 300));
        // The ring's band is red; the page round it white, or see-through where kept.
        const QColor band = image.pixelColor(28, 150);  // 0.5 mm in, a 1.2 mm band: x 14..42
        QVERIFY2(band.red() > 200 && band.green() < 80 && band.blue() < 80, qPrintable(band.name()));
        const QColor paper = image.pixelColor(2, 2);
        if (transparent)
            QCOMPARE(paper.alpha(), 0);
        else
            QVERIFY2(paper.alpha() == 255 && paper.red() > 240 && paper.green() > 240, qPrintable(paper.name()));
    }

    void officeFiles_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("part");     // the part that places the picture
        QTest::addColumn<QString>("element");  // its size element, cx and cy in EMU
        QTest::newRow("word") << int(SealExport::Word) << ".docx" << "word/document.xml" << "wp:extent";
        QTest::newRow("excel") << int(SealExport::Excel) << ".xlsx" << "xl/drawings/drawing1.xml" << "xdr:ext";
        QTest::newRow("powerpoint") << int(SealExport::PowerPoint) << ".pptx" << "ppt/slides/slide1.xml" << "a:ext";
    }
    void officeFiles()
    {
        QFETCH(int, target);
        QFETCH(QString, suffix);
        QFETCH(QString, part);
        QFETCH(QString, element);
        dialogs->dialogHandlers.enqueue([](QDialog* d) {
            auto* dlg = qobject_cast<InfaceBase*>(d);
            dlg->dpiSpinBox()->setValue(600);
            QMetaObject::invokeMethod(dlg, "OnOkbtn");
            return dlg->result();
        });
        const QString path = exportThrough([&]() { exporter->OnSendToOffice(SealExport::Office(target), &doc, 96, 600); },
                                           QStringLiteral("seal"));
        QVERIFY(path.endsWith(suffix));
        const QMap<QString, QByteArray> zip = readZipEntries(readFile(path));
        QVERIFY2(zip.contains(QStringLiteral("[Content_Types].xml")), qPrintable(zip.keys().join(' ')));
        QVERIFY2(zip.contains(part), qPrintable(zip.keys().join(' ')));

        // One picture size in the part (PowerPoint also writes a zero group extent).
        const QRegularExpression size(QStringLiteral("<%1 cx=\"(\\d+)\" cy=\"(\\d+)\"").arg(element));
        QList<QPair<qint64, qint64>> sizes;
        for (auto it = size.globalMatch(QString::fromUtf8(zip[part])); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(1) != QLatin1String("0"))
                sizes.append({m.captured(1).toLongLong(), m.captured(2).toLongLong()});
        }
        QCOMPARE(sizes.size(), 1);
        QVERIFY2(qAbs(sizes[0].first - kEmuW) <= 1 && qAbs(sizes[0].second - kEmuH) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(sizes[0].first).arg(sizes[0].second)));

        // The picture itself: the seal at 600 dpi with its 2-pixel border, see-through round it.
        QStringList media;
        for (const QString& name : zip.keys())
            if (name.contains(QLatin1String("media/")) && !name.endsWith(QLatin1Char('/')))
                media << name;
        QCOMPARE(media.size(), 1);
        const QImage picture = QImage::fromData(zip[media[0]]);
        QCOMPARE(picture.size(), QSize(604, 304));
        QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
    }
};

SEAL_TEST_MAIN(TestConvertService)
#include "tst_convertservice.moc"
