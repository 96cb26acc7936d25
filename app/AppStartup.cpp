#include "app/AppStartup.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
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

namespace {

// A translator owned by the application, installed when `load` fills it; null otherwise.
template <class Load>
QTranslator* installIfLoaded(QCoreApplication& app, Load load)
{
    auto* translator = new QTranslator(&app);
    if (!load(*translator)) {
        delete translator;
        return nullptr;
    }
    app.installTranslator(translator);
    return translator;
}

// The program's texts are Chinese: when the system's interface font writes no Chinese (a Latin
// default), the program's own is the first installed CJK sans-serif family at the same size.
// Otherwise every text would take its Han glyphs from fallback fonts, searched for anew at start.
void useChineseInterfaceFont()
{
    QFont font = QApplication::font();
    if (QFontDatabase::writingSystems(font.family()).contains(QFontDatabase::SimplifiedChinese))
        return;
    for (const QString& family : sealCjkSansFamilies()) {
        if (QFontDatabase::hasFamily(family)) {
            font.setFamily(family);
            QApplication::setFont(font);
            return;
        }
    }
}

}  // namespace

QTranslator* installQtTranslation(QCoreApplication& app, const QLocale& locale)
{
    // qtbase_zh_CN.qm and its kin (Debian: qt6-translations-l10n); the locale's languages are
    // tried in the user's order.
    return installIfLoaded(app, [&locale](QTranslator& t) {
        return t.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
}

SealTranslators setUpSealApplication(QApplication& app, const QLocale& locale)
{
    useChineseInterfaceFont();
    installSealFontSubstitutions();
    SealTranslators installed;
    const QString own = findSealTranslation(locale.uiLanguages());
    if (!own.isEmpty())
        installed.program = installIfLoaded(app, [&own](QTranslator& t) { return t.load(own); });
    installed.qt = installQtTranslation(app, locale);
    return installed;
}
