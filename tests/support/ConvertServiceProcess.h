#pragma once

#include <QProcess>
#include <QString>
#include <QUrl>

// The real conversion service (service/ in the source tree) run with node on a free loopback
// port for the life of the object. error() says why it did not start (node or the service's
// installed libraries missing, no "listening" line in time).
class ConvertServiceProcess
{
public:
    ConvertServiceProcess();
    ~ConvertServiceProcess();
    ConvertServiceProcess(const ConvertServiceProcess&) = delete;
    ConvertServiceProcess& operator=(const ConvertServiceProcess&) = delete;

    bool isRunning() const { return m_url.isValid(); }
    QUrl url() const { return m_url; }
    QString error() const { return m_error; }

private:
    QProcess m_process;
    QUrl m_url;
    QString m_error;
};
