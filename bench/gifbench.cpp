// The GIF encoder on a screen recording: 100 frames of 640 x 480 desktop-like content that
// mostly stays put (a window with text, a ticking clock, a growing progress bar, a moving
// pointer).  ImageMagick's convert builds the same animation from the same frames as the
// reference.  Reported: frames per second and the file size of each.

// The encoder is internal to the library (hidden symbols), so its sources are compiled in.
#include "gifencoder.cpp"
#include "gifquantiser.cpp"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const int FrameCount = 100;
const QSize FrameSize(640, 480);
// In hundredths of a second, the unit of convert's -delay: 10 shows each frame for a tenth of a
// second.
const int Delay = 10;

// Draws the whole picture anew from the index alone, with no state carried over, so frames can be
// made in any order.
QImage desktopFrame(int index)
{
    QImage image(FrameSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(image.rect(), QColor(58, 110, 165));

    const QRect window(40, 30, 520, 380);
    painter.fillRect(window, QColor(246, 246, 246));
    painter.fillRect(QRect(window.topLeft(), QSize(window.width(), 28)), QColor(34, 163, 169));
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    painter.drawText(window.adjusted(10, 0, 0, 0).topLeft() + QPoint(0, 19), QStringLiteral("Report - editor"));

    painter.setPen(QColor(30, 30, 30));
    painter.setFont(QFont(QStringLiteral("Arial"), 10));
    for (int line = 0; line < 14; ++line) {
        painter.drawText(QPoint(window.left() + 14, window.top() + 52 + line * 20),
                         QStringLiteral("Line %1: the quick brown fox jumps over the lazy dog %2").arg(line + 1).arg(line * 7));
    }

    // What changes from frame to frame.
    painter.fillRect(QRect(window.left() + 14, window.bottom() - 40, 300, 14), QColor(210, 210, 210));
    // The bar gains 3 pixels a frame: nothing at index 0, 297 of the 300 pixels at index 99.
    painter.fillRect(QRect(window.left() + 14, window.bottom() - 40, 3 * index, 14), QColor(60, 180, 75));
    painter.fillRect(QRect(560, 450, 80, 30), QColor(30, 30, 30));
    painter.setPen(Qt::white);
    // Each frame moves the clock on by 6 seconds: index 57 gives 57 / 10 = 5 minutes and 7 * 6 =
    // 42 seconds, shown as 12:05:42.
    painter.drawText(QRect(560, 450, 80, 30), Qt::AlignCenter,
                     QStringLiteral("12:%1:%2").arg(index / 10, 2, 10, QLatin1Char('0')).arg(index % 10 * 6, 2, 10, QLatin1Char('0')));
    // The pointer moves steadily right while its height climbs from 200 to 257 and drops back
    // every 20 frames, so index 20 puts it at (180, 200). It stays inside the window throughout.
    const QPoint pointer(100 + index * 4, 200 + (index % 20) * 3);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::black);
    painter.drawPolygon(QPolygon({pointer, pointer + QPoint(0, 16), pointer + QPoint(4, 12), pointer + QPoint(11, 11)}));
    return image;
}

const QVector<QImage> &frames()
{
    static const QVector<QImage> list = [] {
        QVector<QImage> result;
        for (int i = 0; i < FrameCount; ++i) {
            // The encoder is handed a bare pointer with a width and height but no row stride. Four
            // bytes a pixel leave no padding at the end of a row, so the pixels lie in one
            // unbroken run.
            result.append(desktopFrame(i).convertToFormat(QImage::Format_RGBA8888));
        }
        return result;
    }();
    return list;
}

QTemporaryDir &workDir()
{
    // Both benchmarks write here; being static, the directory lasts until the process exits and is
    // then removed with its contents.
    static QTemporaryDir dir;
    return dir;
}

void encodeWithZeb(benchmark::State &state)
{
    // Fetched ahead of the timed loop, so that drawing the frames on the first call is not counted
    // as encoding.
    const QVector<QImage> &list = frames();
    const QByteArray file = QFile::encodeName(workDir().filePath(QStringLiteral("zeb.gif")));
    for (auto _ : state) {
        GifEncoder encoder;
        GifFileState gif;
        encoder.open(&gif, file.constData(), uint32_t(FrameSize.width()), uint32_t(FrameSize.height()), Delay);
        for (const QImage &frame : list) {
            encoder.addFrame(&gif, frame.constBits(), uint32_t(frame.width()), uint32_t(frame.height()), Delay);
        }
        if (!encoder.close(&gif)) {
            state.SkipWithError("writing the file failed");
        }
    }
    // The rate divides all frames encoded by the elapsed time: 5 iterations make 500 frames, so 2
    // seconds in total would report 250.
    state.counters["fps"] = benchmark::Counter(double(FrameCount) * double(state.iterations()),
                                               benchmark::Counter::kIsRate);
    state.counters["bytes"] = double(QFileInfo(QString::fromLocal8Bit(file)).size());
}

void encodeWithImageMagick(benchmark::State &state)
{
    QStringList arguments{QStringLiteral("-delay"), QString::number(Delay), QStringLiteral("-loop"), QStringLiteral("0")};
    for (int i = 0; i < FrameCount; ++i) {
        const QString name = workDir().filePath(QStringLiteral("frame%1.ppm").arg(i, 3, 10, QLatin1Char('0')));
        // The input files are written before timing starts and kept, so a repeated run of this
        // benchmark finds them in place. The zero-padded names match the order in which they are
        // passed.
        if (!QFileInfo::exists(name)) {
            frames().at(i).convertToFormat(QImage::Format_RGB32).save(name, "PPM");
        }
        arguments << name;
    }
    const QString output = workDir().filePath(QStringLiteral("imagemagick.gif"));
    // convert takes its last argument as the output, so this has to follow all the frames.
    arguments << output;

    for (auto _ : state) {
        // The time covers starting the process and reading the 100 input files as well as the
        // encoding. A program that cannot be started also gives a nonzero result and ends up here.
        if (QProcess::execute(QStringLiteral("convert"), arguments) != 0) {
            state.SkipWithError("convert failed (is ImageMagick installed?)");
            break;
        }
    }
    state.counters["fps"] = benchmark::Counter(double(FrameCount) * double(state.iterations()),
                                               benchmark::Counter::kIsRate);
    state.counters["bytes"] = double(QFileInfo(output).size());
}

} // namespace

BENCHMARK(encodeWithZeb)->Name("gif/encoder/100x640x480")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// convert works in a child process whose CPU time is not charged to this one, so only wall time
// makes the two entries comparable.
BENCHMARK(encodeWithImageMagick)->Name("gif/reference/ImageMagick-convert")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
