#include "drawing/iconfont.h"

#include <QDebug>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace IconFont {

QFont load(const QString &family, const QString &resource, bool *loaded)
{
    // Remember each resource once tried, loaded or not, so a missing font costs one
    // lookup and one debug line per process rather than one per paint.
    static QMutex mutex;
    static QHash<QString, bool> tried;

    QMutexLocker locker(&mutex);
    if (!tried.contains(resource)) {
        bool ok = QFontDatabase().families().contains(family);
        if (!ok) {
            const int id = QFontDatabase::addApplicationFont(resource);
            ok = !QFontDatabase::applicationFontFamilies(id).isEmpty();
            if (!ok) {
                qDebug() << QStringLiteral("load %1 error").arg(QFileInfo(resource).fileName());
            }
        }
        tried.insert(resource, ok);
    }
    if (loaded) {
        *loaded = tried.value(resource);
    }

    QFont font(family);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont fontAwesome()
{
    return load(QStringLiteral("FontAwesome"), QStringLiteral(":/image/fontawesome-webfont.ttf"));
}

QFont iconFont(bool *loaded)
{
    return load(QStringLiteral("iconfont"), QStringLiteral(":/image/iconfont.ttf"), loaded);
}

} // namespace IconFont
