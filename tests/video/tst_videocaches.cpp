/*
 * Checks that a VideoWidget which has already painted shows a later change just as a widget whose
 * kept drawing was freed before its last paint. Each data row carries two functions, one that sets
 * a widget up and one that changes it, and changeAfterPaint runs both on two widgets and compares
 * the images. Focus and the OSD clock need an active window and a clock the test can move, so they
 * are tested apart, as is the font family of the OSD.
 */
#include "fixedsource.h"
#include "videowidget.h"
#include "zebtest.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// The video display keeps what it painted: a setting (shown at the next repaint, without
// asking for one), a new picture, the focus or a new second of an OSD clock after a paint must
// show exactly as on a display that made the same change with nothing kept.
namespace {

using VideoChange = std::function<void(VideoWidget *)>;

QImage videoFrame(const QColor &color)
{
    QImage frame(64, 48, QImage::Format_RGB32);
    frame.fill(color);
    return frame;
}

void showFrame(VideoWidget *video, const QImage &frame)
{
    // The slot is called by name. invokeMethod returns false when no method of that name takes a
    // QImage, and the check then fails the test.
    QVERIFY(QMetaObject::invokeMethod(video, "updateImage", Q_ARG(QImage, frame)));
}

VideoChange videoSetting(const char *property, const QVariant &value)
{
    // setProperty returns false for a name the class does not declare, so a misspelt row fails
    // here. The lambda copies the pointer, not the characters, so the name must outlive the row,
    // as a string literal does.
    return [=](VideoWidget *video) { QVERIFY(video->setProperty(property, value)); };
}

} // namespace

Q_DECLARE_METATYPE(VideoChange)

class TestVideoCaches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changeAfterPaint_data();
    void changeAfterPaint();
    void focusAfterPaint();
    void osdFontTakesTheWidgetFontFamily();
};

void TestVideoCaches::changeAfterPaint_data()
{
    QTest::addColumn<VideoChange>("before");
    QTest::addColumn<VideoChange>("change");

    const QColor color(200, 30, 120);
    const VideoChange none = [](VideoWidget *) {};
    const VideoChange picture = [](VideoWidget *video) {
        showFrame(video, videoFrame(QColor(20, 60, 200)));
        video->setOSD1Visible(true);
        video->setOSD1Format(VideoWidget::OSDFormat_Text);
        video->setOSD2Visible(true);
    };
    QImage badge(12, 10, QImage::Format_ARGB32);
    badge.fill(Qt::green);

    // Rows starting from none change a widget without a picture; the OSD rows start from picture,
    // which has both OSDs on. Each value must alter the image, since changeAfterPaint rejects a
    // row whose two paints are equal.
    const QList<std::tuple<const char *, VideoChange, QVariant>> settings{
        {"borderWidth", none, 9},
        {"borderColor", none, color},
        {"bgText", none, QStringLiteral("No signal")},
        {"bgImage", none, badge},
        {"fillImage", picture, false},
        {"osd1Visible", picture, false},
        {"osd1FontSize", picture, 20},
        {"osd1Text", picture, QStringLiteral("Gate")},
        {"osd1Color", picture, color},
        {"osd1Position", picture, 3},
        {"osd2Visible", picture, false},
        {"osd2FontSize", picture, 20},
        {"osd2Text", picture, QStringLiteral("Yard")},
        {"osd2Color", picture, color},
        {"osd2Format", picture, 4},
        {"osd2Position", picture, 2},
    };
    for (const auto &setting : settings) {
        QTest::newRow(std::get<0>(setting))
            << std::get<1>(setting) << videoSetting(std::get<0>(setting), std::get<2>(setting));
    }
    QTest::newRow("osd1Image") << picture << VideoChange([badge](VideoWidget *video) {
        video->setOSD1Format(VideoWidget::OSDFormat_Image);
        video->setOSD1Image(badge);
    });
    QTest::newRow("osd2Image") << picture << VideoChange([badge](VideoWidget *video) {
        video->setOSD2Format(VideoWidget::OSDFormat_Image);
        video->setOSD2Image(badge);
    });
    QTest::newRow("first picture") << none << VideoChange([](VideoWidget *video) {
        showFrame(video, videoFrame(QColor(20, 60, 200)));
    });
    QTest::newRow("next picture") << picture << VideoChange([](VideoWidget *video) {
        showFrame(video, videoFrame(QColor(200, 160, 20)));
    });
    QTest::newRow("clear") << picture << VideoChange([](VideoWidget *video) { video->clear(); });
    QTest::newRow("size") << picture << VideoChange([](VideoWidget *video) { video->resize(260, 300); });
}

void TestVideoCaches::changeAfterPaint()
{
    QFETCH(VideoChange, before);
    QFETCH(VideoChange, change);

    VideoWidget painted;
    painted.resize(300, 200);
    before(&painted);
    const QImage first = ZebTest::render(&painted, painted.size());
    change(&painted);
    const QImage after = ZebTest::render(&painted, painted.size());
    // Without this, a row whose change cannot be seen would pass, as both widgets would still look
    // alike at the end.
    QVERIFY(after != first);

    VideoWidget forgetting;
    forgetting.resize(300, 200);
    before(&forgetting);
    ZebTest::render(&forgetting, forgetting.size());
    change(&forgetting);
    // The one step the first widget did not take. Everything else matches, the earlier paint
    // included, so a difference can come only from what was kept.
    ZebTest::freeKept(&forgetting);
    QCOMPARE(ZebTest::largestDifference(after, ZebTest::render(&forgetting, forgetting.size())), 0);
}

void TestVideoCaches::focusAfterPaint()
{
    // The border turns to the focus colour, and a clock shown on the picture moves on with
    // the seconds, over a picture painted before either.
    FixedSource machine;
    QWidget window;
    auto *video = new VideoWidget(&window);
    window.resize(300, 200);
    video->resize(300, 200);
    showFrame(video, videoFrame(QColor(20, 60, 200)));
    video->setOSD1Visible(true);
    video->setOSD1Format(VideoWidget::OSDFormat_Time);
    window.show();
    const QImage unfocused = video->grab().toImage();

    QApplication::setActiveWindow(&window);
    video->setFocus();
    QTRY_VERIFY(video->hasFocus());
    const QImage focused = video->grab().toImage();
    ZEB_COMPARE_COLOR(ZebTest::pixel(focused, 1, 100), QColor(0x22, 0xA3, 0xA9), 2);
    // Leaves out the outer five pixels on each side: 300 - 10 = 290 and 200 - 10 = 190. Focus must
    // change neither the picture nor the clock text on it.
    QCOMPARE(focused.copy(5, 5, 290, 190), unfocused.copy(5, 5, 290, 190));

    machine.clock = machine.clock.addSecs(1);
    const QImage later = video->grab().toImage();
    // The expected image is the same widget showing the time as plain text. 08:15:03 after one
    // added second means the clock stood at 08:15:02.
    video->setOSD1Format(VideoWidget::OSDFormat_Text);
    video->setOSD1Text(QStringLiteral("08:15:03"));
    QCOMPARE(ZebTest::largestDifference(later, video->grab().toImage()), 0);
    // If the OSD were not drawn at all, the comparison above would still hold; this one would not.
    QVERIFY(later != focused);
}

void TestVideoCaches::osdFontTakesTheWidgetFontFamily()
{
    // The OSD font sets only a pixel size: the family is the widget's, as a painter on the
    // widget itself gives it, although the picture is painted on an image.
    auto osd = [](const QString &family) {
        VideoWidget video;
        video.setFont(QFont(family, 10));
        showFrame(&video, videoFrame(QColor(20, 60, 200)));
        video.setOSD2Visible(true);
        video.setOSD2Text(QStringLiteral("Channel 7"));
        video.setOSD2FontSize(24);
        return ZebTest::render(&video, 300, 200);
    };
    // Everything but the family is equal in the two renders. Both families must resolve to
    // different faces on the machine, or the images match and the test fails.
    QVERIFY(osd(QStringLiteral("Liberation Sans")) != osd(QStringLiteral("Liberation Serif")));
}

ZEB_TEST(TestVideoCaches)
#include "tst_videocaches.moc"
