#include "animationbutton1.h"
#include "animationbutton2.h"
#include "zebtest.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Bounding box of the pixels that are not transparent.
QRect paintedBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 128) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The two frame tickers in the order they were made: enter, then leave.
QPropertyAnimation *ticker(QWidget *widget, int which)
{
    return widget->findChildren<QPropertyAnimation *>().at(which);
}

// Moves a ticker to the time at which it first shows `frame` of `frames`.
void showFrame(QPropertyAnimation *animation, int frame, int last)
{
    const int duration = animation->duration();
    animation->setCurrentTime(qMin(duration, duration * frame / last + 1));
}

QString savePicture(const QTemporaryDir &dir, const QString &name, const QImage &image)
{
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

QImage solid(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// A strip of `count` frames of `frameWidth`, frame i filled with red 20 * i + 10.
QImage strip(int count, int frameWidth, int extraColumns = 0)
{
    QImage image(count * frameWidth + extraColumns, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (int i = 0; i < count; ++i) {
        painter.fillRect(i * frameWidth, 0, frameWidth, 40, QColor(20 * i + 10, 0, 0));
    }
    return image;
}

int frameShown(const QImage &image)
{
    const QColor centre = ZebTest::pixel(image, image.width() / 2, image.height() / 2);
    return centre.alpha() == 0 ? -1 : (centre.red() - 10) / 20;
}

} // namespace

class TestAnimationButton1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void growsOnHoverAndReturnsOnLeave();
    void nonSquarePlacedByTargetSize();
    void refusesPictureThatDoesNotLoad();
    void scaledFromThePictureAtRatio2();
};

void TestAnimationButton1::defaults()
{
    AnimationButton1 button;
    QCOMPARE(button.getImageName(), QString());
    QCOMPARE(button.sizeHint(), QSize(95, 95));
    QCOMPARE(button.minimumSizeHint(), QSize(10, 10));
    // The demonstration picture is not embedded: nothing is drawn.
    QVERIFY(paintedBox(ZebTest::render(&button, 95, 95)).isEmpty());

    const auto tickers = button.findChildren<QPropertyAnimation *>();
    QCOMPARE(tickers.size(), 2);
    for (QPropertyAnimation *animation : tickers) {
        QCOMPARE(animation->duration(), 200);
        QCOMPARE(animation->startValue().toInt(), 0);
        QCOMPARE(animation->endValue().toInt(), 5);
        QCOMPARE(animation->targetObject(), &button);
        QVERIFY(animation->propertyName().isEmpty());
    }
}

void TestAnimationButton1::growsOnHoverAndReturnsOnLeave()
{
    QTemporaryDir dir;
    AnimationButton1 button;
    const QString path = savePicture(dir, "p.png", solid(95, 95, Qt::blue));
    button.setImageName(path);
    QCOMPARE(button.getImageName(), path);

    // At rest: 70 x 70, centred on the widget centre (47, 47).
    QCOMPARE(paintedBox(ZebTest::render(&button, 95, 95)), QRect(12, 12, 70, 70));

    ZebTest::hover(&button, true);
    showFrame(ticker(&button, 0), 2, 5);
    QCOMPARE(paintedBox(ZebTest::render(&button, 95, 95)), QRect(7, 7, 80, 80));
    showFrame(ticker(&button, 0), 5, 5);
    QCOMPARE(paintedBox(ZebTest::render(&button, 95, 95)), QRect(0, 0, 95, 95));

    ZebTest::hover(&button, false);
    showFrame(ticker(&button, 1), 1, 5);
    QCOMPARE(paintedBox(ZebTest::render(&button, 95, 95)), QRect(2, 2, 90, 90));
    showFrame(ticker(&button, 1), 5, 5);
    QCOMPARE(paintedBox(ZebTest::render(&button, 95, 95)), QRect(12, 12, 70, 70));

    // A second hover grows it again from the rest size.
    ZebTest::hover(&button, true);
    showFrame(ticker(&button, 0), 5, 5);
    QCOMPARE(paintedBox(ZebTest::render(&button, 95, 95)), QRect(0, 0, 95, 95));
}

void TestAnimationButton1::nonSquarePlacedByTargetSize()
{
    QTemporaryDir dir;
    AnimationButton1 button;
    button.setImageName(savePicture(dir, "wide.png", solid(120, 60, Qt::green)));
    // Target 95 x 35: the picture fits as 70 x 35, but its corner is placed for 95 x 35.
    QCOMPARE(paintedBox(ZebTest::render(&button, 95, 95)), QRect(0, 30, 70, 35));
}

void TestAnimationButton1::refusesPictureThatDoesNotLoad()
{
    QTemporaryDir dir;
    AnimationButton1 button;
    const QString path = savePicture(dir, "p.png", solid(60, 60, Qt::red));
    button.setImageName(path);
    button.setImageName(dir.filePath("missing.png"));
    QCOMPARE(button.getImageName(), path);
    QCOMPARE(paintedBox(ZebTest::render(&button, 95, 95)), QRect(30, 30, 35, 35));
}

// At a pixel ratio of 2 the picture is scaled from its own pixels to the device pixels it
// covers, not scaled to widget pixels and stretched.
void TestAnimationButton1::scaledFromThePictureAtRatio2()
{
    // Stripes a pixel wide: scaled to 70 pixels they blur to grey, to 140 they show.
    QImage stripes(95, 95, QImage::Format_ARGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        for (int y = 0; y < stripes.height(); ++y) {
            stripes.setPixel(x, y, x % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    QTemporaryDir dir;
    AnimationButton1 button;
    button.setImageName(savePicture(dir, "stripes.png", stripes));

    // At rest the picture covers (12, 12, 70, 70).
    QImage expected(QSize(95, 95) * 2, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    painter.drawImage(24, 24, stripes.scaled(140, 140, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.end();
    const QImage actual = ZebTest::renderAt(&button, QSize(95, 95), 2);
    QVERIFY2(ZebTest::largestDifference(actual, expected) <= 3,
             qPrintable(QStringLiteral("differs by %1").arg(ZebTest::largestDifference(actual, expected))));
}

class TestAnimationButton2 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void playsEnterAndLeaveStrips();
    void cutsWholeFrames_data();
    void cutsWholeFrames();
    void replacesFrames();
    void normalPictureShowsWithoutStrips();
};

void TestAnimationButton2::defaults()
{
    AnimationButton2 button;
    // Only the normal picture's name is stored when it does not load.
    QCOMPARE(button.getNormalImage(), QStringLiteral(":/image/clean.png"));
    QCOMPARE(button.getEnterImage(), QString());
    QCOMPARE(button.getLeaveImage(), QString());
    QCOMPARE(button.sizeHint(), QSize(95, 95));
    QCOMPARE(button.minimumSizeHint(), QSize(10, 10));
    QVERIFY(paintedBox(ZebTest::render(&button, 95, 95)).isEmpty());

    QCOMPARE(ticker(&button, 0)->endValue().toInt(), 9);
    QCOMPARE(ticker(&button, 0)->duration(), 500);
    QCOMPARE(ticker(&button, 1)->endValue().toInt(), 7);
    QCOMPARE(ticker(&button, 1)->duration(), 500);
}

void TestAnimationButton2::playsEnterAndLeaveStrips()
{
    QTemporaryDir dir;
    AnimationButton2 button;
    button.setEnterImage(savePicture(dir, "enter.png", strip(10, 30)));
    button.setLeaveImage(savePicture(dir, "leave.png", strip(8, 30)));

    // Entered state from the start: frame 0 of the enter strip, centred at natural size.
    QImage image = ZebTest::render(&button, 95, 95);
    QCOMPARE(frameShown(image), 0);
    QCOMPARE(paintedBox(image), QRect(47 - 15, 47 - 20, 30, 40));

    ZebTest::hover(&button, true);
    for (int frame : {3, 6, 9}) {
        showFrame(ticker(&button, 0), frame, 9);
        QCOMPARE(frameShown(ZebTest::render(&button, 95, 95)), frame);
    }

    ZebTest::hover(&button, false);
    for (int frame : {0, 4, 7}) {
        showFrame(ticker(&button, 1), frame, 7);
        QCOMPARE(frameShown(ZebTest::render(&button, 95, 95)), frame);
    }
    // After the leave strip ends its last frame stays.
    QCOMPARE(ticker(&button, 1)->state(), QAbstractAnimation::Stopped);
    QCOMPARE(frameShown(ZebTest::render(&button, 95, 95)), 7);
}

void TestAnimationButton2::cutsWholeFrames_data()
{
    QTest::addColumn<int>("extraColumns");
    QTest::newRow("300 px strip") << 0;
    QTest::newRow("301 px strip ignores the last column") << 1;
}

void TestAnimationButton2::cutsWholeFrames()
{
    QFETCH(int, extraColumns);
    QTemporaryDir dir;
    AnimationButton2 button;
    button.setEnterImage(savePicture(dir, "enter.png", strip(10, 30, extraColumns)));
    ZebTest::hover(&button, true);
    showFrame(ticker(&button, 0), 9, 9);
    const QImage image = ZebTest::render(&button, 95, 95);
    QCOMPARE(paintedBox(image).width(), 30);
    QCOMPARE(frameShown(image), 9);
}

void TestAnimationButton2::replacesFrames()
{
    QTemporaryDir dir;
    AnimationButton2 button;
    const QString first = savePicture(dir, "a.png", strip(10, 30));
    button.setEnterImage(first);
    // A second strip with wider frames replaces all ten.
    const QString second = savePicture(dir, "b.png", strip(10, 50));
    button.setEnterImage(second);
    QCOMPARE(button.getEnterImage(), second);
    QCOMPARE(paintedBox(ZebTest::render(&button, 95, 95)).width(), 50);
    // A strip that does not load keeps the frames.
    button.setEnterImage(dir.filePath("missing.png"));
    QCOMPARE(button.getEnterImage(), second);
    QCOMPARE(paintedBox(ZebTest::render(&button, 95, 95)).width(), 50);
}

void TestAnimationButton2::normalPictureShowsWithoutStrips()
{
    QTemporaryDir dir;
    AnimationButton2 button;
    const QString normal = savePicture(dir, "n.png", solid(20, 20, Qt::darkGreen));
    button.setNormalImage(normal);
    QCOMPARE(button.getNormalImage(), normal);
    QCOMPARE(paintedBox(ZebTest::render(&button, 95, 95)), QRect(37, 37, 20, 20));

    // Once a strip is there, its frames are what shows.
    button.setEnterImage(savePicture(dir, "enter.png", strip(10, 30)));
    QCOMPARE(frameShown(ZebTest::render(&button, 95, 95)), 0);
}

ZEB_TEST(TestAnimationButton1)
ZEB_TEST(TestAnimationButton2)
#include "tst_animationbuttons.moc"
