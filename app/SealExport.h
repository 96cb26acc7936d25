#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class CMyMdiSubWindow;
class InfaceBase;
class QImage;
class QNetworkAccessManager;
class QNetworkReply;
class QPixmap;
class QRectF;
class QWidget;

// The image and Office export commands: their option dialogs, the request each posts to the
// conversion service, and the handling of the reply, which the user saves where they choose.
// The main window forwards its export slots and its network manager's finished() here.
//
// Every request carries the save filter of the command that sent it, so replies to several
// exports in flight are each offered as what they are.
class SealExport : public QObject
{
    Q_OBJECT
public:
    enum Office { Word, Excel, PowerPoint };

    // window: parent of the messages and the save dialog; manager: sends every request. The
    // service address is the one the program was started with (sealConvertUrl()).
    SealExport(QWidget* window, QNetworkAccessManager* manager);

    void setBaseUrl(const QUrl& url) { m_baseUrl = url; }
    QUrl baseUrl() const { return m_baseUrl; }
    // How long a request may go without an answer (60 s) and the largest reply taken (256 MiB).
    void setReplyTimeout(int milliseconds) { m_timeout = milliseconds; }
    void setReplyLimit(qint64 bytes) { m_replyLimit = bytes; }
    // The largest request body sent (64 MiB, what the service accepts); a larger one is not
    // posted, and the user is asked to lower the resolution.
    void setRequestLimit(qint64 bytes) { m_requestLimit = bytes; }
    // The save filter of the latest export command ("ClipBoard" after a clipboard export).
    QString exportCommand() const { return m_exportCmd; }

    // "导出印章图像...": the options, then the clipboard or a request to "/img".
    void OnExportImage(CMyMdiSubWindow* doc, double screenDpi, int printerDpi);
    // "导出到 Microsoft Word/Excel/PowerPoint...": the resolution, then a request to the target.
    void OnSendToOffice(Office target, CMyMdiSubWindow* doc, double screenDpi, int printerDpi);

    // Base64 of the image as a PNG file when fmt contains "PNG", otherwise as a BMP file.
    static QString bmp_2_base64_string(const QImage& image, QString& fmt);
    // The compact JSON bodies. An image request carries the picture's own size in pixels and
    // the format the command names; an Office request the selection's size (bound, 0.01 mm) in
    // the unit of the target the command names.
    static QByteArray imageRequestBody(const QImage& image, const QString& command);
    static QByteArray officeRequestBody(const QImage& image, const QRectF& bound, const QString& command);

    // Posts the image request for a finished picture; fmt is the export command string. Null
    // when nothing went (the body was too large).
    QNetworkReply* postImgToHttp(QPixmap& pixmap, QString& fmt);
    // Runs the Office dialog, renders the selection and posts it to url; null when nothing went.
    QNetworkReply* postToHTTP(InfaceBase& dlg, QUrl& url, CMyMdiSubWindow* doc, double screenDpi,
                              int printerDpi);

    // A finished reply of the manager: an error is shown, a file is offered for saving.
    void OnNetReply(QNetworkReply* reply);

signals:
    // After each reply: the file it was saved to, or empty (error, cancelled, failed write).
    void replyHandled(const QString& savedPath);

private:
    QNetworkReply* post(const QUrl& url, const QByteArray& body, const QString& command);
    QString failureReason(QNetworkReply* reply) const;
    void showError(const QString& reason);
    void saveReply(const QByteArray& body, const QString& command);

    QPointer<QWidget> m_window;
    QNetworkAccessManager* m_manager;
    QUrl m_baseUrl;
    int m_timeout = 60 * 1000;
    qint64 m_replyLimit = qint64(256) * 1024 * 1024;
    qint64 m_requestLimit = qint64(64) * 1024 * 1024;
    QString m_exportCmd;
};
