// Frames of the moving controls on a clock of their own, and one picture of each still control,
// so that what is drawn before and after a change to a control's painting can be compared pixel
// by pixel.  Every control is also pictured at a device pixel ratio of 2.
//
// The event loop never runs while the frames are taken: the clock fires the control's timers
// (those of the control, its children and their QTimers, as the event dispatcher lists them)
// when their interval has passed on it, moves its running animations on by the same step,
// and delivers what they post.  Two runs therefore draw the same frames, except where a
// control reads the time of day or draws at random.

#include "benchsuites.h"
#include "controlset.h"

#include <QAbstractAnimation>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimerEvent>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <cstdio>
#include <memory>

namespace FrameDump {

namespace {

const int StepMs = 10;
const int FrameEveryMs = 200;
const int FramesMs = 2000;
// An animated value glides for at most this long after the change that starts it.
const int GlideMs = 3000;

QRegularExpression &onlyPattern()
{
    static QRegularExpression pattern;
    return pattern;
}

bool wantedForFrames(const QString &name)
{
    return onlyPattern().pattern().isEmpty() || onlyPattern().match(name).hasMatch();
}

class VirtualClock
{
public:
    explicit VirtualClock(QWidget *root)
        : root(root)
    {
    }

    void advance(int ms)
    {
        for (int done = 0; done < ms; done += StepMs) {
            step();
        }
    }

private:
    void step()
    {
        now += StepMs;
        QList<QObject *> objects = root->findChildren<QObject *>();
        objects.prepend(root);
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        for (QObject *object : qAsConst(objects)) {
            for (const QAbstractEventDispatcher::TimerInfo &timer : dispatcher->registeredTimers(object)) {
                const auto key = qMakePair(object, timer.timerId);
                const qint64 interval = qMax(timer.interval, 1);
                qint64 &next = due[key];
                if (next == 0) {
                    next = now - StepMs + interval;
                }
                // A timer faster than the step fires once a step, as a busy event loop would.
                if (next <= now) {
                    next = qMax(next + interval, now + 1);
                    QTimerEvent event(timer.timerId);
                    QCoreApplication::sendEvent(object, &event);
                }
            }
        }
        for (QAbstractAnimation *animation : root->findChildren<QAbstractAnimation *>()) {
            if (animation->state() == QAbstractAnimation::Running && !animation->group()) {
                animation->setCurrentTime(animation->currentLoop() * qMax(animation->duration(), 0)
                                          + animation->currentTime() + StepMs);
            }
        }
        QCoreApplication::sendPostedEvents();
    }

    QWidget *root;
    qint64 now = 0;
    QHash<QPair<QObject *, int>, qint64> due;
};

// The control as a screen of twice the density shows it, painted at its hint size.
bool dumpAtRatioTwo(QDesignerCustomWidgetInterface *plugin, const QDir &directory)
{
    std::unique_ptr<QWidget> control(plugin->createWidget(nullptr));
    control->resize(ControlSet::hintSize(control.get()));
    control->show();
    QCoreApplication::sendPostedEvents();
    QImage image(control->size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    control->render(&image);
    return image.save(directory.filePath(QStringLiteral("%1-ratio2.png").arg(plugin->name())));
}

int dumpOne(QDesignerCustomWidgetInterface *plugin, const QSize &size, const QString &sizeName, bool afterValue,
            bool still, const QDir &directory)
{
    std::unique_ptr<QWidget> control(plugin->createWidget(nullptr));
    control->resize(size.isValid() ? size : ControlSet::hintSize(control.get()));
    if (afterValue) {
        AnimationBench::changeValue(control.get());
    }
    control->show();
    QCoreApplication::sendPostedEvents();
    VirtualClock clock(control.get());
    if (afterValue) {
        clock.advance(GlideMs);
    }
    int written = 0;
    for (int ms = 0; ms <= (still ? 0 : FramesMs); ms += FrameEveryMs) {
        if (ms > 0) {
            clock.advance(FrameEveryMs);
        }
        const QString file = directory.filePath(
            QStringLiteral("%1-%2-%3.png").arg(plugin->name(), sizeName).arg(ms, 4, 10, QLatin1Char('0')));
        written += control->grab().toImage().save(file) ? 1 : 0;
    }
    return written;
}

} // namespace

int dump(const QString &directory, const QString &only)
{
    onlyPattern().setPattern(only);
    QDir dir(directory);
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(directory));
        return 1;
    }
    const QVector<AnimationBench::Surveyed> controls = AnimationBench::survey(wantedForFrames);
    int written = 0;
    for (const AnimationBench::Surveyed &one : controls) {
        const bool still = one.motion == AnimationBench::Motion::Still;
        const bool afterValue = one.motion == AnimationBench::Motion::MovingAfterValue;
        const int hint = dumpOne(one.plugin, QSize(), QStringLiteral("hint"), afterValue, still, dir);
        const int large = dumpOne(one.plugin, QSize(1500, 1000), QStringLiteral("1500x1000"), afterValue, still, dir);
        const int ratioTwo = dumpAtRatioTwo(one.plugin, dir) ? 1 : 0;
        std::printf("%-24s %d frames%s\n", qPrintable(one.plugin->name()), hint + large + ratioTwo,
                    afterValue ? " (after a value change)" : still ? " (still)" : "");
        written += hint + large + ratioTwo;
    }
    std::printf("%d frames in %s\n", written, qPrintable(dir.absolutePath()));
    return written > 0 ? 0 : 1;
}

int compare(const QString &before, const QString &after)
{
    const QDir first(before);
    const QDir second(after);
    const QStringList files = first.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    int differing = 0;
    for (const QString &file : files) {
        const QImage a = QImage(first.filePath(file)).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(second.filePath(file)).convertToFormat(QImage::Format_ARGB32);
        if (b.isNull() || a.size() != b.size()) {
            std::printf("%-48s %s\n", qPrintable(file), b.isNull() ? "missing" : "size differs");
            ++differing;
            continue;
        }
        int largest = 0;
        qint64 above = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                const int difference = qMax(qMax(qAbs(qRed(lineA[x]) - qRed(lineB[x])), qAbs(qGreen(lineA[x]) - qGreen(lineB[x]))),
                                            qMax(qAbs(qBlue(lineA[x]) - qBlue(lineB[x])), qAbs(qAlpha(lineA[x]) - qAlpha(lineB[x]))));
                largest = qMax(largest, difference);
                above += difference > 2 ? 1 : 0;
            }
        }
        if (largest > 2) {
            std::printf("%-48s largest difference %d/255, %lld pixels above 2\n", qPrintable(file), largest, above);
            ++differing;
        }
    }
    std::printf("%d of %d frames differ by more than 2/255\n", differing, int(files.size()));
    return files.isEmpty() || differing > 0 ? 1 : 0;
}

} // namespace FrameDump
