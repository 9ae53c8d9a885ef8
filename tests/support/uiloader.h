#ifndef ZEBTEST_UILOADER_H
#define ZEBTEST_UILOADER_H

// Form loading for the tests that need Designer's plugin, kept to the build tree.
// Link Qt5::UiTools to use it.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QUiLoader>

#include <memory>

namespace ZebTest {

// A form loader that knows only the Designer plugins of `pluginRoot`/designer.  QUiLoader
// loads every plugin of <library path>/designer while it is being constructed, before
// clearPluginPaths() can help: Qt's own plugin folder and QT_PLUGIN_PATH are library paths,
// and an installed copy of our library there would be loaded beside the one under test.
inline std::unique_ptr<QUiLoader> buildTreeUiLoader(const QString &pluginRoot)
{
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({pluginRoot});
    std::unique_ptr<QUiLoader> loader(new QUiLoader);
    QCoreApplication::setLibraryPaths(libraryPaths);
    return loader;
}

// The files mapped into this process whose name contains `name`, symbolic links resolved:
// which copies of a shared library are loaded.
inline QSet<QString> mappedFiles(const QString &name)
{
    QSet<QString> files;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QFile::ReadOnly | QFile::Text)) {
        return files;
    }
    // "start-end perms offset dev inode path": the path is all after the fifth field.
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0) {
            continue;
        }
        QString path = QString::fromLocal8Bit(line.mid(slash));
        if (path.endsWith(QLatin1String(" (deleted)"))) {
            path.chop(10);
        }
        if (QFileInfo(path).fileName().contains(name)) {
            const QString canonical = QFileInfo(path).canonicalFilePath();
            files.insert(canonical.isEmpty() ? path : canonical);
        }
    }
    return files;
}

} // namespace ZebTest

#endif // ZEBTEST_UILOADER_H
