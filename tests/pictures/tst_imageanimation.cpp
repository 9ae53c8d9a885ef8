/*
 * Checks how ImageAnimation moves from a first picture to a second, by painting the control at a
 * chosen factor and reading pixels back from the image. Most pixel tests build a Transition, which
 * freezes the control's own QPropertyAnimation so that the factor alone decides what is drawn. The
 * timing tests keep that animation running and move its clock by hand, so nothing waits for real
 * time. Solid red stands for the outgoing picture and four coloured quadrants for the incoming
 * one, which lets a single pixel reveal both the picture and its offset.
 */
#include "imageanimation.h"
#include "zebtest.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

// The sample points and expected offsets below are worked out for this size: at factor 0.5 a
// horizontal move covers 100 columns and a vertical one 50 rows.
const QSize box(200, 100);

QPixmap solid(const QColor &color, const QSize &size = box)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

// The incoming picture: four quadrants of their own colours, so a pixel tells which part of
// the picture lands where.
QPixmap quadrants(const QSize &size = box)
{
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    // The right and lower quadrants take whatever the halving leaves over, so an odd size is still
    // covered in full: a width of 5 splits into 2 and 3. A new QPixmap holds undefined pixels
    // until it is painted.
    painter.fillRect(0, 0, w, h, Qt::green);
    painter.fillRect(w, 0, size.width() - w, h, Qt::blue);
    painter.fillRect(0, h, w, size.height() - h, Qt::yellow);
    painter.fillRect(w, h, size.width() - w, size.height() - h, Qt::magenta);
    return pixmap;
}

// A transition from red to the quadrants in a 200 x 100 control, paused at `factor`.
struct Transition {
    ImageAnimation control;

    Transition(ImageAnimation::AnimationType type, float factor)
    {
        // The size has to be set before the pictures, because they are fitted to the control when
        // they are handed over.
        control.resize(box);
        control.setAnimationType(type);
        control.setPixmap1(solid(Qt::red));
        control.setPixmap2(quadrants());
        // The second picture has started the animation, which would go on overwriting the factor
        // set next. This stops only the animation; the control's own stop() also puts the factor
        // back to 0.
        control.findChild<QPropertyAnimation *>()->stop();
        control.setFactor(factor);
    }
};

// The animation is reached as a child object of the control, so the pointer is valid only while
// the control lives.
QPropertyAnimation *animation(ImageAnimation *control)
{
    return control->findChild<QPropertyAnimation *>();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table whose rows
// feed the test of the same name. Since Q_OBJECT appears in a source file, the moc output has to
// be included at the end.
class TestImageAnimation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshControlPaintsNothing();
    void everyTransitionEndsOnSecondPicture_data();
    void everyTransitionEndsOnSecondPicture();
    void halfway_data();
    void halfway();
    void oddSizes_data();
    void oddSizes();
    void animationRunsToOne();
    void restarts();
    void pixmapFittedFromOriginal();
    void namedPicturesLoadAndFit();
    void factorHeldToRange_data();
    void factorHeldToRange();
};

void TestImageAnimation::freshControlPaintsNothing()
{
    ImageAnimation control;
    QCOMPARE(control.sizeHint(), QSize(500, 380));
    QCOMPARE(control.minimumSizeHint(), QSize(20, 20));
    QCOMPARE(control.getImageName1(), QStringLiteral(":/image/velmora.jpg"));
    QCOMPARE(control.getImageName2(), QStringLiteral(":/image/velmora2.jpg"));
    QVERIFY(control.getPixmap1().isNull());
    QVERIFY(control.getPixmap2().isNull());
    QCOMPARE(control.getAnimationType(), ImageAnimation::FadeEffect);
    QCOMPARE(animation(&control)->state(), QAbstractAnimation::Stopped);
    const QImage shot = ZebTest::render(&control, box);
    QCOMPARE(ZebTest::pixel(shot, 100, 50), QColor(Qt::transparent));

    // One picture alone does not start anything either.
    control.setPixmap1(solid(Qt::red));
    QCOMPARE(animation(&control)->state(), QAbstractAnimation::Stopped);
    QCOMPARE(ZebTest::pixel(ZebTest::render(&control, box), 100, 50), QColor(Qt::transparent));
}

void TestImageAnimation::everyTransitionEndsOnSecondPicture_data()
{
    QTest::addColumn<int>("type");
    // Rows come from the enum's meta-object, so a transition added to the enum is tested without
    // touching this table.
    const QMetaEnum types = QMetaEnum::fromType<ImageAnimation::AnimationType>();
    for (int i = 0; i < types.keyCount(); ++i) {
        QTest::newRow(types.key(i)) << types.value(i);
    }
}

void TestImageAnimation::everyTransitionEndsOnSecondPicture()
{
    QFETCH(int, type);
    Transition t(ImageAnimation::AnimationType(type), 1.0f);
    const QImage shot = ZebTest::render(&t.control, box);
    const QImage expected = quadrants().toImage();
    // Every pixel but the first column (where the turned-away picture of the flip stands
    // edge-on) is the second picture's.
    for (int y = 0; y < box.height(); y += 3) {
        // Steps of three sample 34 rows by 67 columns and still reach the last row, 99, and the
        // last column, 199.
        for (int x = 1; x < box.width(); x += 3) {
            if (shot.pixel(x, y) != expected.pixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(QString::fromLatin1(
                    ZebTest::describe(QColor::fromRgba(shot.pixel(x, y)))))));
            }
        }
    }
}

void TestImageAnimation::halfway_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("expected");

    using A = ImageAnimation;
    // Both pictures travel right: the right half is the outgoing picture's left half, the
    // left half the incoming picture's right half.
    QTest::newRow("left to right, incoming") << int(A::MoveLeftToRightEffect) << QPoint(50, 25) << QColor(Qt::blue);
    QTest::newRow("left to right, outgoing") << int(A::MoveLeftToRightEffect) << QPoint(150, 25) << QColor(Qt::red);
    // The incoming picture starts at column 100 here, so x = 150 shows its column 50, which is
    // green.
    QTest::newRow("right to left, incoming") << int(A::MoveRightToLeftEffect) << QPoint(150, 25) << QColor(Qt::green);
    QTest::newRow("right to left, outgoing") << int(A::MoveRightToLeftEffect) << QPoint(50, 25) << QColor(Qt::red);
    QTest::newRow("bottom to up, incoming") << int(A::MoveBottomToUpEffect) << QPoint(50, 75) << QColor(Qt::green);
    QTest::newRow("bottom to up, outgoing") << int(A::MoveBottomToUpEffect) << QPoint(50, 25) << QColor(Qt::red);
    // Moving down by 50 rows leaves the incoming picture's lower half on view: row 25 shows its
    // row 75, hence yellow.
    QTest::newRow("up to bottom, incoming") << int(A::MoveUpToBottomEffect) << QPoint(50, 25) << QColor(Qt::yellow);
    QTest::newRow("up to bottom, outgoing") << int(A::MoveUpToBottomEffect) << QPoint(50, 75) << QColor(Qt::red);
    // The incoming picture's top left corner has reached (100, 50), so (150, 75) shows its point
    // (50, 25).
    QTest::newRow("diagonal, incoming corner") << int(A::MoveBottomToLeftUpEffect) << QPoint(150, 75) << QColor(Qt::green);
    QTest::newRow("diagonal, still picture") << int(A::MoveBottomToLeftUpEffect) << QPoint(50, 25) << QColor(Qt::red);
    // Slats of 10 rows, each open 5 rows from its top edge.
    QTest::newRow("blinds, open slat top") << int(A::BlindsEffect) << QPoint(50, 2) << QColor(Qt::green);
    QTest::newRow("blinds, closed slat bottom") << int(A::BlindsEffect) << QPoint(50, 7) << QColor(Qt::red);
    // Row 64 is the fifth row of its slat (64 - 60 = 4), the last open one. The picture is
    // uncovered in place, so the colour is that of its own lower right quadrant.
    QTest::newRow("blinds, lower slat open") << int(A::BlindsEffect) << QPoint(150, 64) << QColor(Qt::magenta);
    // 25 rows from the top; the last 25 rows from y = 76 down.
    QTest::newRow("outside in, upper strip") << int(A::OutsideToInside) << QPoint(50, 24) << QColor(Qt::green);
    QTest::newRow("outside in, middle") << int(A::OutsideToInside) << QPoint(50, 50) << QColor(Qt::red);
    QTest::newRow("outside in, lower strip") << int(A::OutsideToInside) << QPoint(50, 90) << QColor(Qt::yellow);
    // Red and green each at alpha 127 of 255, green over red.
    QTest::newRow("fade") << int(A::FadeEffect) << QPoint(50, 25) << QColor(85, 170, 0, 191);
}

void TestImageAnimation::halfway()
{
    QFETCH(int, type);
    QFETCH(QPoint, point);
    QFETCH(QColor, expected);
    Transition t(ImageAnimation::AnimationType(type), 0.5f);
    // The fade row follows from source-over blending: alpha is 127 + 127 * 128 / 255, about 191.
    // Green contributes 127 of that and red about 64, which become 170 and 85 once divided by the
    // alpha.
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&t.control, box), point.x(), point.y()), expected, 2);
}

void TestImageAnimation::oddSizes_data()
{
    // Shares the table of all transitions, including the "type" column that oddSizes() fetches.
    everyTransitionEndsOnSecondPicture_data();
}

void TestImageAnimation::oddSizes()
{
    // Pictures fitted into tiny or thin controls (slats of no height, halves of one row)
    // still draw something bounded at every stage.
    QFETCH(int, type);
    // Keeping its proportions, the 200 x 100 picture shrinks to about 37 x 18 in the second size
    // and 6 x 3 in the third.
    for (const QSize &size : {QSize(1, 1), QSize(37, 300), QSize(300, 3)}) {
        ImageAnimation control;
        control.resize(size);
        control.setAnimationType(ImageAnimation::AnimationType(type));
        control.setPixmap1(solid(Qt::red));
        control.setPixmap2(quadrants());
        for (float factor : {0.0f, 0.01f, 0.5f, 0.99f, 1.0f}) {
            control.setFactor(factor);
            // The image is dropped: the test is that painting gets through every combination
            // without crashing.
            ZebTest::render(&control, size);
        }
    }
}

void TestImageAnimation::animationRunsToOne()
{
    ImageAnimation control;
    control.resize(box);
    control.setPixmap1(solid(Qt::red));
    control.setPixmap2(quadrants());
    QPropertyAnimation *run = animation(&control);
    QCOMPARE(run->state(), QAbstractAnimation::Running);
    QCOMPARE(run->duration(), 2000);

    // Setting the clock updates the factor at once, with no event loop: 1000 of 2000 ms gives 0.5.
    // Reaching the full duration also ends the animation.
    run->setCurrentTime(1000);
    QCOMPARE(control.getFactor(), 0.5f);
    run->setCurrentTime(2000);
    QCOMPARE(run->state(), QAbstractAnimation::Stopped);
    QCOMPARE(control.getFactor(), 1.0f);

    control.stop();
    QCOMPARE(control.getFactor(), 0.0f);
}

void TestImageAnimation::restarts()
{
    QTemporaryDir dir;
    solid(Qt::red).save(dir.filePath("a.png"));
    ImageAnimation control;
    control.resize(box);
    control.setImageName1(dir.filePath("a.png"));
    control.setPixmap2(quadrants());
    QPropertyAnimation *run = animation(&control);

    // Puts the clock well past the start, so that a restart shows as 0 and an ignored call as
    // 1500.
    auto runFor = [run] {
        run->setCurrentTime(1500);
        return run->currentTime();
    };

    runFor();
    control.setImageName1(dir.filePath("a.png"));
    QCOMPARE(run->currentTime(), 1500); // the same name: nothing
    control.setAnimationType(ImageAnimation::FadeEffect);
    QCOMPARE(run->currentTime(), 1500); // the same type: nothing

    // A real change, as the control begins with FadeEffect; both the clock and the factor return
    // to 0.
    control.setAnimationType(ImageAnimation::BlindsEffect);
    QCOMPARE(run->currentTime(), 0);
    QCOMPARE(control.getFactor(), 0.0f);

    runFor();
    control.setPixmap2(quadrants()); // a pixmap always restarts
    QCOMPARE(run->currentTime(), 0);
    // Handing over a pixmap clears the default file name the control started with.
    QVERIFY(control.getImageName2().isEmpty());
}

void TestImageAnimation::pixmapFittedFromOriginal()
{
    // Fitted small first, then fitted again at full size: the second fit comes from the
    // picture as given, not from the small copy.
    const QPixmap original = quadrants();
    ImageAnimation control;
    control.resize(20, 10);
    control.setPixmap1(original);
    control.setPixmap2(solid(Qt::red));
    QCOMPARE(control.getPixmap1().size(), QSize(20, 10));

    control.resize(box);
    control.start();
    QCOMPARE(control.getPixmap1().size(), box);
    // Both sides are brought to one format, as QImage comparison can treat equal pixels in
    // different formats as unequal.
    QCOMPARE(control.getPixmap1().toImage().convertToFormat(QImage::Format_RGB32),
             original.toImage().convertToFormat(QImage::Format_RGB32));
}

void TestImageAnimation::namedPicturesLoadAndFit()
{
    QTemporaryDir dir;
    quadrants(QSize(400, 400)).save(dir.filePath("wide.png"));
    solid(Qt::red, QSize(50, 100)).save(dir.filePath("tall.png"));

    ImageAnimation control;
    control.resize(box);
    control.setImageName1(dir.filePath("tall.png"));
    control.setImageName2(dir.filePath("wide.png"));
    QCOMPARE(animation(&control)->state(), QAbstractAnimation::Running);
    QCOMPARE(control.getPixmap1().size(), QSize(50, 100));
    // The tighter side decides the scale: 400 x 400 into 200 x 100 gives 100 / 400, so 100 x 100.
    // The other picture already fills the height at 50 x 100 and keeps its size.
    QCOMPARE(control.getPixmap2().size(), QSize(100, 100));

    // Fitted pictures are centred: the tall one stands in the middle.
    animation(&control)->stop();
    control.setFactor(0);
    const QImage shot = ZebTest::render(&control, box);
    // Centred, the 50 wide picture covers columns 75 to 124, so column 70 lies just outside it.
    // That column is within the second picture's 50 to 149, so its transparency also shows that
    // nothing of the second picture is drawn at factor 0.
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 100, 50), QColor(Qt::red), 0);
    QCOMPARE(ZebTest::pixel(shot, 70, 50), QColor(Qt::transparent));

    // A name that does not load leaves nothing to draw.
    control.setImageName2(dir.filePath("missing.png"));
    QVERIFY(control.getPixmap2().isNull());
    QCOMPARE(ZebTest::pixel(ZebTest::render(&control, box), 100, 50), QColor(Qt::transparent));
}

void TestImageAnimation::factorHeldToRange_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("stored");
    QTest::newRow("inside") << 0.25f << 0.25f;
    QTest::newRow("above one") << 7.0f << 1.0f;
    QTest::newRow("below zero") << -3.0f << 0.0f;
    // A finite value, however large, is clamped to 1, whereas infinity is refused and leaves the
    // earlier factor in place.
    QTest::newRow("largest float") << std::numeric_limits<float>::max() << 1.0f;
    QTest::newRow("not a number refused") << std::numeric_limits<float>::quiet_NaN() << 0.5f;
    QTest::newRow("infinity refused") << std::numeric_limits<float>::infinity() << 0.5f;
}

void TestImageAnimation::factorHeldToRange()
{
    QFETCH(float, value);
    QFETCH(float, stored);
    ImageAnimation control;
    // Starting from 0.5 tells a refused value, which leaves 0.5, from one clamped to 0 or 1.
    control.setFactor(0.5f);
    control.setFactor(value);
    QCOMPARE(control.getFactor(), stored);
}

ZEB_TEST(TestImageAnimation)
#include "tst_imageanimation.moc"
