#include <QApplication>
#include <QMainWindow>

#include "app/AppStartup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpSealApplication(app);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("墨岚工坊13.0"));
    window.showMaximized();
    return app.exec();
}
