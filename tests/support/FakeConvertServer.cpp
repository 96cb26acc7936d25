/*
 * Plays an HTTP server on loopback so that a test can script replies beforehand and inspect
 * requests afterwards. Bytes gather per socket until the headers and the declared body are in; the
 * request is then recorded and takes the next queued reply, which is sent, held for
 * releaseNewestHeld() or left unsent. An early reply leaves the queue sooner, once the headers are
 * complete.
 */
#include "FakeConvertServer.h"

#include <QTcpSocket>

FakeConvertServer::FakeConvertServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeConvertServer::onConnection);
    m_server.listen(QHostAddress::LocalHost, 0);
}

FakeConvertServer::~FakeConvertServer() = default;

QUrl FakeConvertServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void FakeConvertServer::onConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { onData(socket); });
    }
}

void FakeConvertServer::onData(QTcpSocket* socket)
{
    QByteArray& data = m_pending[socket];
    data += socket->readAll();
    const int end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    Request request;
    const QList<QByteArray> lines = data.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // The headers are parsed again whenever more body arrives, so this list keeps one request from
    // taking a second early reply.
    if (!m_answeredEarly.contains(socket) && !replies.isEmpty() && replies.head().early) {
        m_answeredEarly.append(socket);
        answer(socket, replies.dequeue(), false);
    }
    const qint64 length = request.headers.value("content-length", "0").toLongLong();
    // With the blank line found at 100 and a Content-Length of 10, the request is complete at 114
    // bytes.
    if (data.size() - end - 4 < length)
        return;
    request.body = data.mid(end + 4, length);
    m_pending.remove(socket);
    requests.append(request);
    // The reply went out with the headers; dequeuing here would use up the one meant for the next
    // request.
    if (m_answeredEarly.removeOne(socket)) {
        socket->disconnectFromHost();
        emit requestReceived();
        return;
    }
    const Reply reply = replies.isEmpty() ? Reply() : replies.dequeue();
    if (reply.held)
        m_held.append({socket, reply});
    else if (!reply.silent)
        answer(socket, reply);
    emit requestReceived();
}

bool FakeConvertServer::releaseNewestHeld()
{
    if (m_held.isEmpty())
        return false;
    const auto [socket, reply] = m_held.takeLast();
    answer(socket, reply);
    return true;
}

void FakeConvertServer::answer(QTcpSocket* socket, const Reply& reply, bool close)
{
    const qint64 length = reply.declaredLength >= 0 ? reply.declaredLength : reply.body.size();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    if (!reply.noLength)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head + reply.body);
    socket->flush();
    // A declared length of 10 with a 4-byte body leaves the client waiting on an open connection
    // for the other 6.
    if (close && reply.declaredLength < 0)
        socket->disconnectFromHost();
}
