/*
 * Shows one maximized main window and returns the event loop's exit code.
 */
#include <QApplication>
#include <QLocale>

#include "app/AppStartup.h"
#include "app/MainWindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpSealApplication(app, QLocale::system());

    // Declared after app, so destroyed before it.
    MainWindow window;
    window.setWindowTitle(QStringLiteral("墨岚工坊13.0"));
    window.showMaximized();
    return app.exec();
}
