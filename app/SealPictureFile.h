#pragma once

#include <QString>

class QWidget;

// The file dialog behind the picture commands (an icon from a file, an image element, the
// emboss picture); the path picked, or empty when the user cancels.
QString askSealPictureFile(QWidget* parent, const QString& caption);

// Tells the user that the file at path gave no picture, so nothing was changed: the path
// followed by why (it could not be opened, or its bytes are no picture format).
void tellPictureUnreadable(QWidget* parent, const QString& path);
