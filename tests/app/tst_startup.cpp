// Start-up: which translation the user's languages pick, and that the program's one
// translation loads.

#include <QFont>
#include <QLocale>
#include <QTranslator>
#include <QtTest>

#include "app/AppStartup.h"
#include "tests/support/SealTestMain.h"

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void translationWalk_data();
    void translationWalk();
    void emptyTranslationLoads();
    void setUpInstallsFontsAndFoundTranslator();
};

void TestStartup::translationWalk_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("translation");

    const QString zh = QStringLiteral(":/i18n/Vorlane13_zh_CN.qm");
    QTest::newRow("first without, second with") << QStringList({"de-DE", "zh-CN"}) << zh;
    QTest::newRow("only English") << QStringList({"en-US"}) << QString();
    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("underscore form") << QStringList({"zh_CN"}) << zh;
    QTest::newRow("script form") << QStringList({"zh-Hans-CN"}) << zh;
    QTest::newRow("Taiwan is not mainland") << QStringList({"zh-TW", "en"}) << QString();
}

void TestStartup::translationWalk()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, translation);
    QCOMPARE(findSealTranslation(languages), translation);
}

void TestStartup::emptyTranslationLoads()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/Vorlane13_zh_CN.qm")));
    // It holds no messages: every text shows as written.
    QVERIFY(translator.translate("MainWindow", "文件(&F)").isEmpty());
}

void TestStartup::setUpInstallsFontsAndFoundTranslator()
{
    QTranslator* installed = setUpSealApplication(*qApp);
    QVERIFY(!QFont::substitutes(QStringLiteral("宋体")).isEmpty());
    const bool expected = !findSealTranslation(QLocale::system().uiLanguages()).isEmpty();
    QCOMPARE(installed != nullptr, expected);
    if (installed) {
        QCOMPARE(installed->parent(), qApp);
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
}

SEAL_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
