#include "app/AppStartup.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

#include "model/SealPlatform.h"

QString findSealTranslation(const QStringList& uiLanguages)
{
    for (const QString& language : uiLanguages) {
        const QString name = QLocale(language).name();
        const QString path = QStringLiteral(":/i18n/Vorlane13_") + name + QStringLiteral(".qm");
        // The first translation that loads wins; a file that is there but unreadable does not
        // stop the walk.
        QTranslator probe;
        if (QFile::exists(path) && probe.load(path))
            return path;
    }
    return QString();
}

QTranslator* setUpSealApplication(QApplication& app)
{
    installSealFontSubstitutions();
    const QString path = findSealTranslation(QLocale::system().uiLanguages());
    if (path.isEmpty())
        return nullptr;
    auto* translator = new QTranslator(&app);
    if (!translator->load(path)) {
        delete translator;
        return nullptr;
    }
    app.installTranslator(translator);
    return translator;
}
