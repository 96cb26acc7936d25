#pragma once

#include <QString>

class QWidget;

// The file dialog behind the picture commands (an icon from a file, an image element, the
// emboss picture); the path picked, or empty when the user cancels.
QString askSealPictureFile(QWidget* parent, const QString& caption);

// Loading the picture, scaled down to fit, and telling the user when it cannot be read are the
// loader's (CIcon::LoadIconBmp, model/SealPictures.h).
