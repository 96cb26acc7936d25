#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Every file the program writes (documents, template libraries, exported files) goes through
// here. The bytes go to a temporary file beside the target, which replaces the target only once
// every one of them has reached the device: a full disk, an I/O error or a short write cancels
// the write and leaves the file that was there as it was, byte for byte. `write` puts the
// content on the device and says whether it got there; false cancels the write as well.
bool writeFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write);
