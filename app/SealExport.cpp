#include "app/SealExport.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QRegularExpression>

#include <utility>

#include "app/ExportImg.h"
#include "app/InfaceBase.h"
#include "document/CMyMdiSubWindow.h"
#include "document/SelectionImageGeometry.h"
#include "model/SealDialogs.h"
#include "model/SealPlatform.h"
#include "model/SealSaveFile.h"

namespace {

// The command's save filter travels with its request and comes back with the reply.
constexpr QNetworkRequest::Attribute kCommandAttribute = QNetworkRequest::User;
// Set on a reply that was cut off for growing past the limit.
constexpr char kTooLargeProperty[] = "sealReplyTooLarge";
// What to do about a picture too large to make or to convert, in the word of the dialog that
// chose its resolution: the image export dialog calls it 输出精度, the Office dialogs 图像精度.
constexpr char kLowerImageResolution[] = QT_TRANSLATE_NOOP("MainWindow", "图像太大，请降低输出精度后再试。");
constexpr char kLowerOfficeResolution[] = QT_TRANSLATE_NOOP("MainWindow", "图像太大，请降低图像精度后再试。");

QString mainText(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

QString lowerResolutionAdvice(bool imageExport)
{
    return mainText(imageExport ? kLowerImageResolution : kLowerOfficeResolution);
}

// Image exports go to "/img"; the Office exports to their own paths.
bool isImageExport(const QUrl& url)
{
    return url.path() == QLatin1String("/img");
}

// A picture too large for the memory.
QString cannotMakePicture(bool imageExport)
{
    return mainText(QT_TRANSLATE_NOOP("MainWindow", "无法生成印章图像：")) + lowerResolutionAdvice(imageExport);
}

struct OfficeTarget
{
    const char* filter;  // the export command string and the save filter
    const char* title;   // of the options dialog
    const char* path;    // on the conversion service
};
const OfficeTarget kOfficeTargets[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "word文档(*.docx)"), QT_TRANSLATE_NOOP("MainWindow", "导出到word"), "/docx"},
    {QT_TRANSLATE_NOOP("MainWindow", "excel文档(*.xlsx)"), QT_TRANSLATE_NOOP("MainWindow", "导出到Execl"), "/xls"},
    {QT_TRANSLATE_NOOP("MainWindow", "PowerPoint演示文稿(*.pptx)"), QT_TRANSLATE_NOOP("MainWindow", "导出到PowerPoint"),
     "/power"},
};

// An Office target's size unit, chosen by the first name found in the command string:
// a length in 0.01 mm divided by this gives centimetres, 96-dpi pixels or inches.
struct OfficeUnit
{
    const char* name;
    double unitsPer;  // 0.01 mm per unit
};
const OfficeUnit kOfficeUnits[] = {{"docx", 1000.0}, {"xlsx", 2540.0 / 96.0}, {"pptx", 2540.0}};

// The service's name for each image format, chosen by the first text found in the command.
const std::pair<const char*, const char*> kImageStyles[] = {
    {"bmp", "BMP"}, {"jpg", "JPEG"}, {"tif", "TIFF"}, {"gif", "GIF"}, {"png", "PNG"}};

// Pixels of a length in 0.01 mm at a resolution, truncated; a length too large for any picture
// stays too large without overflowing the integer.
int pixelsOf(double length, int dpi)
{
    return int(qBound(0.0, length * dpi / 2540, 1e9));
}

// The fitted picture comes without a resolution of its own (Qt's 96 dpi); the one sent for
// converting and the one put on the clipboard say the resolution chosen in the dialog.
QPixmap withResolution(QPixmap pixmap, int dpi)
{
    if (pixmap.isNull())
        return pixmap;
    QImage image = pixmap.toImage();
    pixmap = QPixmap();  // the image alone holds the pixels now: its header changes without a copy
    setImageResolution(image, dpi);
    return QPixmap::fromImage(std::move(image));
}

bool keepsTransparency(const QString& command)
{
    return command.contains(QLatin1String("gif")) || command.contains(QLatin1String("png"));
}

QByteArray compactJson(const QJsonObject& object)
{
    // QJsonObject keeps its keys sorted, so the bodies read "img", "imgStyle", "imgh", "imgw".
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The file dialogs of this platform hand back the name as typed: the filter's suffix is added,
// as the document saves do, so the file opens by its name.
QString withFilterSuffix(const QString& path, const QString& filter)
{
    static const QRegularExpression suffixPattern(QStringLiteral("\\(\\*(\\.[A-Za-z0-9]+)\\)"));
    const QRegularExpressionMatch m = suffixPattern.match(filter);
    if (!m.hasMatch() || path.endsWith(m.captured(1), Qt::CaseInsensitive))
        return path;
    return path + m.captured(1);
}

}  // namespace

SealExport::SealExport(QWidget* window, QNetworkAccessManager* manager)
    : m_window(window), m_manager(manager), m_baseUrl(sealConvertUrl())
{
}

void SealExport::OnExportImage(CMyMdiSubWindow* doc, double screenDpi, int printerDpi)
{
    if (!doc)
        return;
    ExportImg dlg(nullptr);
    dlg.setDpiValue(screenDpi, printerDpi);
    if (SealDialogs::instance().execDialog(&dlg) != QDialog::Accepted)
        return;
    const QRectF bound = doc->getSelectedBround();
    const int dpi = dlg.getImgDpi();
    const int w = pixelsOf(bound.width(), dpi);
    const int h = pixelsOf(bound.height(), dpi);
    m_exportCmd = dlg.strImgFormat();

    const bool toClipBoard = dlg.bExportToClipBoard();
    QPixmap pixmap =
        withResolution(doc->selectedItemsToImg(w, h, dlg.bUseAnti(), toClipBoard || keepsTransparency(m_exportCmd)), dpi);
    if (pixmap.isNull()) {
        showError(cannotMakePicture(true));
        return;
    }
    if (toClipBoard) {
        QGuiApplication::clipboard()->setPixmap(pixmap, QClipboard::Clipboard);
        return;
    }
    postImgToHttp(pixmap, m_exportCmd);
}

void SealExport::OnSendToOffice(Office target, CMyMdiSubWindow* doc, double screenDpi, int printerDpi)
{
    const OfficeTarget& t = kOfficeTargets[target];
    m_exportCmd = mainText(t.filter);
    InfaceBase dlg(m_window, mainText(t.title));
    QUrl url = m_baseUrl;
    url.setPath(QLatin1String(t.path));
    postToHTTP(dlg, url, doc, screenDpi, printerDpi);
}

QString SealExport::bmp_2_base64_string(const QImage& image, QString& fmt)
{
    if (image.isNull())
        return QString();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, fmt.contains(QLatin1String("PNG")) ? "PNG" : "BMP");
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray SealExport::imageRequestBody(const QImage& image, const QString& command)
{
    QJsonObject body;
    QString format = QStringLiteral("BMP");
    for (const auto& [text, style] : kImageStyles) {
        if (command.contains(QLatin1String(text))) {
            body.insert(QStringLiteral("imgStyle"), QLatin1String(style));
            break;
        }
    }
    if (keepsTransparency(command))
        format = QStringLiteral("PNG");
    body.insert(QStringLiteral("imgw"), QString::number(image.width()));
    body.insert(QStringLiteral("imgh"), QString::number(image.height()));
    body.insert(QStringLiteral("img"), bmp_2_base64_string(image, format));
    return compactJson(body);
}

QByteArray SealExport::officeRequestBody(const QImage& image, const QRectF& bound, const QString& command)
{
    QString imgw, imgh;
    for (const OfficeUnit& unit : kOfficeUnits) {
        if (command.contains(QLatin1String(unit.name))) {
            imgw = QString::number(bound.width() / unit.unitsPer, 'g', 6);
            imgh = QString::number(bound.height() / unit.unitsPer, 'g', 6);
            break;
        }
    }
    QString png = QStringLiteral("PNG");
    QJsonObject body;
    body.insert(QStringLiteral("img"), bmp_2_base64_string(image, png));
    body.insert(QStringLiteral("imgw"), imgw);
    body.insert(QStringLiteral("imgh"), imgh);
    return compactJson(body);
}

QNetworkReply* SealExport::postImgToHttp(QPixmap& pixmap, QString& fmt)
{
    QUrl url = m_baseUrl;
    url.setPath(QStringLiteral("/img"));
    return post(url, imageRequestBody(pixmap.toImage(), fmt), fmt);
}

QNetworkReply* SealExport::postToHTTP(InfaceBase& dlg, QUrl& url, CMyMdiSubWindow* doc, double screenDpi,
                                      int printerDpi)
{
    dlg.setDpiValue(screenDpi, printerDpi);
    if (SealDialogs::instance().execDialog(&dlg) != QDialog::Accepted)
        return nullptr;
    if (!doc)
        return nullptr;
    const QRectF bound = doc->getSelectedBround();
    const QImage image = doc->selectedItemsToImg(dlg.getOuputDpi(), true, true);
    if (image.isNull()) {
        showError(cannotMakePicture(false));
        return nullptr;
    }
    return post(url, officeRequestBody(image, bound, m_exportCmd), m_exportCmd);
}

QNetworkReply* SealExport::post(const QUrl& url, const QByteArray& body, const QString& command)
{
    // The service refuses a larger body (HTTP 413) only after it has been sent; saying so here
    // spares the upload and says what to do.
    if (body.size() > m_requestLimit) {
        const auto mib = [](qint64 bytes) { return QString::number(double(bytes) / (1024 * 1024), 'f', 0); };
        showError(
            lowerResolutionAdvice(isImageExport(url)) + QLatin1Char('\n') +
            mainText(QT_TRANSLATE_NOOP("MainWindow", "要发送的数据有 %1 MiB，转换服务最多接受 %2 MiB。"))
                .arg(mib(body.size()), mib(m_requestLimit)));
        return nullptr;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setAttribute(kCommandAttribute, command);
    // Ends a request that has gone this long without receiving anything.
    request.setTransferTimeout(m_timeout);
    QNetworkReply* reply = m_manager->post(request, body);

    // The whole reply is held in memory until it is saved: one larger than the limit is cut off
    // as soon as its declared length or its bytes so far say so.
    const qint64 limit = m_replyLimit;
    auto refuse = [reply]() {
        reply->setProperty(kTooLargeProperty, true);
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limit, refuse]() {
        bool known = false;
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && declared > limit)
            refuse();
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit, refuse](qint64 received, qint64) {
        if (received > limit && !reply->property(kTooLargeProperty).toBool())
            refuse();
    });
    return reply;
}

QString SealExport::failureReason(QNetworkReply* reply) const
{
    if (reply->property(kTooLargeProperty).toBool())
        return mainText(QT_TRANSLATE_NOOP("MainWindow", "转换服务的回复大于 256 MiB，已拒收。"));
    // Nothing else here aborts a request: a cancelled one ran out of time.
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return mainText(QT_TRANSLATE_NOOP("MainWindow", "转换服务没有在 60 秒内回答。"));
    if (reply->error() == QNetworkReply::NoError)
        return QString();
    QString reason = reply->errorString();
    // Network-level failures (refused, host not found, ...) come before any HTTP status: say
    // where the service was looked for.
    if (reply->error() <= QNetworkReply::UnknownNetworkError)
        reason = mainText(QT_TRANSLATE_NOOP("MainWindow", "无法连接转换服务 ")) +
                 reply->url().adjusted(QUrl::RemovePath).toString() + QStringLiteral("：") + reason;
    else if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 413)
        reason = lowerResolutionAdvice(isImageExport(reply->url())) + QLatin1Char('\n') + reason;
    // The service says in a line of text why it refused a request.
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    if (type.startsWith(QLatin1String("text/plain"))) {
        const QString said = QString::fromUtf8(reply->read(1024)).trimmed();
        if (!said.isEmpty())
            reason += QLatin1Char('\n') + said;
    }
    return reason;
}

void SealExport::OnNetReply(QNetworkReply* reply)
{
    reply->deleteLater();
    const QString command = reply->request().attribute(kCommandAttribute).toString();
    QString reason = failureReason(reply);
    QByteArray body;
    if (reason.isEmpty()) {
        body = reply->readAll();
        if (body.isEmpty())
            reason = mainText(QT_TRANSLATE_NOOP("MainWindow", "转换服务返回了空文件。"));
    }
    if (!reason.isEmpty()) {
        showError(reason);
        emit replyHandled(QString());
        return;
    }
    saveReply(body, command);
}

void SealExport::saveReply(const QByteArray& body, const QString& command)
{
    QString path = SealDialogs::instance().getSaveFileName(m_window, mainText(QT_TRANSLATE_NOOP("MainWindow", "另存为")),
                                                           sealProgramDir(), command);
    if (path.isEmpty()) {
        emit replyHandled(QString());
        return;
    }
    path = withFilterSuffix(path, command);
    // A failed write leaves whatever file was there as it was.
    const bool written = writeFileSafely(path, [&body](QIODevice& file) { return file.write(body) == body.size(); });
    if (!written) {
        SealDialogs::instance().showMessage(m_window, QMessageBox::Critical, mainText(QT_TRANSLATE_NOOP("MainWindow", "警告")),
                                            path + mainText(QT_TRANSLATE_NOOP("MainWindow", "文件打开出错！")));
        path.clear();
    }
    emit replyHandled(path);
}

void SealExport::showError(const QString& reason)
{
    SealDialogs::instance().showMessage(m_window, QMessageBox::Critical, mainText(QT_TRANSLATE_NOOP("MainWindow", "出错")),
                                        reason);
}
