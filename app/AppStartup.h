#pragma once

#include <QString>
#include <QStringList>

class QApplication;
class QCoreApplication;
class QLocale;
class QTranslator;

// The translation resource for the first of the user's interface languages that has one
// (":/i18n/Vorlane13_" + locale name, e.g. "zh_CN"), or empty when none has.
QString findSealTranslation(const QStringList& uiLanguages);

// Installs Qt's own translation for the locale's languages (the texts of the file, print,
// page-setup and colour dialogs and of the standard buttons), from Qt's translations folder.
// Returns the translator installed (owned by the application) or null when none fits.
QTranslator* installQtTranslation(QCoreApplication& app, const QLocale& locale);

// The translators start-up installed, owned by the application; null where none fits.
struct SealTranslators
{
    QTranslator* program = nullptr;
    QTranslator* qt = nullptr;
};

// Font substitutions and the translators, as the program sets them up before its window: the
// program's own for the first of the locale's languages that has one, then Qt's.
SealTranslators setUpSealApplication(QApplication& app, const QLocale& locale);
