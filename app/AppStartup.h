#pragma once

#include <QString>
#include <QStringList>

class QApplication;
class QTranslator;

// The translation resource for the first of the user's interface languages that has one
// (":/i18n/Vorlane13_" + locale name, e.g. "zh_CN"), or empty when none has.
QString findSealTranslation(const QStringList& uiLanguages);

// Font substitutions and the translator, as the program sets them up before its window.
// Returns the translator installed (owned by the application) or null.
QTranslator* setUpSealApplication(QApplication& app);
