/*
 * Starts the Node service as a child process on a free local port, learns its address from what it
 * prints, and stops it on destruction. The constructor blocks until either the address or an error
 * text is set.
 */
#include "ConvertServiceProcess.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

ConvertServiceProcess::ConvertServiceProcess()
{
    const QString dir = QStringLiteral(SEAL_SERVICE_DIR);
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) {
        m_error = QStringLiteral("node is not installed (tools/setup-debian.sh installs it)");
        return;
    }
    if (!QFileInfo::exists(dir + QStringLiteral("/node_modules"))) {
        m_error = QStringLiteral("the service's libraries are missing: run npm ci in ") + dir +
                  QStringLiteral(" (tools/setup-debian.sh does)");
        return;
    }
    // Lets the relative name server.js resolve.
    m_process.setWorkingDirectory(dir);
    // Standard error stays apart from the text searched for the address and is read only for the
    // failure message.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Port 0 asks the system for a free port, so parallel runs don't collide.
    m_process.start(node, {QStringLiteral("server.js"), QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                           QStringLiteral("--port"), QStringLiteral("0")});
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("node did not start: ") + m_process.errorString();
        return;
    }
    // The service prints "listening on http://127.0.0.1:PORT" once it accepts connections.
    static const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
    QByteArray out;
    const QDeadlineTimer deadline(20000);
    // Leaving when the process exits reports an early crash without sitting out the 20 seconds.
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        // The wait is what is left of the total, at least 1 ms, since a negative timeout would
        // wait forever.
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        out += m_process.readAllStandardOutput();
        const QRegularExpressionMatch m = listening.match(QString::fromUtf8(out));
        if (m.hasMatch()) {
            m_url = QUrl(m.captured(1));
            return;
        }
    }
    m_error = QStringLiteral("the service did not start listening: ") +
              QString::fromUtf8(out + m_process.readAllStandardError());
}

ConvertServiceProcess::~ConvertServiceProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        // Asks politely first and kills only after 5 seconds without an exit.
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}
