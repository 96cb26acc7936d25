#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QStatusBar>
#include <QWidget>

// The main window's form: a plain 800 x 600 window with a placeholder central widget, a menu
// bar and a status bar. MainWindow replaces the central widget and the status bar by its own
// and fills the menu bar.
class Ui_MainWindow
{
public:
    QWidget* centralwidget = nullptr;
    QMenuBar* menubar = nullptr;
    QStatusBar* statusbar = nullptr;

    void setupUi(QMainWindow* window)
    {
        if (window->objectName().isEmpty())
            window->setObjectName("MainWindow");
        window->resize(800, 600);
        window->setAnimated(false);
        window->setDocumentMode(false);
        centralwidget = new QWidget(window);
        centralwidget->setObjectName("centralwidget");
        window->setCentralWidget(centralwidget);
        menubar = new QMenuBar(window);
        menubar->setObjectName("menubar");
        menubar->setGeometry(QRect(0, 0, 800, 21));
        window->setMenuBar(menubar);
        statusbar = new QStatusBar(window);
        statusbar->setObjectName("statusbar");
        window->setStatusBar(statusbar);
        retranslateUi(window);
        QMetaObject::connectSlotsByName(window);
    }

    void retranslateUi(QMainWindow* window)
    {
        window->setWindowTitle(QCoreApplication::translate("MainWindow", "MainWindow"));
    }
};

namespace Ui {
class MainWindow : public Ui_MainWindow
{
};
}  // namespace Ui
