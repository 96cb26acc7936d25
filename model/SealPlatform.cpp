#include "model/SealPlatform.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include <memory>

#include "model/SealPictures.h"

namespace {
// Stays 0 until the first install, so 0 means stored names still resolve without the mapping.
quint64 g_fontGeneration = 0;
} // namespace

quint64 sealFontGeneration()
{
    return g_fontGeneration;
}

QStringList sealCjkSansFamilies()
{
    return {"Noto Sans CJK SC", "WenQuanYi Zen Hei", "Noto Serif CJK SC", "Droid Sans Fallback"};
}

QString sealDrawnFamily(const QString& storedFamily)
{
    QString family = storedFamily;
    if (family.startsWith(QLatin1Char('@')))
        family.remove(QLatin1Char('@'));
    // QFontInfo reports the font Qt really matched, after substitutions, not the one requested.
    QFont font;
    font.setFamily(family);
    return QFontInfo(font).family();
}

void installSealFontSubstitutions()
{
    // Families in order of preference; substitution falls through to the next when one is
    // missing, so listing all of them is harmless.
    const QStringList serif = {"Noto Serif CJK SC", "Noto Sans CJK SC", "WenQuanYi Zen Hei",
                               "Droid Sans Fallback"};
    const QStringList sans = sealCjkSansFamilies();
    const QStringList serifNames = {"宋体",  "SimSun", "新宋体", "NSimSun", "仿宋",     "FangSong",
                                    "仿宋_GB2312", "楷体", "KaiTi", "楷体_GB2312", "隶书", "LiSu",
                                    "华文中宋", "STZhongsong", "方正小标宋简体", "华文楷体", "STKaiti"};
    const QStringList sansNames = {"Microsoft YaHei", "微软雅黑", "黑体", "SimHei", "幼圆", "YouYuan",
                                   "华文细黑", "STXihei"};
    for (const QString& name : serifNames) {
        // Inserting adds to a list that already exists, so the old one is removed first to make
        // the order given here decide.
        QFont::removeSubstitutions(name);
        QFont::insertSubstitutions(name, serif);
        // The "@" prefix picks vertical glyphs of the same family.
        QFont::removeSubstitutions(QLatin1Char('@') + name);
        QFont::insertSubstitutions(QLatin1Char('@') + name, serif);
    }
    for (const QString& name : sansNames) {
        QFont::removeSubstitutions(name);
        QFont::insertSubstitutions(name, sans);
        QFont::removeSubstitutions(QLatin1Char('@') + name);
        QFont::insertSubstitutions(QLatin1Char('@') + name, sans);
    }
    // Rises on every call, even when the lists come out the same.
    ++g_fontGeneration;
}

namespace {
// The C standard's sample generator, with its own state so no library call can disturb it.
quint32 g_randNext = 1;
quint64 g_randDraws = 0;
QString g_programDir;
}  // namespace

int sealRand()
{
    // Unsigned arithmetic wraps modulo 2^32, which the sequence relies on. From state 1 the new
    // state is 1103527590; divided by 65536 that gives 16838, the first number returned.
    g_randNext = g_randNext * 1103515245u + 12345u;
    ++g_randDraws;
    return static_cast<int>((g_randNext / 65536u) % 32768u);
}

void sealSrand(unsigned int seed)
{
    g_randNext = seed;
    g_randDraws = 0;
}

quint64 sealRandDraws()
{
    return g_randDraws;
}

SealRandRestorer::SealRandRestorer() : next(g_randNext), draws(g_randDraws) {}

SealRandRestorer::~SealRandRestorer()
{
    g_randNext = next;
    g_randDraws = draws;
}

QImage loadSealPicture(const QString& path)
{
    return readPictureFile(path, QSize());
}

namespace {

// An icon whose picture is read the first time anything asks for it; every copy shares it.
class DeferredPictureIcon : public QIconEngine
{
public:
    // Held by shared pointer, so a clone made before the first read still gets its result.
    struct Shared
    {
        QString path;
        bool read = false;
        QIcon icon;
    };

    explicit DeferredPictureIcon(std::shared_ptr<Shared> s) : shared(std::move(s)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return made().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return made().availableSizes(mode, state);
    }
    // Even this question reads the file, because only decoding tells whether there is a picture.
    bool isNull() override { return made().isNull(); }
    QString key() const override { return QStringLiteral("DeferredPictureIcon"); }
    QIconEngine* clone() const override { return new DeferredPictureIcon(shared); }

private:
    const QIcon& made()
    {
        if (!shared->read) {
            // Set before loading, so a file that fails is not tried again and the icon stays null.
            shared->read = true;
            const QImage image = loadSealPicture(shared->path);
            if (!image.isNull())
                shared->icon = QIcon(QPixmap::fromImage(image));
        }
        return shared->icon;
    }

    std::shared_ptr<Shared> shared;
};

}  // namespace

QIcon loadSealIcon(const QString& path)
{
    // A resource never changes, so its icon is made once and shared: the element tree is
    // rebuilt on every selection change and every document has a window icon, and each new
    // icon's pixmaps would stay in Qt's pixmap cache under keys of their own until the end.
    static QHash<QString, QIcon> resourceIcons;
    const bool resource = path.startsWith(QLatin1String(":/"));
    if (resource) {
        const auto found = resourceIcons.constFind(path);
        if (found != resourceIcons.cend())
            return *found;
    }
    auto shared = std::make_shared<DeferredPictureIcon::Shared>();
    shared->path = path;
    QIcon icon(new DeferredPictureIcon(std::move(shared)));
    if (resource) {
        if (resourceIcons.isEmpty()) {
            // Pixmaps must go while the application still stands.
            qAddPostRoutine([] { resourceIcons.clear(); });
        }
        resourceIcons.insert(path, icon);
    }
    return icon;
}

QString sealProgramDir()
{
    // The default is asked for on each call rather than stored, so clearing the override takes
    // effect at once.
    if (!g_programDir.isEmpty())
        return g_programDir;
    return QCoreApplication::applicationDirPath();
}

void setSealProgramDir(const QString& dir)
{
    g_programDir = dir;
}

QUrl sealConvertUrlFrom(const QString& value)
{
    const QUrl fallback(QStringLiteral("http://127.0.0.1:5000"));
    const QUrl url(value.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    // An empty value has no scheme and so ends at the fallback too.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment() ||
        !(url.path().isEmpty() || url.path() == QLatin1String("/")))
        return fallback;
    // Rebuilt from the accepted parts, which drops a trailing slash. Port 5000 also applies to
    // https when the value names no port.
    QUrl base;
    base.setScheme(scheme);
    base.setHost(url.host());
    base.setPort(url.port(5000));
    return base;
}

QUrl sealConvertUrl()
{
    static const QUrl url = sealConvertUrlFrom(qEnvironmentVariable("SEAL_CONVERT_URL"));
    return url;
}
