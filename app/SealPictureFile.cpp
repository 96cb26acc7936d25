/*
 * Lets the user pick a picture file, starting in the program's directory, and reports a picture
 * that could not be used.
 */
#include "app/SealPictureFile.h"

#include <QCoreApplication>
#include <QFile>

#include "model/SealDialogs.h"
#include "model/SealPlatform.h"

QString askSealPictureFile(QWidget* parent, const QString& caption)
{
    return SealDialogs::instance().getOpenFileName(
        parent, caption, sealProgramDir(),
        QCoreApplication::translate("MainWindow", "图像文件(*.jpg *.png *.bmp *.gif);;JPEG Files(*.jpg);;PNG "
                                                  "Files(*.png);;BMP Files(*.bmp);;gif Files(*.gif)"));
}

void tellPictureUnreadable(QWidget* parent, const QString& path)
{
    // The file is opened only to choose the reason, and nothing is read from it: success means the
    // format is blamed.
    QFile file(path);
    const QString why = file.open(QIODevice::ReadOnly) ? QStringLiteral("文件格式不正确！")
                                                       : QStringLiteral("文件打开出错！");
    SealDialogs::instance().showMessage(parent, QMessageBox::Critical, QStringLiteral("警告"), path + why);
}
