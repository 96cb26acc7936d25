#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QQueue>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A stand-in for the conversion service on 127.0.0.1 with an ephemeral port: it records every
// request and answers each from a queue of scripted replies (an empty queue answers 200 with
// the body "file"). Exports are tested against it without the real service.
class FakeConvertServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
    };
    struct Reply
    {
        int status = 200;
        QByteArray contentType = "application/octet-stream";
        QByteArray body = "file";
        // Content-Length sent instead of the body's own (-1: the body's); the body is then cut
        // to what is given, and the connection stays open.
        qint64 declaredLength = -1;
        // Sends no Content-Length: the body ends when the connection closes.
        bool noLength = false;
        // Keeps the connection open and never answers.
        bool silent = false;
        // Answers as soon as the request's headers are in, as a server refusing a body too large
        // does, then reads the body to its end and closes.
        bool early = false;
        // Holds the answer back until release() is called.
        bool held = false;
    };

    FakeConvertServer();
    ~FakeConvertServer() override;

    QUrl url() const;
    QList<Request> requests;
    QQueue<Reply> replies;

    // Sends the answer held back last; false when none is held.
    bool releaseNewestHeld();

signals:
    void requestReceived();

private:
    void onConnection();
    void onData(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Reply& reply, bool close = true);

    QTcpServer m_server;
    QMap<QTcpSocket*, QByteArray> m_pending;
    QList<QTcpSocket*> m_answeredEarly;
    QList<QPair<QTcpSocket*, Reply>> m_held;
};
