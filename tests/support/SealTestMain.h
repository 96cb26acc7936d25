#pragma once

#include <QApplication>
#include <QTest>

#include "model/SealPlatform.h"

// Test entry point: a widget application on the offscreen platform with the same font
// substitutions the program installs, so "宋体" texts draw real glyphs in every test.
#define SEAL_TEST_MAIN(TestObject)                                                   \
    int main(int argc, char* argv[])                                                 \
    {                                                                                \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                          \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                 \
        QApplication app(argc, argv);                                                \
        installSealFontSubstitutions();                                              \
        TestObject tc;                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                   \
        return QTest::qExec(&tc, argc, argv);                                        \
    }

// The same on an offscreen platform with the screens a fixture describes (the platform's JSON
// list of screens, tests/fixtures/screens-*.json).
#define SEAL_TEST_MAIN_SCREENS(TestObject, screensFile)                                           \
    int main(int argc, char* argv[])                                                              \
    {                                                                                             \
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");                                   \
        if (platform.isEmpty() || platform == "offscreen")                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SEAL_TEST_FIXTURES "/" screensFile); \
        QApplication app(argc, argv);                                                             \
        installSealFontSubstitutions();                                                           \
        TestObject tc;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return QTest::qExec(&tc, argc, argv);                                                     \
    }

// Three screens at the device pixel ratios 1, 1.5 and 2 (see support/ScreenPixels.h).
#define SEAL_TEST_MAIN_RATIOS(TestObject) SEAL_TEST_MAIN_SCREENS(TestObject, "screens-three-ratios.json")
