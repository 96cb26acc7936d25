#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QUrl>

// The one place for what the program needs of its platform: the stream format, the fonts the
// seals name, the random numbers of texture lines and noise, picture loading, the program's
// folders and the address of the conversion service.

// Every QDataStream the program writes or reads uses this version (the number of Qt 6.7's
// format). For the types the records hold, the bytes are the same on every Qt 6.
constexpr int kSealStreamVersion = 22;

// The installed CJK sans-serif families in order of preference (missing ones are listed too).
QStringList sealCjkSansFamilies();
// Maps the Windows font names that seals store ("宋体", "Microsoft YaHei" ...) to the CJK
// families installed here. Safe to call more than once.
void installSealFontSubstitutions();
// The installed family that a text whose font is stored under that name is drawn in: "宋体"
// gives the CJK serif family it is mapped to, a family that is not installed the one Qt falls
// back to. A leading "@" (glyphs turned upright) is not part of the name.
QString sealDrawnFamily(const QString& storedFamily);
// Counts the calls of installSealFontSubstitutions: a picture of text drawn under another count
// may show other glyphs than the text would now.
quint64 sealFontGeneration();

// Pseudo-random integer 0..32767 from one fixed, never-seeded generator, so a run draws the
// same texture lines and noise every time.
int sealRand();
// Restarts the generator (tests only; the program never seeds it).
void sealSrand(unsigned int seed);
// Number of draws since start or the last sealSrand (tests count draws with it).
quint64 sealRandDraws();
// Puts the generator back as it found it (its draw count too) when the scope ends. A file that
// is read once only to check it, and then for real, draws the texture lines of the real read
// as a single read would have.
class SealRandRestorer
{
public:
    SealRandRestorer();
    ~SealRandRestorer();
    SealRandRestorer(const SealRandRestorer&) = delete;
    SealRandRestorer& operator=(const SealRandRestorer&) = delete;

private:
    quint32 next;
    quint64 draws;
};

// Reads a picture at its own size, deciding its format from the bytes rather than the file name:
// the built-in icons are bitmaps stored under ".gif" names. A file that cannot be read, or that
// is larger than the decoder's bound, gives a null image (model/SealPictures.h has the rest).
QImage loadSealPicture(const QString& path);
// The same picture as an icon (a null icon when it cannot be read). Unlike QIcon(path) it never
// probes every image plugin for the format, which costs start-up several milliseconds. The
// picture is decoded when the icon is first drawn or asked about, so the icons of menus not yet
// opened cost nothing at start. A resource path gives the same icon every time (GUI thread only),
// so what is drawn from it is made once.
QIcon loadSealIcon(const QString& path);

// The folder that holds "My Seals", "SealLibs" and "SealIcons": the program's own directory
// unless a test has pointed it elsewhere.
QString sealProgramDir();
void setSealProgramDir(const QString& dir);  // empty restores the default

// Base address of the conversion service that makes image and Office files: SEAL_CONVERT_URL
// when it is a valid address, otherwise http://127.0.0.1:5000. Read from the environment on the
// first call (the main window makes it at start) and kept for the run.
QUrl sealConvertUrl();
// The address a SEAL_CONVERT_URL value names: scheme http or https, a host, an optional port
// (5000 when none is given) and no path beyond "/", no user, query or fragment. Anything else
// gives the default.
QUrl sealConvertUrlFrom(const QString& value);
