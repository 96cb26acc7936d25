/*
 * Opens a picker in the program folder, filtered to four raster types; the suffix only narrows the
 * list and proves nothing about the contents.
 */
#include "model/SealPictureFile.h"

#include <QCoreApplication>

#include "model/SealDialogs.h"
#include "model/SealPlatform.h"

QString askSealPictureFile(QWidget* parent, const QString& caption)
{
    return SealDialogs::instance().getOpenFileName(
        parent, caption, sealProgramDir(),
        QCoreApplication::translate("MainWindow", "图像文件(*.jpg *.png *.bmp *.gif);;JPEG Files(*.jpg);;PNG "
                                                  "Files(*.png);;BMP Files(*.bmp);;gif Files(*.gif)"));
}
