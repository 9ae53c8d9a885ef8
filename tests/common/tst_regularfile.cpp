#include "files/picturefile.h"
#include "files/regularfile.h"
#include "files/wholefile.h"
#include "fulldisk.h"
#include "largestallocation.h"
#include "picturebytes.h"
#include "pipewatch.h"
#include "zebtest.h"

#include <QBuffer>
#include <QColor>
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
#include <limits>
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

QStringList repeated(const QString &text, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i) {
        list << text;
    }
    return list;
}

// A PNG of `size` in one colour, as Qt writes it.
QByteArray pngOf(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return png;
}

// An SVG drawing whose image names `name` `times` over, by its full name or, `relative`, by
// the name alone; the file `beside` is written under that name next to the drawing first,
// unless it is null (a pipe of the table, or nothing).
Writer drawingNaming(const QString &name, int times, const QByteArray &beside, bool relative = false)
{
    return [=](const QString &path) {
        const QString target = QFileInfo(path).dir().filePath(name);
        return (beside.isNull() || ZebTest::writeBytes(target, beside))
            && ZebTest::writeBytes(path, ZebTest::svgShowing(repeated(relative ? name : target, times)));
    };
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
    void everyIconEntryWithinTheBounds_data();
    void everyIconEntryWithinTheBounds();
    void refusalsSaidOnce_data();
    void refusalsSaidOnce();
    void namesThatAreNotRegularFiles_data();
    void namesThatAreNotRegularFiles();
    void pipeSwappedWithAPictureWhileLoading();
    void openedFilesReadAndWrite();
    void replacingWritesWholeOrNothing_data();
    void replacingWritesWholeOrNothing();
    void savedPicturesAndTheirRefusals();
    void replacedFileIsANewFile();
};

void TestRegularFile::picturesWithinTheBounds_data()
{
    QTest::addColumn<Writer>("write");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("loaded"); // empty: refused
    // Refused pictures declare far more than they hold: none may be given its declared size
    // (1 bit a pixel at the least, a few hundred megabytes) even for a moment.
    QTest::addColumn<bool>("bomb");
    // A name beside the picture made a named pipe, or none.
    QTest::addColumn<QString>("pipe");

    const int side = PictureFile::largestPictureSide;
    QTest::newRow("png as wide as the bound") << qtPicture(QSize(side, 1), "png") << "wide.png" << QSize(side, 1) << false << QString();
    QTest::newRow("png a pixel wider") << qtPicture(QSize(side + 1, 1), "png") << "wider.png" << QSize() << false << QString();
    QTest::newRow("png of as many pixels as the bound") << qtPicture(QSize(8192, 8192), "png") << "square.png"
                                                        << QSize(8192, 8192) << false << QString();
    QTest::newRow("png a row more") << qtPicture(QSize(8192, 8193), "png") << "taller.png" << QSize() << false << QString();
    QTest::newRow("bmp of as many pixels as the bound") << qtPicture(QSize(4096, 16384), "bmp") << "tall.bmp"
                                                        << QSize(4096, 16384) << false << QString();
    QTest::newRow("png declaring 40000 x 40000") << bytes(ZebTest::pngDeclaring(QSize(40000, 40000))) << "huge.png"
                                                 << QSize() << true << QString();
    QTest::newRow("png declaring 40000 x 40000, named .jpg") << bytes(ZebTest::pngDeclaring(QSize(40000, 40000)))
                                                             << "huge.jpg" << QSize() << true << QString();
    QTest::newRow("gif of one pixel on a screen of 16000 x 8000") << bytes(ZebTest::gifOnScreen(QSize(16000, 8000)))
                                                                  << "screen.gif" << QSize() << true << QString();
    QTest::newRow("gif of one pixel on a screen of 3 x 2") << bytes(ZebTest::gifOnScreen(QSize(3, 2))) << "small.gif"
                                                           << QSize(3, 2) << false << QString();
    QTest::newRow("icon holding a png of 40000 x 40000")
        << bytes(ZebTest::iconHolding(ZebTest::pngDeclaring(QSize(40000, 40000)))) << "huge.ico" << QSize() << true << QString();
    QTest::newRow("svg declaring 40000 x 40000") << bytes(ZebTest::svgDeclaring(QSize(40000, 40000))) << "huge.svg"
                                                 << QSize() << true << QString();
    QTest::newRow("svg declaring 40 x 30") << bytes(ZebTest::svgDeclaring(QSize(40, 30))) << "small.svg" << QSize(40, 30)
                                           << false << QString();

    // Qt's reader of drawings opens what an image names by itself, as soon as it is asked the
    // drawing's size, and decodes the pictures a drawing holds as they come.
    const QByteArray huge = ZebTest::pngDeclaring(QSize(16000, 16000));
    QTest::newRow("svg whose image names a pipe") << drawingNaming("pipe.png", 1, QByteArray()) << "drawing.png"
                                                  << QSize() << false << "pipe.png";
    QTest::newRow("svg whose image names a png of 16000 x 16000") << drawingNaming("huge.png", 1, huge) << "drawing.svg"
                                                                  << QSize() << true << QString();
    QTest::newRow("svg whose images name it eight times") << drawingNaming("huge.png", 8, huge) << "drawing.svg"
                                                          << QSize() << true << QString();
    QTest::newRow("svg whose image names a small png beside it by a relative name")
        << drawingNaming("small.png", 1, pngOf(QSize(4, 3), Qt::red), true) << "drawing.svg" << QSize() << false << QString();
    QTest::newRow("svg whose style sheet names a pipe")
        << Writer([](const QString &path) {
               const QString pipe = QFileInfo(path).dir().filePath("pipe.css");
               return ZebTest::writeBytes(path, "<?xml-stylesheet type=\"text/css\" href=\"" + pipe.toUtf8() + "\"?>"
                                                    + ZebTest::svgDeclaring(QSize(40, 30)));
           })
        << "styled.svg" << QSize() << false << "pipe.css";
    QTest::newRow("svg holding a png of 16000 x 16000") << bytes(ZebTest::svgShowing({ZebTest::heldPicture(huge)}))
                                                        << "holding.svg" << QSize() << true << QString();
    QTest::newRow("svg holding five pngs of 4096 x 4096, more than the bound together")
        << bytes(ZebTest::svgShowing(repeated(ZebTest::heldPicture(ZebTest::pngDeclaring(QSize(4096, 4096))), 5)))
        << "many.svg" << QSize() << false << QString();
    QTest::newRow("svg holding a small png") << bytes(ZebTest::svgShowing({ZebTest::heldPicture(pngOf(QSize(4, 3), Qt::red))}))
                                             << "holding.svg" << QSize(40, 30) << false << QString();
    QTest::newRow("svg holding an svg that names a pipe")
        << Writer([](const QString &path) {
               const QByteArray inner = ZebTest::svgShowing({QFileInfo(path).dir().filePath("pipe.png")});
               return ZebTest::writeBytes(path, ZebTest::svgShowing({QStringLiteral("data:image/svg+xml;base64,")
                                                                     + QString::fromLatin1(inner.toBase64())}));
           })
        << "nested.svg" << QSize() << false << "pipe.png";
    QTest::newRow("compressed svg") << bytes(ZebTest::gzipOf(ZebTest::svgDeclaring(QSize(40, 30)))) << "small.svgz"
                                    << QSize() << false << QString();
}

// The size a picture declares is read before anything is decoded: past the bounds nothing is
// taken for its pixels; within them it loads, format told by the contents.
void TestRegularFile::picturesWithinTheBounds()
{
    QFETCH(Writer, write);
    QFETCH(QString, name);
    QFETCH(QSize, loaded);
    QFETCH(bool, bomb);
    QFETCH(QString, pipe);

    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    std::unique_ptr<ZebTest::PipeWatch> watch;
    if (!pipe.isEmpty()) {
        watch.reset(new ZebTest::PipeWatch(dir.filePath(pipe), 3000));
        QVERIFY(watch->isValid());
    }
    QVERIFY(write(path));
    QImage image;
    qint64 largest = 0;
    {
        ZebTest::LargestAllocation allocations;
        image = PictureFile::readImage(path);
        largest = allocations.bytes();
    }
    QCOMPARE(image.isNull() ? QSize() : image.size(), loaded);
    QCOMPARE(PictureFile::readSizes(path).size(), loaded.isEmpty() ? 0 : 1);
    if (watch) {
        QVERIFY2(!watch->blocked(), "the reader waited on the pipe");
    }
    if (bomb && ZebTest::LargestAllocation::available()) {
        QVERIFY2(largest < 16 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes in one block").arg(largest)));
    }
}

// Every size an icon file holds, in order, within the bounds all together; a film gives its
// first frame only, a drawing the pictures it holds, a name of the library's resources is
// read as it is.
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
    const QList<QImage> pictures = PictureFile::readSizes(icon);
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(pictures.at(0).size(), QSize(16, 16));
    QCOMPARE(pictures.at(1).size(), QSize(32, 32));
    QCOMPARE(PictureFile::readSizes(icon, 1).size(), 1);

    const QString film = dir.filePath("film.gif");
    QVERIFY(ZebTest::writeBytes(film, ZebTest::gifFrames({qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)})));
    const QList<QImage> frames = PictureFile::readSizes(film);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.first().pixel(0, 0), qRgb(255, 0, 0));

    const QString drawing = dir.filePath("drawing.svg");
    QVERIFY(ZebTest::writeBytes(drawing, ZebTest::svgShowing({ZebTest::heldPicture(pngOf(QSize(4, 3), Qt::red))})));
    const QImage drawn = PictureFile::readImage(drawing);
    QCOMPARE(drawn.size(), QSize(40, 30));
    QCOMPARE(drawn.pixel(20, 15), qRgb(255, 0, 0));

    QCOMPARE(PictureFile::readImage(QStringLiteral(":/image/bg_calendar.png")).size(), QSize(72, 72));
    QVERIFY(PictureFile::readImage(QStringLiteral(":/image/no-such-picture.png")).isNull());

    // A name ending in "@2x" gives the picture two device pixels per pixel, as Qt's loading does.
    const QString sharp = dir.filePath("sharp@2x.png");
    QVERIFY(QImage(8, 6, QImage::Format_RGB32).save(sharp));
    QCOMPARE(PictureFile::readImage(sharp).devicePixelRatio(), 2.0);
}

void TestRegularFile::everyIconEntryWithinTheBounds_data()
{
    QTest::addColumn<int>("most");
    QTest::addColumn<int>("read");
    QTest::newRow("64, the default") << 64 << 64;
    QTest::newRow("256") << 256 << 256;
    QTest::newRow("all small ones") << 257 << 257;
    QTest::newRow("300") << 300 << 257;
    QTest::newRow("any number") << std::numeric_limits<int>::max() << 257;
}

// An icon file whose 258th picture declares 16000 x 16000: however many sizes are asked for,
// the reader stops before it and never takes what it declares.
void TestRegularFile::everyIconEntryWithinTheBounds()
{
    QFETCH(int, most);
    QFETCH(int, read);
    QTemporaryDir dir;
    const QString icon = dir.filePath("many.ico");
    QList<QByteArray> pngs;
    QList<int> sides;
    for (int i = 0; i < 257; ++i) {
        pngs << pngOf(QSize(1, 1), Qt::blue);
        sides << 1;
    }
    pngs << ZebTest::pngDeclaring(QSize(16000, 16000));
    sides << 0;
    QVERIFY(ZebTest::writeBytes(icon, ZebTest::iconOf(pngs, sides)));
    QList<QImage> pictures;
    qint64 largest = 0;
    {
        ZebTest::LargestAllocation allocations;
        pictures = PictureFile::readSizes(icon, most);
        largest = allocations.bytes();
    }
    QCOMPARE(pictures.size(), read);
    QCOMPARE(pictures.last().size(), QSize(1, 1));
    if (ZebTest::LargestAllocation::available()) {
        QVERIFY2(largest < 16 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes in one block").arg(largest)));
    }
}

namespace {

// The messages of the file category while it lives.
class FileMessages
{
public:
    FileMessages() { previous = qInstallMessageHandler(&FileMessages::take); }
    ~FileMessages()
    {
        qInstallMessageHandler(previous);
        messages().clear();
    }
    static QStringList &messages()
    {
        static QStringList taken;
        return taken;
    }

private:
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && context.category && QByteArray(context.category) == "zeb.files") {
            messages() << message;
        }
    }
    QtMessageHandler previous;
};

} // namespace

void TestRegularFile::refusalsSaidOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why"); // empty: nothing is said
    QTest::newRow("named pipe") << "pipe" << "is refused: it is not a regular file";
    QTest::newRow("png declaring 40000 x 40000") << "huge" << "is refused: it declares 40000 x 40000 pixels, past 16384 a side";
    QTest::newRow("svg naming a file") << "drawing" << "is refused: it is a drawing whose image names another file (small.png)";
    QTest::newRow("name of nothing") << "missing" << QString();
    QTest::newRow("picture that shows") << "picture" << QString();
}

// A refused name is said once through the log, with the reason, however often it is read
// again; a name of nothing and a picture that loads say nothing.
void TestRegularFile::refusalsSaidOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    QTemporaryDir dir;
    // Each row names a file of its own: what was said for a name is not said again.
    const QString path = dir.filePath(kind + QStringLiteral(".png"));
    std::unique_ptr<ZebTest::PipeWatch> pipe;
    if (kind == "pipe") {
        pipe.reset(new ZebTest::PipeWatch(path, 3000));
        QVERIFY(pipe->isValid());
    } else if (kind == "huge") {
        QVERIFY(ZebTest::writeBytes(path, ZebTest::pngDeclaring(QSize(40000, 40000))));
    } else if (kind == "drawing") {
        QVERIFY(drawingNaming("small.png", 1, pngOf(QSize(4, 3), Qt::red), true)(path));
    } else if (kind == "picture") {
        QVERIFY(ZebTest::writeBytes(path, pngOf(QSize(4, 3), Qt::red)));
    }
    FileMessages said;
    for (int i = 0; i < 3; ++i) {
        PictureFile::readImage(path);
        PictureFile::readSizes(path);
    }
    if (why.isEmpty()) {
        QCOMPARE(said.messages(), QStringList());
        return;
    }
    QCOMPARE(said.messages().size(), 1);
    QVERIFY2(said.messages().first().startsWith(path + QLatin1Char(' ') + why), qPrintable(said.messages().first()));
    if (pipe) {
        QVERIFY(!pipe->blocked());
    }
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

    QVERIFY(PictureFile::readImage(path).isNull());
    QVERIFY(PictureFile::readSizes(path).isEmpty());
    for (QIODevice::OpenMode mode : {QIODevice::OpenMode(QIODevice::ReadOnly),
                                     QIODevice::OpenMode(QIODevice::WriteOnly | QIODevice::Append),
                                     QIODevice::OpenMode(QIODevice::ReadWrite)}) {
        QFile file(path);
        QVERIFY(!RegularFile::open(file, mode));
        QVERIFY(!file.isOpen());
    }
    if (kind != "device") {
        QVERIFY(!WholeFile::canReplace(path));
        QVERIFY(!WholeFile::startReplacing(path));
        QVERIFY(!WholeFile::replace(path, "bytes"));
        QVERIFY(!WholeFile::saveImage(QImage(2, 2, QImage::Format_RGB32), path, "png"));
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
        const QImage image = PictureFile::readImage(QString::fromLocal8Bit(shown));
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
    QVERIFY(!WholeFile::replace(path, after));
    QVERIFY(!WholeFile::replace(full.path() + QStringLiteral("/new.txt"), after));
    QVERIFY(!WholeFile::saveImage(QImage(64, 64, QImage::Format_RGB32), path, "bmp"));
    full.release();
    QCOMPARE(bytesOf(path), before);
    QCOMPARE(entries(full.path()), files);

    QVERIFY(WholeFile::replace(path, after));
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

    QVERIFY(WholeFile::saveImage(picture, link, "bmp"));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(bytesOf(target).startsWith("BM"));
    QCOMPARE(QImage(target).convertToFormat(QImage::Format_ARGB32), picture);

    QVERIFY(!WholeFile::saveImage(picture, dir.filePath("x.zebpicture"), "zebpicture"));
    QVERIFY(!WholeFile::saveImage(QImage(), dir.filePath("null.png"), "png"));
    QVERIFY(!WholeFile::saveImage(picture, QStringLiteral(":/image/bg_calendar.png"), "png"));
    QCOMPARE(entries(dir.path()), (QStringList{"link.png", "target.bmp"}));
}

// What the headers of the writers promise of a file replaced whole: it is a new file, so
// another hard link to the old one keeps the old content, and a link that leads round in a
// loop becomes a plain file.
void TestRegularFile::replacedFileIsANewFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("table.txt");
    const QString other = dir.filePath("other name.txt");
    QVERIFY(ZebTest::writeBytes(path, "old"));
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    QVERIFY(WholeFile::replace(path, "new"));
    QCOMPARE(bytesOf(path), QByteArray("new"));
    QCOMPARE(bytesOf(other), QByteArray("old"));

    const QString loop = dir.filePath("loop");
    QVERIFY(QFile::link(dir.filePath("round"), loop));
    QVERIFY(QFile::link(loop, dir.filePath("round")));
    QVERIFY(WholeFile::replace(loop, "plain"));
    QVERIFY(!QFileInfo(loop).isSymLink());
    QCOMPARE(bytesOf(loop), QByteArray("plain"));
}

ZEB_TEST(TestRegularFile)
#include "tst_regularfile.moc"
