#include "files/regularfile.h"
#include "fulldisk.h"
#include "largestallocation.h"
#include "picturebytes.h"
#include "pipewatch.h"
#include "zebtest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Writer = std::function<bool(const QString &path)>;

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A picture of `size` written as `format` by Qt's own writer: a monochrome one, so that even
// pictures at the bounds take little room and little time.
Writer qtPicture(const QSize &size, const char *format)
{
    return [size, format](const QString &path) {
        QImage image(size, QImage::Format_Mono);
        image.fill(1);
        image.setPixel(0, 0, 0);
        return image.save(path, format);
    };
}

Writer bytes(const QByteArray &content)
{
    return [content](const QString &path) { return ZebTest::writeBytes(path, content); };
}

// The names of the files in `folder`, links and pipes too.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestRegularFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picturesWithinTheBounds_data();
    void picturesWithinTheBounds();
    void everyPictureOfAFile();
    void namesThatAreNotRegularFiles_data();
    void namesThatAreNotRegularFiles();
    void pipeSwappedWithAPictureWhileLoading();
    void openedFilesReadAndWrite();
    void replacingWritesWholeOrNothing_data();
    void replacingWritesWholeOrNothing();
    void savedPicturesAndTheirRefusals();
};

void TestRegularFile::picturesWithinTheBounds_data()
{
    QTest::addColumn<Writer>("write");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("loaded"); // empty: refused
    // Refused pictures declare far more than they hold: none may be given its declared size
    // (1 bit a pixel at the least, a few hundred megabytes) even for a moment.
    QTest::addColumn<bool>("bomb");

    const int side = RegularFile::largestPictureSide;
    QTest::newRow("png as wide as the bound") << qtPicture(QSize(side, 1), "png") << "wide.png" << QSize(side, 1) << false;
    QTest::newRow("png a pixel wider") << qtPicture(QSize(side + 1, 1), "png") << "wider.png" << QSize() << false;
    QTest::newRow("png of as many pixels as the bound") << qtPicture(QSize(8192, 8192), "png") << "square.png"
                                                        << QSize(8192, 8192) << false;
    QTest::newRow("png a row more") << qtPicture(QSize(8192, 8193), "png") << "taller.png" << QSize() << false;
    QTest::newRow("bmp of as many pixels as the bound") << qtPicture(QSize(4096, 16384), "bmp") << "tall.bmp"
                                                        << QSize(4096, 16384) << false;
    QTest::newRow("png declaring 40000 x 40000") << bytes(ZebTest::pngDeclaring(QSize(40000, 40000))) << "huge.png"
                                                 << QSize() << true;
    QTest::newRow("png declaring 40000 x 40000, named .jpg") << bytes(ZebTest::pngDeclaring(QSize(40000, 40000)))
                                                             << "huge.jpg" << QSize() << true;
    QTest::newRow("gif of one pixel on a screen of 16000 x 8000") << bytes(ZebTest::gifOnScreen(QSize(16000, 8000)))
                                                                  << "screen.gif" << QSize() << true;
    QTest::newRow("gif of one pixel on a screen of 3 x 2") << bytes(ZebTest::gifOnScreen(QSize(3, 2))) << "small.gif"
                                                           << QSize(3, 2) << false;
    QTest::newRow("icon holding a png of 40000 x 40000")
        << bytes(ZebTest::iconHolding(ZebTest::pngDeclaring(QSize(40000, 40000)))) << "huge.ico" << QSize() << true;
    QTest::newRow("svg declaring 40000 x 40000") << bytes(ZebTest::svgDeclaring(QSize(40000, 40000))) << "huge.svg"
                                                 << QSize() << true;
    QTest::newRow("svg declaring 40 x 30") << bytes(ZebTest::svgDeclaring(QSize(40, 30))) << "small.svg" << QSize(40, 30)
                                           << false;
}

// The size a picture declares is read before anything is decoded: past the bounds nothing is
// taken for its pixels; within them it loads, format told by the contents.
void TestRegularFile::picturesWithinTheBounds()
{
    QFETCH(Writer, write);
    QFETCH(QString, name);
    QFETCH(QSize, loaded);
    QFETCH(bool, bomb);

    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(write(path));
    QImage image;
    qint64 largest = 0;
    {
        ZebTest::LargestAllocation watch;
        image = RegularFile::readImage(path);
        largest = watch.bytes();
    }
    QCOMPARE(image.isNull() ? QSize() : image.size(), loaded);
    QCOMPARE(RegularFile::readImages(path).size(), loaded.isEmpty() ? 0 : 1);
    if (bomb && ZebTest::LargestAllocation::available()) {
        QVERIFY2(largest < 16 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes in one block").arg(largest)));
    }
}

// Every picture an icon file holds, in order, within the bounds all together; a file that
// holds one picture gives it, a name of the library's resources is read as it is.
void TestRegularFile::everyPictureOfAFile()
{
    QTemporaryDir dir;
    const QString icon = dir.filePath("sizes.ico");
    {
        QByteArray pngs[2];
        for (int i = 0; i < 2; ++i) {
            const int side = 16 << i;
            QImage(side, side, QImage::Format_ARGB32).save(dir.filePath(QStringLiteral("%1.png").arg(side)), "png");
            pngs[i] = bytesOf(dir.filePath(QStringLiteral("%1.png").arg(side)));
        }
        QVERIFY(ZebTest::writeBytes(icon, ZebTest::iconOf({pngs[0], pngs[1]}, {16, 32})));
    }
    const QList<QImage> pictures = RegularFile::readImages(icon);
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(pictures.at(0).size(), QSize(16, 16));
    QCOMPARE(pictures.at(1).size(), QSize(32, 32));
    QCOMPARE(RegularFile::readImages(icon, 1).size(), 1);

    QCOMPARE(RegularFile::readImage(QStringLiteral(":/image/bg_calendar.png")).size(), QSize(72, 72));
    QVERIFY(RegularFile::readImage(QStringLiteral(":/image/no-such-picture.png")).isNull());

    // A name ending in "@2x" gives the picture two device pixels per pixel, as Qt's loading does.
    const QString sharp = dir.filePath("sharp@2x.png");
    QVERIFY(QImage(8, 6, QImage::Format_RGB32).save(sharp));
    QCOMPARE(RegularFile::readImage(sharp).devicePixelRatio(), 2.0);
}

void TestRegularFile::namesThatAreNotRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("link to a named pipe") << "link";
    QTest::newRow("named pipe with a reader") << "read pipe";
    QTest::newRow("device that reads without end") << "device";
    QTest::newRow("folder") << "folder";
}

// Nothing that is not a regular file is read or written, and nothing waits on another process:
// neither the pictures nor the opens for reading, appending or replacing.
void TestRegularFile::namesThatAreNotRegularFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString pipePath = dir.filePath("pipe.png");
    std::unique_ptr<ZebTest::PipeWatch> pipe;
    QString path;
    int reader = -1;
    if (kind == "device") {
        path = QStringLiteral("/dev/zero");
    } else if (kind == "folder") {
        path = dir.path();
    } else {
        pipe.reset(new ZebTest::PipeWatch(pipePath, 3000));
        QVERIFY(pipe->isValid());
        path = pipePath;
        if (kind == "link") {
            path = dir.filePath("link.png");
            QVERIFY(QFile::link(pipePath, path));
        } else if (kind == "read pipe") {
            // Someone reads: a write could open it at once.
            reader = ::open(QFile::encodeName(pipePath).constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(reader >= 0);
        }
    }

    QVERIFY(RegularFile::readImage(path).isNull());
    QVERIFY(RegularFile::readImages(path).isEmpty());
    for (QIODevice::OpenMode mode : {QIODevice::OpenMode(QIODevice::ReadOnly),
                                     QIODevice::OpenMode(QIODevice::WriteOnly | QIODevice::Append),
                                     QIODevice::OpenMode(QIODevice::ReadWrite)}) {
        QFile file(path);
        QVERIFY(!RegularFile::open(file, mode));
        QVERIFY(!file.isOpen());
    }
    if (kind != "device") {
        QVERIFY(!RegularFile::isWritable(path));
        QVERIFY(!RegularFile::startReplacing(path));
        QVERIFY(!RegularFile::replace(path, "bytes"));
        QVERIFY(!RegularFile::saveImage(QImage(2, 2, QImage::Format_RGB32), path, "png"));
    }
    if (reader >= 0) {
        char byte;
        QCOMPARE(::read(reader, &byte, 1), ssize_t(0)); // nothing was written to it
        ::close(reader);
    }
    if (pipe) {
        QVERIFY2(!pipe->blocked(), "something waited on the pipe");
        QVERIFY(!QFileInfo(pipePath).isFile());
    }
}

// Another process swaps a named pipe and a picture under one name again and again while the
// picture is loaded: each load gives the picture or nothing, and none waits on the pipe.  Only
// a decision on the opened file can promise that; a look at the name before opening it loses
// the race within a few thousand loads.
void TestRegularFile::pipeSwappedWithAPictureWhileLoading()
{
    QTemporaryDir dir;
    const QByteArray shown = QFile::encodeName(dir.filePath("shown.png"));
    const QByteArray other = QFile::encodeName(dir.filePath("other"));
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(QString::fromLocal8Bit(shown)));
    QCOMPARE(::mkfifo(other.constData(), 0600), 0);

    std::atomic<bool> stop{false};
    std::atomic<bool> rescued{false};
    std::atomic<int> swaps{0};
    // Exchanges the two names in one step where the file system can, else in three renames.
    std::thread swapper([&]() {
        const QByteArray spare = other + ".spare";
        while (!stop.load()) {
            if (::renameat2(AT_FDCWD, shown.constData(), AT_FDCWD, other.constData(), RENAME_EXCHANGE) != 0) {
                ::rename(shown.constData(), spare.constData());
                ::rename(other.constData(), shown.constData());
                ::rename(spare.constData(), other.constData());
            }
            ++swaps;
        }
    });
    // Lets a load that did open the pipe go on, once it has waited far longer than any load.
    std::thread rescuer([&]() {
        QElapsedTimer quiet;
        quiet.start();
        while (!stop.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (quiet.elapsed() > 5000) {
                rescued = true;
                for (const QByteArray &name : {shown, other}) {
                    const int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK);
                    if (fd >= 0) {
                        ::close(fd);
                    }
                }
            }
        }
    });

    int loads = 0;
    int pictures = 0;
    QElapsedTimer clock;
    clock.start();
    bool wrong = false;
    while (loads < 3000 && clock.elapsed() < 20000) {
        const QImage image = RegularFile::readImage(QString::fromLocal8Bit(shown));
        ++loads;
        if (!image.isNull()) {
            ++pictures;
            wrong = wrong || image.convertToFormat(QImage::Format_RGB32) != picture;
        }
    }
    stop = true;
    swapper.join();
    rescuer.join();
    QVERIFY2(!rescued, "a load waited on the pipe");
    QVERIFY(!wrong);
    QCOMPARE(loads, 3000);
    QVERIFY2(swaps > 100, qPrintable(QString::number(swaps)));
    QVERIFY(pictures > 0);
}

// What an opened file holds and takes: reading, appending, creating and emptying, as QFile's
// own opening does, and a resource read as it is.
void TestRegularFile::openedFilesReadAndWrite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("log.txt");
    {
        QFile file(path);
        QVERIFY(RegularFile::open(file, QIODevice::WriteOnly | QIODevice::Append));
        QCOMPARE(file.write("one\n"), qint64(4));
    }
    {
        QFile file(path);
        QVERIFY(RegularFile::open(file, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
        QCOMPARE(file.write("two\n"), qint64(4));
        QCOMPARE(file.size(), qint64(8));
    }
    QCOMPARE(bytesOf(path), QByteArray("one\ntwo\n"));
    {
        QFile file(path);
        QVERIFY(RegularFile::open(file, QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("one\ntwo\n"));
    }
    {
        QFile file(path);
        QVERIFY(RegularFile::open(file, QIODevice::ReadWrite));
        QCOMPARE(file.readLine(), QByteArray("one\n"));
        QVERIFY(file.resize(4));
        QVERIFY(file.seek(4));
        QCOMPARE(file.write("2\n"), qint64(2));
    }
    QCOMPARE(bytesOf(path), QByteArray("one\n2\n"));
    {
        // Write-only empties the file, as QFile does.
        QFile file(path);
        QVERIFY(RegularFile::open(file, QIODevice::WriteOnly));
        QCOMPARE(file.write("x"), qint64(1));
    }
    QCOMPARE(bytesOf(path), QByteArray("x"));
    {
        QFile missing(dir.filePath("missing.txt"));
        QVERIFY(!RegularFile::open(missing, QIODevice::ReadOnly));
        QVERIFY(!QFile::exists(dir.filePath("missing.txt")));
        QFile resource(QStringLiteral(":/image/bg_calendar.png"));
        QVERIFY(RegularFile::open(resource, QIODevice::ReadOnly));
        QVERIFY(resource.readAll().startsWith("\x89PNG"));
        QFile resourceWrite(QStringLiteral(":/image/bg_calendar.png"));
        QVERIFY(!RegularFile::open(resourceWrite, QIODevice::WriteOnly));
    }
    // Opened files are not handed down to programs the process starts.
    QFile file(path);
    QVERIFY(RegularFile::open(file, QIODevice::ReadOnly));
    QVERIFY(::fcntl(file.handle(), F_GETFD) & FD_CLOEXEC);
    QVERIFY(!(::fcntl(file.handle(), F_GETFL) & O_NONBLOCK));
}

void TestRegularFile::replacingWritesWholeOrNothing_data()
{
    FullDisk::addRows();
}

// A replacing write on a disk with no room left fails, leaves the file as it was and nothing
// beside it; with room it replaces the file whole.
void TestRegularFile::replacingWritesWholeOrNothing()
{
    QFETCH(FullDisk::Kind, disk);
    FullDisk full(disk);
    if (!full.unavailable().isEmpty()) {
        QSKIP(qPrintable(full.unavailable()));
    }
    const QString path = full.path() + QStringLiteral("/table.txt");
    const QString anchor = full.path() + QStringLiteral("/anchor");
    const QByteArray before(300, 'a');
    QVERIFY(ZebTest::writeBytes(path, before));
    QVERIFY(ZebTest::writeBytes(anchor, QByteArray()));
    const QStringList files = entries(full.path());
    QVERIFY(full.fill(anchor, 0));

    const QByteArray after(5000, 'b');
    QVERIFY(!RegularFile::replace(path, after));
    QVERIFY(!RegularFile::replace(full.path() + QStringLiteral("/new.txt"), after));
    QVERIFY(!RegularFile::saveImage(QImage(64, 64, QImage::Format_RGB32), path, "bmp"));
    full.release();
    QCOMPARE(bytesOf(path), before);
    QCOMPARE(entries(full.path()), files);

    QVERIFY(RegularFile::replace(path, after));
    QCOMPARE(bytesOf(path), after);
    QCOMPARE(entries(full.path()), files);
}

// A picture is written in the format asked for, through a link to the file it names; a format
// that cannot be written writes nothing.
void TestRegularFile::savedPicturesAndTheirRefusals()
{
    QTemporaryDir dir;
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 20, 30, 255));
    const QString target = dir.filePath("target.bmp");
    const QString link = dir.filePath("link.png");
    QVERIFY(ZebTest::writeBytes(target, "old"));
    QVERIFY(QFile::link(target, link));

    QVERIFY(RegularFile::saveImage(picture, link, "bmp"));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(bytesOf(target).startsWith("BM"));
    QCOMPARE(QImage(target).convertToFormat(QImage::Format_ARGB32), picture);

    QVERIFY(!RegularFile::saveImage(picture, dir.filePath("x.zebpicture"), "zebpicture"));
    QVERIFY(!RegularFile::saveImage(QImage(), dir.filePath("null.png"), "png"));
    QVERIFY(!RegularFile::saveImage(picture, QStringLiteral(":/image/bg_calendar.png"), "png"));
    QCOMPARE(entries(dir.path()), (QStringList{"link.png", "target.bmp"}));
}

ZEB_TEST(TestRegularFile)
#include "tst_regularfile.moc"
