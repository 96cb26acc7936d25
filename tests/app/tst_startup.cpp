// Start-up: which translation the user's languages pick, that the program's one translation
// loads, and that Qt's own texts (its dialogs and standard buttons) follow the locale.

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <QtTest>

#include "app/AppStartup.h"
#include "app/CMyMidArea.h"
#include "app/QCustomStatusBar.h"
#include "tests/support/SealTestMain.h"

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // First: no other test may have read a picture in this process yet.
    void startUpLoadsNoImagePluginsAhead();
    void programUsesQtsOwnStyle();
    void translationWalk_data();
    void translationWalk();
    void emptyTranslationLoads();
    void setUpInstallsFontsAndFoundTranslator_data();
    void setUpInstallsFontsAndFoundTranslator();
};

// Qt's image plugins are libraries of their own, loaded when a picture's format is probed. Start-up
// loads none ahead, and the program's own pictures (the status bar's, the document area's
// backdrop) are PNG, which Qt reads itself.
void TestStartup::startUpLoadsNoImagePluginsAhead()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        QSKIP("this system does not list the libraries a process has loaded");
    maps.close();
    const auto imagePluginLoaded = [&maps] {
        if (!maps.open(QIODevice::ReadOnly))
            return true;
        const bool loaded = maps.readAll().contains("/imageformats/");
        maps.close();
        return loaded;
    };
    QVERIFY2(!imagePluginLoaded(), "an earlier test read a picture");
    const SealTranslators installed = setUpSealApplication(*qApp, QLocale(QLocale::Chinese, QLocale::China));
    QCoreApplication::processEvents();
    QVERIFY2(!imagePluginLoaded(), "start-up loaded an image plugin");
    {
        QWidget window;
        auto* status = new QCustomStatusBar(&window);
        auto* area = new CMyMidArea;
        area->setParent(&window);
        status->showDocStatus(nullptr);
        window.resize(800, 600);
        area->resize(800, 560);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QVERIFY2(!imagePluginLoaded(), "a picture of the program's own probed the image plugins");
    }
    for (QTranslator* t : {installed.program, installed.qt}) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// The program draws its windows in Qt's own style for the platform, not a style of its own.
void TestStartup::programUsesQtsOwnStyle()
{
    const QString before = QApplication::style()->name();
    const SealTranslators installed = setUpSealApplication(*qApp, QLocale(QLocale::Chinese, QLocale::China));
    QVERIFY(!qobject_cast<QProxyStyle*>(QApplication::style()));
    QCOMPARE(QApplication::style()->name(), before);
    QVERIFY2(QStyleFactory::keys().contains(QApplication::style()->name(), Qt::CaseInsensitive),
             qPrintable(QApplication::style()->name()));
    for (QTranslator* t : {installed.program, installed.qt}) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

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

void TestStartup::setUpInstallsFontsAndFoundTranslator_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("program");
    QTest::addColumn<bool>("qt");
    QTest::addColumn<QString>("cancel");  // Qt's standard button
    QTest::addColumn<QString>("open");    // the file dialog's button
    QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China) << true << true << "取消" << "打开";
    QTest::newRow("Chinese, script form") << QLocale(QStringLiteral("zh-Hans-CN")) << true << true << "取消"
                                          << "打开";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << false << true << "Abbrechen"
                            << "Öffnen";
    // Qt has no translation for it: its texts stay as written.
    QTest::newRow("Swahili") << QLocale(QLocale::Swahili, QLocale::Kenya) << false << false << "Cancel" << "Open";
}

void TestStartup::setUpInstallsFontsAndFoundTranslator()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, program);
    QFETCH(bool, qt);
    QFETCH(QString, cancel);
    QFETCH(QString, open);
    const qreal systemSize = QApplication::font().pointSizeF();
    const SealTranslators installed = setUpSealApplication(*qApp, locale);
    QVERIFY(!QFont::substitutes(QStringLiteral("宋体")).isEmpty());
    // The interface font writes Chinese, at the system's size.
    QVERIFY2(QFontDatabase::writingSystems(QApplication::font().family()).contains(QFontDatabase::SimplifiedChinese),
             qPrintable(QApplication::font().family()));
    QCOMPARE(QApplication::font().pointSizeF(), systemSize);
    QCOMPARE(installed.program != nullptr, program);
    QCOMPARE(installed.qt != nullptr, qt);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), open);
    for (QTranslator* t : {installed.program, installed.qt}) {
        if (!t)
            continue;
        QCOMPARE(t->parent(), qApp);
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

SEAL_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
