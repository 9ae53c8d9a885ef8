/*
 * Checks three picture-based indicator widgets by comparing what they paint with a picture
 * composed independently by the test. The data slots supply resource paths, sizes and expected
 * states. The tests set up a widget, render it off screen and hand the result to showsFitted,
 * which builds its reference with fitted, or compare it with fittedAt when the device pixel ratio
 * is 2. The helpers repeat the integer rounding of the expected placement, so a shift of one pixel
 * in either place shows up as a difference. Each test builds its own widgets, so no state passes
 * from one to the next.
 */
#include "imagepilot.h"
#include "imagepower.h"
#include "imageswitch.h"
#include "zebtest.h"

#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// What an aspect-fit, centred picture looks like in a widget of `size`: the picture scaled
// to fit, its top-left at the rectangle's centre less half the scaled size.
QImage fitted(const QImage &picture, const QSize &size)
{
    QImage expected(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; without this fill the bands around the picture
    // would compare as garbage.
    expected.fill(Qt::transparent);
    const QImage scaled = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // QRect::center rounds down, and both subtractions use integer halves. For a 400 x 360 picture
    // at its own size the centre is (199, 179), so the picture lands at (-1, -1) and the last
    // column and row stay empty.
    const QPoint centre = QRect(QPoint(0, 0), size).center();
    QPainter painter(&expected);
    painter.drawImage(centre.x() - scaled.width() / 2, centre.y() - scaled.height() / 2, scaled);
    return expected;
}

// Pixel for pixel, allowing for the rounding of translucent edges between image formats
// (compared premultiplied, so that a nearly transparent pixel's colour does not count).
bool showsFitted(QWidget *widget, const QString &path, const QSize &size)
{
    const QImage picture(path);
    // A picture that fails to load must count as a failure here: the reference would be blank, and
    // a widget that also failed to load it would match.
    if (picture.isNull()) {
        return false;
    }
    const QImage actual = ZebTest::render(widget, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage expected = fitted(picture, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            if (qAbs(qRed(a) - qRed(e)) > 3 || qAbs(qGreen(a) - qGreen(e)) > 3 || qAbs(qBlue(a) - qBlue(e)) > 3
                || qAbs(qAlpha(a) - qAlpha(e)) > 3) {
                return false;
            }
        }
    }
    return true;
}

// Columns (or rows) at each end that hold no pixel at all.
int emptyColumnsLeft(const QImage &image)
{
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // One pixel with any alpha at all ends the search, so faint antialiased edges count as
            // painted.
            if (qAlpha(image.pixel(x, y)) != 0) {
                return x;
            }
        }
    }
    // The full width is returned only for an image that is transparent throughout, which lets
    // callers test for "nothing drawn".
    return image.width();
}

// `picture` fitted into a widget of `size` as it shows at `ratio`: placed in widget pixels as
// at ratio 1, and scaled straight from the picture to the device pixels it covers.
QImage fittedAt(const QImage &picture, const QSize &size, qreal ratio)
{
    QImage expected(size * ratio, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    // The fit is computed in widget pixels and then multiplied, because rounding at the device
    // size can differ. An 87 x 28 picture in 43 x 14 fits as 43 x 14, hence 86 x 28 device pixels;
    // fitting it straight into 86 x 28 would give 86 x 27.
    const QSize fitted = picture.size().scaled(size, Qt::KeepAspectRatio);
    // The aspect ratio is already settled by the fit above; keeping it again here could shave off
    // a pixel row.
    const QImage scaled = picture.scaled(fitted * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPoint centre = QRect(QPoint(0, 0), size).center();
    QPainter painter(&expected);
    // The offset is rounded in widget pixels before it is scaled. For 200 x 180 at ratio 2 it is
    // (-1, -1), so the picture starts at device pixel (-2, -2).
    painter.drawImage(QPointF(centre.x() - fitted.width() / 2, centre.y() - fitted.height() / 2) * ratio, scaled);
    return expected;
}

} // namespace

class TestImageIndicators : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void embeddedPictures_data();
    void embeddedPictures();
    void pilotDefaultsAndColours();
    void pilotDrawnAspectFitAndCentred_data();
    void pilotDrawnAspectFitAndCentred();
    void pilotCustomPicture();
    void powerLevels_data();
    void powerLevels();
    void powerImageAndImageValue();
    void switchToggles();
    void switchStyles_data();
    void switchStyles();
    void sharpAtRatio2_data();
    void sharpAtRatio2();
};

void TestImageIndicators::embeddedPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    // The colour serves as both the row name and the middle of the file name, so a failing row
    // names its picture.
    for (const char *colour : {"blue", "gray", "green", "red", "yellow"}) {
        QTest::newRow(colour) << QStringLiteral(":/image/pilot_%1.png").arg(QLatin1String(colour)) << QSize(400, 360);
    }
    for (int level = 0; level <= 5; ++level) {
        QTest::newRow(qPrintable(QStringLiteral("power %1").arg(level)))
            << QStringLiteral(":/image/power_%1.png").arg(level) << QSize(245, 140);
    }
    for (const char *state : {"off", "on"}) {
        for (int style = 1; style <= 3; ++style) {
            const QString name = QStringLiteral("btncheck%1%2").arg(QLatin1String(state)).arg(style);
            // The row name doubles as the file name, for example btncheckoff1. The third style has
            // larger pictures than the other two, in both states.
            QTest::newRow(qPrintable(name)) << QStringLiteral(":/image/%1.png").arg(name)
                                            << (style == 3 ? QSize(96, 38) : QSize(87, 28));
        }
    }
}

void TestImageIndicators::embeddedPictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage picture(path);
    // A path that does not load gives a null image of size 0 x 0, so this one comparison checks
    // both that the picture exists and that it has the right size.
    QCOMPARE(picture.size(), size);
}

void TestImageIndicators::pilotDefaultsAndColours()
{
    ImagePilot pilot;
    QCOMPARE(pilot.getPilotStyle(), ImagePilot::PilotStyle_Blue);
    QCOMPARE(pilot.getImgFile(), QStringLiteral(":/image/pilot_blue.png"));
    QCOMPARE(pilot.sizeHint(), QSize(200, 180));
    QCOMPARE(pilot.minimumSizeHint(), QSize(40, 36));
    QVERIFY(showsFitted(&pilot, pilot.getImgFile(), QSize(200, 180)));

    // The position in this array must match the numeric value of the style, since the loop casts
    // the index to the enum.
    const char *const colours[] = {"blue", "gray", "green", "red", "yellow"};
    // Counting down makes each step a real change of picture; starting at 0 would first ask for
    // the blue one that a fresh pilot already shows.
    for (int style = 4; style >= 0; --style) {
        pilot.setPilotStyle(ImagePilot::PilotStyle(style));
        const QString expected = QStringLiteral(":/image/pilot_%1.png").arg(QLatin1String(colours[style]));
        QCOMPARE(pilot.getImgFile(), expected);
        QVERIFY(showsFitted(&pilot, expected, QSize(120, 100)));
    }
    // A value that names no colour is ignored: style and picture stay.
    pilot.setPilotStyle(ImagePilot::PilotStyle_Red);
    // The values lie just past the last style, further beyond it and below the first. Red is
    // neither end of the range, so clamping to an end would be noticed.
    for (int notAColour : {5, 7, -1}) {
        pilot.setPilotStyle(ImagePilot::PilotStyle(notAColour));
        QCOMPARE(pilot.getPilotStyle(), ImagePilot::PilotStyle_Red);
        QCOMPARE(pilot.getImgFile(), QStringLiteral(":/image/pilot_red.png"));
    }
}

void TestImageIndicators::pilotDrawnAspectFitAndCentred_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("natural") << QSize(400, 360);
    // The 400 x 360 picture becomes 111 x 100 here, limited by the height. The tall row gives 90 x
    // 81, limited by the width, and the odd one 67 x 61.
    QTest::newRow("wide") << QSize(300, 100);
    QTest::newRow("tall") << QSize(90, 250);
    QTest::newRow("odd") << QSize(77, 61);
}

void TestImageIndicators::pilotDrawnAspectFitAndCentred()
{
    QFETCH(QSize, size);
    ImagePilot pilot;
    QVERIFY(showsFitted(&pilot, QStringLiteral(":/image/pilot_blue.png"), size));

    // Never stretched: in a wide widget the 10:9 lamp leaves equal empty bands left and right.
    if (size == QSize(300, 100)) {
        const QImage image = ZebTest::render(&pilot, size);
        const int left = emptyColumnsLeft(image);
        const int right = emptyColumnsLeft(image.mirrored(true, false));
        // The lamp is 111 px wide and starts at 149 - 55 = 94, which leaves 95 px on the right.
        // The tolerance of 2 covers that uneven split; the left band may be wider where the
        // picture's own edge is transparent.
        QVERIFY2(left >= 94 && qAbs(left - right) <= 2, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    }
}

void TestImageIndicators::pilotCustomPicture()
{
    // The directory and the picture in it are deleted when this object goes out of scope, so it
    // must outlive each use of the path.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lamp.png"));
    QImage custom(40, 20, QImage::Format_ARGB32);
    custom.fill(QColor(10, 200, 30));
    QVERIFY(custom.save(path));

    ImagePilot pilot;
    pilot.setImage(path);
    QCOMPARE(pilot.getImgFile(), path);
    QVERIFY(showsFitted(&pilot, path, QSize(100, 100)));
    // A 2:1 picture in a square: empty bands above and below.
    const QImage image = ZebTest::render(&pilot, 100, 100);
    // The picture is enlarged to 100 x 50 and starts at row 49 - 25 = 24. Row 10 is therefore in
    // the upper band and row 50 inside the picture, whose flat opaque colour survives scaling
    // exactly.
    QCOMPARE(ZebTest::pixel(image, 50, 10).alpha(), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 50, 50), QColor(10, 200, 30), 0);

    // A missing picture draws nothing.
    pilot.setImage(dir.filePath(QStringLiteral("missing.png")));
    const QImage empty = ZebTest::render(&pilot, 100, 100);
    QCOMPARE(emptyColumnsLeft(empty), 100);

    // A colour change replaces the path again.
    pilot.setPilotStyle(ImagePilot::PilotStyle_Red);
    QCOMPARE(pilot.getImgFile(), QStringLiteral(":/image/pilot_red.png"));
}

void TestImageIndicators::powerLevels_data()
{
    // The values are set one after another on a single widget, and only the final level is
    // checked. An empty list leaves the widget as constructed.
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("expected");

    QTest::newRow("fresh shows four") << QList<int>{} << 4;
    QTest::newRow("zero") << QList<int>{0} << 0;
    QTest::newRow("five") << QList<int>{5} << 5;
    // A valid level other than the initial four comes first, so a refused value that reset the
    // widget to its default would fail too.
    QTest::newRow("six ignored") << QList<int>{2, 6} << 2;
    QTest::newRow("negative ignored") << QList<int>{1, -1} << 1;
    QTest::newRow("walk") << QList<int>{0, 1, 2, 3} << 3;
}

void TestImageIndicators::powerLevels()
{
    QFETCH(QList<int>, values);
    QFETCH(int, expected);

    ImagePower power;
    for (int v : values) {
        power.setValue(v);
    }
    QCOMPARE(power.getValue(), expected);
    const QString path = QStringLiteral(":/image/power_%1.png").arg(expected);
    // QImage equality also requires the same pixel format, so the reference is converted to
    // whatever format the widget holds.
    QCOMPARE(power.getImage(), QImage(path).convertToFormat(power.getImage().format()));
    QVERIFY(showsFitted(&power, path, QSize(245, 140)));
    // In a square the picture shrinks to 100 x 57, which checks the centring as well as the choice
    // of picture.
    QVERIFY(showsFitted(&power, path, QSize(100, 100)));
}

void TestImageIndicators::powerImageAndImageValue()
{
    ImagePower power;
    QCOMPARE(power.getImageValue(), 0);
    QCOMPARE(power.sizeHint(), QSize(245, 140));
    QCOMPARE(power.minimumSizeHint(), QSize(24, 14));
    power.setImageValue(3);
    QCOMPARE(power.getImageValue(), 3);
    QCOMPARE(power.getValue(), 4); // stored only

    QImage custom(20, 20, QImage::Format_ARGB32);
    custom.fill(Qt::red);
    power.setImage(custom);
    QCOMPARE(power.getImage(), custom);
    const QImage image = ZebTest::render(&power, 50, 50);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 25, 25), QColor(Qt::red), 0);
    // Until the next level change.
    power.setValue(2);
    QVERIFY(showsFitted(&power, QStringLiteral(":/image/power_2.png"), QSize(50, 50)));
}

void TestImageIndicators::switchToggles()
{
    ImageSwitch button;
    QCOMPARE(button.getChecked(), false);
    QCOMPARE(button.getButtonStyle(), ImageSwitch::ButtonStyle_2);
    QCOMPARE(button.sizeHint(), QSize(87, 28));
    QCOMPARE(button.minimumSizeHint(), QSize(87, 28));
    QVERIFY(showsFitted(&button, QStringLiteral(":/image/btncheckoff2.png"), QSize(87, 28)));

    // The switch toggles on the press itself, with no release sent, and the right button works
    // like the left.
    QTest::mousePress(&button, Qt::RightButton);
    QCOMPARE(button.getChecked(), true);
    QVERIFY(showsFitted(&button, QStringLiteral(":/image/btncheckon2.png"), QSize(87, 28)));
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(button.getChecked(), false);
    QVERIFY(showsFitted(&button, QStringLiteral(":/image/btncheckoff2.png"), QSize(87, 28)));

    button.setChecked(true);
    // At twice the natural width the picture must stay 87 px wide and start at 86 - 43 = 43, not
    // stretch to fill.
    QVERIFY(showsFitted(&button, QStringLiteral(":/image/btncheckon2.png"), QSize(174, 28)));
    // Setting the state it already has must leave it on; a setter that toggled would turn it off.
    button.setChecked(true);
    QCOMPARE(button.getChecked(), true);
}

void TestImageIndicators::switchStyles_data()
{
    QTest::addColumn<int>("style");
    // The size expected after the style is set: an accepted style resizes the switch to its
    // picture, while a refused one leaves the 200 x 200 given by the test.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("stored");

    QTest::newRow("style 1") << int(ImageSwitch::ButtonStyle_1) << QSize(87, 28) << 1 << int(ImageSwitch::ButtonStyle_1);
    QTest::newRow("style 3") << int(ImageSwitch::ButtonStyle_3) << QSize(96, 38) << 3 << int(ImageSwitch::ButtonStyle_3);
    // No style: the switch keeps its look and its size.
    QTest::newRow("past the last style") << 3 << QSize(200, 200) << 2 << int(ImageSwitch::ButtonStyle_2);
    QTest::newRow("-1") << -1 << QSize(200, 200) << 2 << int(ImageSwitch::ButtonStyle_2);
}

void TestImageIndicators::switchStyles()
{
    QFETCH(int, style);
    QFETCH(QSize, size);
    QFETCH(int, number);
    QFETCH(int, stored);

    ImageSwitch button;
    // This size matches no picture, so a resize by the style setter is visible, as is its absence.
    button.resize(200, 200);
    button.setChecked(true);
    button.setButtonStyle(ImageSwitch::ButtonStyle(style));
    QCOMPARE(int(button.getButtonStyle()), stored);
    QCOMPARE(button.size(), size);
    QCOMPARE(button.getChecked(), true);
    // The hint does not follow the style: it stays 87 x 28 even when the third style has made the
    // widget 96 x 38.
    QCOMPARE(button.sizeHint(), QSize(87, 28));
    QVERIFY(showsFitted(&button, QStringLiteral(":/image/btncheckon%1.png").arg(number), size));
    QTest::mousePress(&button, Qt::LeftButton);
    QVERIFY(showsFitted(&button, QStringLiteral(":/image/btncheckoff%1.png").arg(number), size));
}

void TestImageIndicators::sharpAtRatio2_data()
{
    // Each row carries a function that creates its widget, so one test body serves all three
    // classes.
    QTest::addColumn<ZebTest::WidgetFactory>("create");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    // Sizes at which the picture has the pixels of ratio 2, and more.
    QTest::newRow("pilot, its own pixels") << &ZebTest::create<ImagePilot> << ":/image/pilot_blue.png"
                                           << QSize(200, 180);
    // The lamp fits as 111 x 100 widget pixels and must be scaled from the 400 x 360 original to
    // 222 x 200 device pixels.
    QTest::newRow("pilot, fewer") << &ZebTest::create<ImagePilot> << ":/image/pilot_blue.png" << QSize(150, 100);
    QTest::newRow("power") << &ZebTest::create<ImagePower> << ":/image/power_4.png" << QSize(120, 70);
    QTest::newRow("switch") << &ZebTest::create<ImageSwitch> << ":/image/btncheckoff2.png" << QSize(43, 14);
}

void TestImageIndicators::sharpAtRatio2()
{
    QFETCH(ZebTest::WidgetFactory, create);
    QFETCH(QString, path);
    QFETCH(QSize, size);

    // The factory hands over a widget without a parent, so the test owns it and deletes it on
    // every exit, including a failed check.
    const std::unique_ptr<QWidget> indicator(create());
    const QImage actual = ZebTest::renderAt(indicator.get(), size, 2);
    const QImage expected = fittedAt(QImage(path), size, 2);
    // The sizes must agree before pixels are compared; this also confirms that the rendering has
    // twice the widget's width and height.
    QCOMPARE(actual.size(), expected.size());
    QVERIFY2(ZebTest::largestDifference(actual, expected) <= 3,
             qPrintable(QStringLiteral("differs by %1").arg(ZebTest::largestDifference(actual, expected))));
}

ZEB_TEST(TestImageIndicators)
#include "tst_imageindicators.moc"
