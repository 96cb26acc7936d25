#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/SealPlatform.h"

// A temporary folder that stands in for the program's own directory while it lives, with the
// three folders the program expects beside itself. Files written by a test land in it.
class TempProgramDir
{
public:
    TempProgramDir()
    {
        for (const char* sub : {"My Seals", "SealLibs", "SealIcons"})
            QDir(m_dir.path()).mkpath(QString::fromLatin1(sub));
        setSealProgramDir(m_dir.path());
    }
    ~TempProgramDir() { setSealProgramDir(QString()); }
    TempProgramDir(const TempProgramDir&) = delete;
    TempProgramDir& operator=(const TempProgramDir&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    QByteArray read(const QString& name) const
    {
        QFile f(filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

private:
    QTemporaryDir m_dir;
};
