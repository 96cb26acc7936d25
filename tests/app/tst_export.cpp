// The export commands against a stand-in service: the request each sends (bytes, keys, order,
// units, picture format and transparency), what is sent when nothing may be, and how replies
// are handled: saved with their own command's filter, errors shown and never saved, time-outs,
// oversized replies, failed writes. Also the service address setting.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>

#include "app/ExportImg.h"
#include "app/InfaceBase.h"
#include "app/MainWindow.h"
#include "app/SealExport.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"
#include "support/CRingTestSeal.h"
#include "support/FakeConvertServer.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"
#include "support/SealTestMain.h"
#include "support/TempProgramDir.h"

namespace {

constexpr int kKind = SEAL_SHULIANGZIF;  // borrowed for the ring seal

// A ring seal whose selection bound is (w + 1) x (h + 1) mm (the bound keeps half a millimetre
// round the frame), selected in doc.
void addSelectedRing(CMyMdiSubWindow& doc, double w, double h)
{
    auto* s = new CRingTestSeal(kKind);
    // With w 24.4 and h 11.7 the bound is 25.4 x 12.7 mm, exactly one inch by half an inch, which
    // gives whole pixel counts: 600 x 300 at 600 dpi, 300 x 150 at 300 dpi.
    s->mainKuang.dWidth = w;
    s->mainKuang.dHeight = h;
    s->SetCenterPt(QPointF(60, 60));
    QList<QGraphicsItem*> items{s};
    doc.getView()->addSealItems(items);
    s->setSelected(true);
}

// The picture inside a request body, and the body with that picture's text taken out, so the
// rest can be compared byte for byte.
struct SentPicture
{
    // Empty when the body does not begin with the picture or its Base64 is not exact; image is
    // then null, so the size checks in the tests fail.
    QByteArray bytes;
    QImage image;
    QByteArray rest;
};
// Cuts at the first quote after the opening, which works because Base64 text never contains a
// quote. A body {"img":"AAAA","imgh":"1"} leaves {"img":"","imgh":"1"} as rest.
SentPicture splitPicture(const QByteArray& body)
{
    const QByteArray open = "{\"img\":\"";
    SentPicture sent;
    if (!body.startsWith(open))
        return sent;
    const int end = body.indexOf('"', open.size());
    const QByteArray base64 = body.mid(open.size(), end - open.size());
    // Without the abort option Qt skips characters that are not Base64 and decodes what is left;
    // with it a damaged text gives an empty result.
    sent.bytes = QByteArray::fromBase64(base64, QByteArray::AbortOnBase64DecodingErrors);
    // Standard alphabet with its closing "=" kept: re-encoding gives the very same text.
    if (sent.bytes.toBase64() != base64)
        sent.bytes.clear();
    sent.image = QImage::fromData(sent.bytes);
    sent.rest = open + "\"" + body.mid(end + 1);
    return sent;
}

bool isPng(const QByteArray& b)
{
    // None of the eight signature bytes is zero, so comparing with a plain C string covers the
    // whole signature.
    return b.startsWith("\x89PNG\r\n\x1a\n");
}
bool isBmp(const QByteArray& b)
{
    return b.startsWith("BM");
}

}  // namespace

class TestExport : public QObject
{
    Q_OBJECT
private:
    // The exporter wired as the main window wires it, against a stand-in service.
    struct Fixture
    {
        TempProgramDir dir;
        ScriptedDialogs dialogs;
        QWidget window;
        QNetworkAccessManager manager;
        // Takes the addresses of window and manager, so both are declared above it. Members are
        // destroyed in reverse order, so the exporter also goes before them.
        SealExport exporter{&window, &manager};
        CMyMdiSubWindow doc;
        FakeConvertServer server;
        // Watches the exporter from the start, so its count covers every reply handled during the
        // test.
        QSignalSpy handled{&exporter, &SealExport::replyHandled};

        Fixture()
        {
            QObject::connect(&manager, &QNetworkAccessManager::finished, &exporter, &SealExport::OnNetReply);
            exporter.setBaseUrl(server.url());
        }
        // The image dialog answered OK with this format row and resolution.
        void acceptImage(int row, int dpi, bool clipBoard = false)
        {
            dialogs.dialogHandlers.enqueue([=](QDialog* d) {
                auto* dlg = qobject_cast<ExportImg*>(d);
                if (!dlg)
                    return int(QDialog::Rejected);
                dlg->dpiSpinBox()->setValue(dpi);
                dlg->formatList()->setCurrentRow(row);
                dlg->clipBoardBox()->setChecked(clipBoard);
                QMetaObject::invokeMethod(dlg, "OnOkbtn");
                return dlg->result();
            });
        }
        void acceptOffice(int dpi, QString* title = nullptr)
        {
            dialogs.dialogHandlers.enqueue([=](QDialog* d) {
                auto* dlg = qobject_cast<InfaceBase*>(d);
                if (!dlg)
                    return int(QDialog::Rejected);
                if (title)
                    *title = dlg->windowTitle();
                dlg->dpiSpinBox()->setValue(dpi);
                QMetaObject::invokeMethod(dlg, "OnOkbtn");
                return dlg->result();
            });
        }
        void exportImage() { exporter.OnExportImage(&doc, 96, 600); }
        void sendTo(SealExport::Office target) { exporter.OnSendToOffice(target, &doc, 96, 600); }
        // Whether any request went out: every request the exporter posts is a reply object of the
        // manager from the moment it is posted, so this needs no waiting.
        bool sentAny() const { return !manager.findChildren<QNetworkReply*>().isEmpty(); }
        bool waitHandled(int count) { return QTest::qWaitFor([&]() { return handled.count() >= count; }, 20000); }
        QString lastSaved() const { return handled.isEmpty() ? QString() : handled.last().at(0).toString(); }
    };

private slots:
    // Qt Test runs this before the other tests, which makes the first call of sealConvertUrl()
    // here the one that fixes its value for the whole run. mainWindowWiring() later compares a new
    // window's address with that same value.
    void initTestCase()
    {
        // Read once, at the first use: later changes to the environment are not seen.
        qputenv("SEAL_CONVERT_URL", "http://127.0.0.1:5999");
        QCOMPARE(sealConvertUrl(), QUrl(QStringLiteral("http://127.0.0.1:5999")));
        qputenv("SEAL_CONVERT_URL", "http://127.0.0.1:6001");
        QCOMPARE(sealConvertUrl(), QUrl(QStringLiteral("http://127.0.0.1:5999")));
    }

    void serviceAddress_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("url");
        // An address that breaks a rule is replaced as a whole; no part of it is kept. The "bad
        // port" row, for one, has a valid host but a port above 65535, and the host is dropped
        // with it.
        const QString fallback = QStringLiteral("http://127.0.0.1:5000");
        QTest::newRow("unset") << "" << fallback;
        QTest::newRow("host only: port 5000") << "http://convert.example" << "http://convert.example:5000";
        QTest::newRow("https with port") << "https://10.1.2.3:8443" << "https://10.1.2.3:8443";
        // A single closing slash is accepted and dropped, while a real path, as in the "a path"
        // row, makes the address unusable.
        QTest::newRow("trailing slash") << "http://localhost:5001/" << "http://localhost:5001";
        QTest::newRow("IPv6") << "http://[::1]:5002" << "http://[::1]:5002";
        QTest::newRow("other scheme") << "ftp://host:21" << fallback;
        QTest::newRow("no scheme") << "127.0.0.1:5000" << fallback;
        QTest::newRow("no host") << "http://:5000" << fallback;
        QTest::newRow("a path") << "http://host:5000/convert" << fallback;
        QTest::newRow("a user") << "http://me@host:5000" << fallback;
        QTest::newRow("a query") << "http://host:5000?x=1" << fallback;
        QTest::newRow("bad port") << "http://host:99999" << fallback;
        QTest::newRow("words") << "not an address" << fallback;
    }
    void serviceAddress()
    {
        QFETCH(QString, value);
        QFETCH(QString, url);
        // The parsing function takes the text as an argument and keeps nothing, so many values can
        // be tried in one run, which sealConvertUrl() with its remembered answer would not allow.
        QCOMPARE(sealConvertUrlFrom(value), QUrl(url));
    }

    void imageRequest_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("style");
        QTest::addColumn<bool>("png");  // PNG bytes with near white transparent, else opaque BMP
        QTest::newRow("bmp") << 0 << QByteArray("BMP") << false;
        // The style sent to the service is the long name, JPEG or TIFF, while the save filter uses
        // the three-letter suffix, jpg or tif. The two must not be mixed up.
        QTest::newRow("jpg") << 1 << QByteArray("JPEG") << false;
        QTest::newRow("tif") << 2 << QByteArray("TIFF") << false;
        QTest::newRow("gif") << 3 << QByteArray("GIF") << true;
        QTest::newRow("png") << 4 << QByteArray("PNG") << true;
    }
    void imageRequest()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, style);
        QFETCH(bool, png);
        Fixture f;
        addSelectedRing(f.doc, 24.4, 11.7);  // bound 2540 x 1270: 600 x 300 pixels at 600 dpi
        f.acceptImage(row, 600);
        f.exportImage();
        QVERIFY(f.waitHandled(1));
        // Exactly one request for one command; it also guards requests[0] below.
        QCOMPARE(f.server.requests.size(), 1);
        const FakeConvertServer::Request& r = f.server.requests[0];
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QByteArray("/img"));
        QCOMPARE(r.headers.value("content-type"), QByteArray("application/json"));
        const SentPicture sent = splitPicture(r.body);
        // Sizes go out as JSON strings, not numbers. The comparison is byte for byte, so another
        // key order fails as well: imgStyle stands before imgh because a capital S sorts before a
        // small h.
        QCOMPARE(sent.rest, "{\"img\":\"\",\"imgStyle\":\"" + style + "\",\"imgh\":\"300\",\"imgw\":\"600\"}");
        QCOMPARE(png ? isPng(sent.bytes) : isBmp(sent.bytes), true);
        QCOMPARE(sent.image.size(), QSize(600, 300));
        // The page round the ring is near white: see-through only in the transparent formats.
        const QRgb paper = sent.image.pixel(3, 3);
        // The frame starts half a millimetre in, about 12 pixels at 600 dpi, so pixel (3, 3) lies
        // outside the ring.
        QCOMPARE(qAlpha(paper), png ? 0 : 255);
        if (!png)
            QCOMPARE(paper, qRgb(255, 255, 255));
        // The suffix is cut from the joined names, three letters for each row: row 3 starts at
        // letter 9 and gives "gif", so the filter is 图像文件(*.gif).
        QCOMPARE(f.exporter.exportCommand(), ExportImg::tr("图像文件(*.%1)").arg(QString::fromLatin1(
                                                 QByteArray("bmpjpgtifgifpng").mid(row * 3, 3))));
    }

    // A 42 mm seal exported at 600 dpi: the picture sent for every format, and the one put on
    // the clipboard, says 600 dpi in its own header, so a program that trusts it shows the seal
    // 42 mm wide. Its pixels and the request's fields are as at any resolution.
    void pictureSaysItsResolution_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("clipBoard");
        QTest::newRow("bmp") << 0 << false;
        QTest::newRow("jpg (sent as bmp)") << 1 << false;
        QTest::newRow("tif (sent as bmp)") << 2 << false;
        QTest::newRow("gif (sent as png)") << 3 << false;
        QTest::newRow("png") << 4 << false;
        QTest::newRow("clipboard") << 4 << true;
    }
    void pictureSaysItsResolution()
    {
        QFETCH(int, row);
        QFETCH(bool, clipBoard);
        Fixture f;
        addSelectedRing(f.doc, 42, 42);  // bound 43 mm: 1015 pixels at 600 dpi
        f.acceptImage(row, 600, clipBoard);
        f.exportImage();
        QCOMPARE(f.sentAny(), !clipBoard);
        QImage picture;
        if (clipBoard) {
            picture = QGuiApplication::clipboard()->image();
        } else {
            QVERIFY(f.waitHandled(1));
            QCOMPARE(f.server.requests.size(), 1);
            const SentPicture sent = splitPicture(f.server.requests[0].body);
            QVERIFY(sent.rest.endsWith("\"imgh\":\"1015\",\"imgw\":\"1015\"}"));
            picture = sent.image;
        }
        QCOMPARE(picture.size(), QSize(1015, 1015));
        QCOMPARE(qRound(picture.dotsPerMeterX() * 0.0254), 600);
        QCOMPARE(qRound(picture.dotsPerMeterY() * 0.0254), 600);
        // The ring's ink, measured in pixels and turned into millimetres by the picture's header.
        int left = picture.width(), right = -1;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                if (qAlpha(p) > 128 && qGreen(p) < 128) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        QVERIFY(right > left);
        const double inkMm = (right - left + 1) * 1000.0 / picture.dotsPerMeterX();
        QVERIFY2(qAbs(inkMm - 42) < 0.3, qPrintable(QString::number(inkMm)));
    }

    void officeRequest_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<double>("w");  // frame size, mm; the bound is 1 mm larger
        QTest::addColumn<double>("h");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QByteArray>("imgw");
        QTest::addColumn<QByteArray>("imgh");
        // Each program gets the size in its own unit: Word in centimetres, Excel in pixels at 96
        // to the inch, PowerPoint in inches. The same 25.4 x 12.7 mm is therefore 2.54 x 1.27, 96
        // x 48 and 1 x 0.5.
        QTest::newRow("word, 25.4 mm") << int(SealExport::Word) << 24.4 << 11.7 << QByteArray("/docx") << "导出到word"
                                       << "word文档(*.docx)" << QByteArray("2.54") << QByteArray("1.27");
        QTest::newRow("excel, 25.4 mm") << int(SealExport::Excel) << 24.4 << 11.7 << QByteArray("/xls") << "导出到Execl"
                                        << "excel文档(*.xlsx)" << QByteArray("96") << QByteArray("48");
        QTest::newRow("powerpoint, 25.4 mm") << int(SealExport::PowerPoint) << 24.4 << 11.7 << QByteArray("/power")
                                             << "导出到PowerPoint" << "PowerPoint演示文稿(*.pptx)" << QByteArray("1")
                                             << QByteArray("0.5");
        // 10 mm is 10 / 25.4 * 96 = 37.79527... pixels, written with six significant digits as
        // 37.7953. Whole values carry no decimals, as "1" in the next row shows.
        QTest::newRow("excel, 10 mm") << int(SealExport::Excel) << 9.0 << 9.0 << QByteArray("/xls") << "导出到Execl"
                                      << "excel文档(*.xlsx)" << QByteArray("37.7953") << QByteArray("37.7953");
        QTest::newRow("word, 10 mm") << int(SealExport::Word) << 9.0 << 9.0 << QByteArray("/docx") << "导出到word"
                                     << "word文档(*.docx)" << QByteArray("1") << QByteArray("1");
    }
    void officeRequest()
    {
        QFETCH(int, target);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(QByteArray, path);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QByteArray, imgw);
        QFETCH(QByteArray, imgh);
        Fixture f;
        addSelectedRing(f.doc, w, h);
        QString shownTitle;
        // The handler fills shownTitle while the dialog is open, that is inside sendTo(), so it
        // can be compared once that call is back.
        f.acceptOffice(600, &shownTitle);
        f.sendTo(SealExport::Office(target));
        QVERIFY(f.waitHandled(1));
        QCOMPARE(shownTitle, title);
        QCOMPARE(f.exporter.exportCommand(), filter);
        QCOMPARE(f.server.requests.size(), 1);
        const FakeConvertServer::Request& r = f.server.requests[0];
        QCOMPARE(r.path, path);
        QCOMPARE(r.headers.value("content-type"), QByteArray("application/json"));
        const SentPicture sent = splitPicture(r.body);
        // Unlike an image request this one has no imgStyle, since the path already says which file
        // is wanted. Height stands before width.
        QCOMPARE(sent.rest, "{\"img\":\"\",\"imgh\":\"" + imgh + "\",\"imgw\":\"" + imgw + "\"}");
        QVERIFY(isPng(sent.bytes));
        // Rendered at the dialog's 600 dpi with a 2-pixel white border, near white see-through.
        QCOMPARE(sent.image.size(), QSize(int((w + 1) / 25.4 * 600) + 4, int((h + 1) / 25.4 * 600) + 4));
        // The border adds two pixels on each side, so four to each dimension, after the fraction
        // is cut off: 10 mm is 236.2 pixels, hence 240, and 25.4 mm gives 604. Pixel (0, 0) lies
        // in that border.
        QCOMPARE(qAlpha(sent.image.pixel(0, 0)), 0);
        QCOMPARE(f.handled.last().at(0).toString(), QString());  // the save dialog was cancelled
        // The filter is recorded even though the dialog was cancelled, and the list having one
        // entry shows the user was asked once.
        QCOMPARE(f.dialogs.saveFilters, QStringList(filter));
    }

    void clipBoardSendsNothing()
    {
        Fixture f;
        addSelectedRing(f.doc, 24.4, 11.7);
        f.acceptImage(1, 300, true);  // JPEG row: the clipboard still gets near white see-through
        f.exportImage();
        QCOMPARE(f.exporter.exportCommand(), QStringLiteral("ClipBoard"));
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(300, 150));
        QCOMPARE(qAlpha(copied.pixel(3, 3)), 0);
        QVERIFY(!f.sentAny());
    }

    void nothingSentWhenNothingMay()
    {
        Fixture f;
        addSelectedRing(f.doc, 24.4, 11.7);
        // The image dialog rejected: the command string stays as it was.
        f.exportImage();
        QCOMPARE(f.dialogs.dialogsRun, 1);
        QVERIFY(f.exporter.exportCommand().isEmpty());
        // No document: the image dialog is not even shown.
        f.exporter.OnExportImage(nullptr, 96, 600);
        QCOMPARE(f.dialogs.dialogsRun, 1);
        // The Office dialog rejected: its filter is the command string all the same.
        f.sendTo(SealExport::Excel);
        QCOMPARE(f.exporter.exportCommand(), QStringLiteral("excel文档(*.xlsx)"));
        // No document: the Office dialog is shown, nothing is sent after it.
        f.acceptOffice(600);
        f.exporter.OnSendToOffice(SealExport::PowerPoint, nullptr, 96, 600);
        QCOMPARE(f.dialogs.dialogsRun, 3);
        QVERIFY(!f.sentAny());
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // A picture too large to make (about 40 m at 2000 dpi) sends nothing and says so.
    void pictureThatCannotBeMade()
    {
        Fixture f;
        addSelectedRing(f.doc, 500, 500);
        f.acceptImage(4, 2000);
        f.exportImage();
        f.acceptOffice(2000);
        f.sendTo(SealExport::Word);
        QVERIFY(!f.sentAny());
        QCOMPARE(f.dialogs.messages.size(), 2);
        for (const ScriptedDialogs::Message& m : f.dialogs.messages) {
            QCOMPARE(m.title, QStringLiteral("出错"));
            QVERIFY2(m.text.contains(QStringLiteral("无法生成印章图像")), qPrintable(m.text));
        }
    }

    void replySavedExactly()
    {
        Fixture f;
        addSelectedRing(f.doc, 24.4, 11.7);
        // The length is given because the text holds a zero as its 14th byte; without it the array
        // would end there, and a save that stops at a zero would go unnoticed.
        const QByteArray body("\x89PNG the file\0with a zero", 25);
        FakeConvertServer::Reply reply;
        reply.body = body;
        f.server.replies << reply << reply;
        // Once under a name typed without its suffix, once over an existing, longer file.
        QVERIFY(f.dir.write(QStringLiteral("old.png"), QByteArray(4096, 'x')));
        // Names are used up in order, one for each save dialog. "seal" has to gain .png from the
        // filter, while "old.png" must not get a second suffix.
        f.dialogs.saveFiles << f.dir.filePath(QStringLiteral("seal")) << f.dir.filePath(QStringLiteral("old.png"));
        f.acceptImage(4, 600);
        f.exportImage();
        f.acceptImage(4, 600);
        f.exportImage();
        QVERIFY(f.waitHandled(2));
        QCOMPARE(f.dir.read(QStringLiteral("seal.png")), body);
        // The old file had 4096 bytes and the reply has 25, so a write that did not cut the file
        // short would leave old bytes at the end and fail here.
        QCOMPARE(f.dir.read(QStringLiteral("old.png")), body);
        QCOMPARE(f.dialogs.fileCaptions, QStringList({"另存为", "另存为"}));
        QCOMPARE(f.dialogs.fileDirs, QStringList({f.dir.path(), f.dir.path()}));
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // Two exports in flight, answered in the opposite order: each reply is offered with the
    // filter of the command that sent it.
    void replyKeepsItsCommandsFilter()
    {
        Fixture f;
        addSelectedRing(f.doc, 24.4, 11.7);
        FakeConvertServer::Reply held;
        held.held = true;
        held.body = "first";
        f.server.replies << held;
        // The queue holds its own copy of the first reply, so the same variable can be changed and
        // queued again.
        held.body = "second";
        f.server.replies << held;
        f.acceptImage(4, 600);
        f.exportImage();
        f.acceptOffice(300);
        f.sendTo(SealExport::Word);
        // Both requests must be in before one is released; with only the first there, the newest
        // held reply would be the image's and the order would not be reversed.
        QVERIFY(QTest::qWaitFor([&]() { return f.server.requests.size() == 2; }, 10000));
        // The exporter's current command is now Word's, although the image reply is still to come.
        // Taking the filter from here when a reply arrives would save the picture as .docx.
        QCOMPARE(f.exporter.exportCommand(), QStringLiteral("word文档(*.docx)"));
        f.dialogs.saveFiles << f.dir.filePath(QStringLiteral("a")) << f.dir.filePath(QStringLiteral("b"));
        // Releases Word's reply, "second", which takes the first queued name and becomes a.docx.
        // The next release answers the image command, which becomes b.png.
        QVERIFY(f.server.releaseNewestHeld());
        QVERIFY(f.waitHandled(1));
        QVERIFY(f.server.releaseNewestHeld());
        QVERIFY(f.waitHandled(2));
        QCOMPARE(f.dialogs.saveFilters, QStringList({"word文档(*.docx)", "图像文件(*.png)"}));
        QCOMPARE(f.dir.read(QStringLiteral("a.docx")), QByteArray("second"));
        QCOMPARE(f.dir.read(QStringLiteral("b.png")), QByteArray("first"));
    }

    void failedReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("declared");
        QTest::addColumn<bool>("noLength");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("reason");
        const qint64 mib256 = qint64(256) * 1024 * 1024;
        QTest::newRow("HTTP 500 with the service's reason")
            << 500 << QByteArray("text/plain; charset=utf-8") << QByteArray("the conversion failed\n") << qint64(-1)
            << false << false << mib256 << "the conversion failed";
        QTest::newRow("HTTP 400") << 400 << QByteArray("text/plain") << QByteArray("\"imgw\" is missing") << qint64(-1)
                                  << false << false << mib256 << "\"imgw\" is missing";
        QTest::newRow("HTTP 413: lower the resolution")
            << 413 << QByteArray("text/plain; charset=utf-8")
            << QByteArray("the requested image is too large\n") << qint64(-1) << false << false << mib256
            << "图像太大，请降低输出精度后再试。";
        QTest::newRow("empty body") << 200 << QByteArray("image/png") << QByteArray() << qint64(-1) << false << false
                                    << mib256 << "转换服务返回了空文件。";
        QTest::newRow("declared over 256 MiB") << 200 << QByteArray("image/png") << QByteArray("start")
                                               << mib256 + 1 << false << false << mib256 << "大于 256 MiB";
        QTest::newRow("grows past the limit") << 200 << QByteArray("image/png") << QByteArray(5000, 'x')
                                              << qint64(-1) << true << false << qint64(1000) << "大于 256 MiB";
        QTest::newRow("no answer in time") << 200 << QByteArray() << QByteArray() << qint64(-1) << false << true
                                           << mib256 << "没有在 60 秒内回答";
    }
    void failedReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, body);
        QFETCH(qint64, declared);
        QFETCH(bool, noLength);
        QFETCH(bool, silent);
        QFETCH(qint64, limit);
        QFETCH(QString, reason);
        Fixture f;
        addSelectedRing(f.doc, 24.4, 11.7);
        // A short time limit only where no answer comes: elsewhere it would race the answer.
        if (silent)
            f.exporter.setReplyTimeout(500);
        f.exporter.setReplyLimit(limit);
        FakeConvertServer::Reply reply;
        reply.status = status;
        reply.contentType = type;
        reply.body = body;
        reply.declaredLength = declared;
        reply.noLength = noLength;
        reply.silent = silent;
        f.server.replies << reply;
        f.dialogs.saveFiles << f.dir.filePath(QStringLiteral("never.png"));
        f.acceptImage(4, 600);
        f.exportImage();
        QVERIFY(f.waitHandled(1));
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("出错"));
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Critical);
        QVERIFY2(f.dialogs.messages[0].text.contains(reason), qPrintable(f.dialogs.messages[0].text));
        QVERIFY(f.dialogs.fileCaptions.isEmpty());  // never offered for saving
        QVERIFY(!QFile::exists(f.dir.filePath(QStringLiteral("never.png"))));
    }

    // A body larger than the service takes is not sent: the user is told to lower the
    // resolution, and the same export within the limit goes out.
    void requestTooLarge()
    {
        Fixture f;
        addSelectedRing(f.doc, 24.4, 11.7);
        f.exporter.setRequestLimit(4096);
        f.acceptImage(0, 600);  // BMP: 600 x 300 pixels, over half a megabyte
        f.exportImage();
        f.acceptOffice(600);
        f.sendTo(SealExport::Excel);
        QVERIFY(!f.sentAny());
        QCOMPARE(f.dialogs.messages.size(), 2);
        // Each advice names the setting as the dialog that chose it does.
        const QStringList advice = {QStringLiteral("图像太大，请降低输出精度后再试。"),
                                    QStringLiteral("图像太大，请降低图像精度后再试。")};
        for (int i = 0; i < 2; ++i) {
            const ScriptedDialogs::Message& m = f.dialogs.messages[i];
            QCOMPARE(m.title, QStringLiteral("出错"));
            QVERIFY2(m.text.startsWith(advice[i]) && m.text.contains(QStringLiteral("MiB")), qPrintable(m.text));
        }
        QVERIFY(f.dialogs.fileCaptions.isEmpty());
        f.exporter.setRequestLimit(qint64(64) * 1024 * 1024);
        f.dialogs.saveFiles << f.dir.filePath(QStringLiteral("seal"));
        f.acceptImage(0, 600);
        f.exportImage();
        QVERIFY(f.waitHandled(1));
        QCOMPARE(f.server.requests.size(), 1);
    }

    // The service refuses a body while it is still coming in, and reads the rest: the user sees
    // its reason, not a broken connection.
    void refusalWhileSending()
    {
        Fixture f;
        addSelectedRing(f.doc, 100, 100);
        FakeConvertServer::Reply refusal;
        refusal.status = 413;
        refusal.contentType = "text/plain; charset=utf-8";
        refusal.body = "body larger than 1024 bytes\n";
        refusal.early = true;
        f.server.replies << refusal;
        f.acceptImage(0, 600);  // BMP: about 22 MB of Base64
        f.exportImage();
        QVERIFY(f.waitHandled(1));
        QCOMPARE(f.dialogs.messages.size(), 1);
        const QString text = f.dialogs.messages[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("图像太大，请降低输出精度后再试。")) &&
                     text.contains(QStringLiteral("body larger than 1024 bytes")),
                 qPrintable(text));
        QVERIFY(f.dialogs.fileCaptions.isEmpty());
    }

    void refusedConnection()
    {
        Fixture f;
        addSelectedRing(f.doc, 24.4, 11.7);
        QTcpServer closed;
        // Port 0 lets the system choose a free port, so the test does not depend on some fixed
        // port being unused.
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();  // nothing listens there now
        // Replaces the address of the fixture's own server, which takes no part in this test.
        f.exporter.setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
        f.acceptOffice(300);
        f.sendTo(SealExport::PowerPoint);
        QVERIFY(f.waitHandled(1));
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("出错"));
        const QString text = f.dialogs.messages[0].text;
        // The message names the address that was tried, so a wrong setting can be spotted. The
        // word "refused" comes from the network error's own text.
        QVERIFY2(text.startsWith(QStringLiteral("无法连接转换服务 http://127.0.0.1:%1：").arg(port)) &&
                     text.contains(QStringLiteral("refused")),
                 qPrintable(text));
        QVERIFY(f.dialogs.fileCaptions.isEmpty());
    }

    void failedWriteReported_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("replyBytes");
        QTest::newRow("folder is a file") << "not a folder" << "plain/seal.png" << 4096;
        // A reply below Qt's 16 KiB write buffer meets the full disk only when it is flushed.
        QTest::newRow("disk full, 4 KiB reply over an older file") << "full" << "old.png" << 4096;
        QTest::newRow("disk full, 40 KiB reply over an older file") << "full" << "old.png" << 40 * 1024;
    }
    void failedWriteReported()
    {
        QFETCH(QString, failure);
        QFETCH(QString, name);
        QFETCH(int, replyBytes);
        Fixture f;
        addSelectedRing(f.doc, 24.4, 11.7);
        QVERIFY(f.dir.write(QStringLiteral("plain"), "a file, not a folder"));
        QVERIFY(f.dir.write(QStringLiteral("old.png"), "an older export"));
        const QString path = f.dir.filePath(name);
        FakeConvertServer::Reply reply;
        reply.body = QByteArray(replyBytes, 'x');
        f.server.replies << reply;
        f.dialogs.saveFiles << path;
        f.acceptImage(4, 600);
        {
            // The limit lasts while the reply is received and saved, and goes with this block.
            std::unique_ptr<FileSizeLimit> full;
            if (failure == QLatin1String("full")) {
                full = std::make_unique<FileSizeLimit>(1024);
                if (!full->isActive())
                    QSKIP("this system cannot limit the size of a file");
            }
            f.exportImage();
            QVERIFY(f.waitHandled(1));
        }
        QCOMPARE(f.lastSaved(), QString());
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("警告"));
        QCOMPARE(f.dialogs.messages[0].text, path + QStringLiteral("文件打开出错！"));
        QCOMPARE(f.dir.read(QStringLiteral("plain")), QByteArray("a file, not a folder"));
        QCOMPARE(f.dir.read(QStringLiteral("old.png")), QByteArray("an older export"));
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral("old.png"), QStringLiteral("plain")}));
    }

    // The main window hands its commands and its manager's replies to the exporter.
    void mainWindowWiring_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("filter");
        // The handler below presses OK without choosing a format, so the .gif filter here is the
        // image dialog's preset choice.
        QTest::newRow("image") << "导出印章图像..." << QByteArray("/img") << "图像文件(*.gif)";
        QTest::newRow("word") << "导出到 Microsoft Word(&W)..." << QByteArray("/docx") << "word文档(*.docx)";
        QTest::newRow("excel") << "导出到 Microsoft Excel(&X)..." << QByteArray("/xls") << "excel文档(*.xlsx)";
        QTest::newRow("powerpoint") << "导出到 Microsoft PowerPoint(&R)..." << QByteArray("/power")
                                    << "PowerPoint演示文稿(*.pptx)";
    }
    void mainWindowWiring()
    {
        QFETCH(QString, entry);
        QFETCH(QByteArray, path);
        QFETCH(QString, filter);
        TempProgramDir dir;
        ScriptedDialogs dialogs;
        FakeConvertServer server;
        MainWindow w;
        QCOMPARE(w.exporter()->baseUrl(), sealConvertUrl());
        w.exporter()->setBaseUrl(server.url());
        auto* doc = new CMyMdiSubWindow;
        w.initMdiSubWin(doc);
        doc->show();
        addSelectedRing(*doc, 24.4, 11.7);
        // Called after the ring is selected so that the export entries see the selection;
        // triggering a disabled action does nothing.
        w.refreshMenuStatus(doc);
        // One handler serves all four rows, because the image and Office dialogs both have a slot
        // of this name and it is looked up at run time.
        dialogs.dialogHandlers.enqueue([](QDialog* d) {
            QMetaObject::invokeMethod(d, "OnOkbtn");
            return d->result();
        });
        dialogs.saveFiles << dir.filePath(QStringLiteral("out"));
        QSignalSpy handled(w.exporter(), &SealExport::replyHandled);
        QAction* action = nullptr;
        // The text is compared up to the tab, after which a menu entry shows its shortcut. The
        // match is exact, so the action stays null if an entry is renamed.
        for (QAction* menu : w.menuBar()->actions())
            for (QAction* a : menu->menu()->actions())
                if (a->text().section(QLatin1Char('\t'), 0, 0) == entry)
                    action = a;
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
        QVERIFY(QTest::qWaitFor([&]() { return handled.count() == 1; }, 20000));
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests[0].path, path);
        QCOMPARE(dialogs.saveFilters, QStringList(filter));
        // The path comes from the signal, as the suffix is added to "out" only when the file is
        // saved.
        QFile saved(handled[0].at(0).toString());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("file"));
    }
};

SEAL_TEST_MAIN(TestExport)
#include "tst_export.moc"
