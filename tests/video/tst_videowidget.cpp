/*
 * Drives one display widget through its setters, slots called by name and hand-made Qt events,
 * then judges it by rendered pixels, getters, emitted signals and whether its stall timer runs.
 * Loading is synchronous, so a picture or a running timer is checked straight after an open, while
 * closing and restarting finish in the event loop and are waited for. Tests about time replace the
 * clock and call the check slot themselves instead of waiting for the timer. Each test builds its
 * own widget and temporary directory, so none depends on what another left behind. Dropping a tree
 * item stands in a second class, because it needs a drag that is really running.
 */
#include "fixedsource.h"
#include "largestallocation.h"
#include "picturebytes.h"
#include "pipewatch.h"
#include "videowidget.h"
#include "zebtest.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFontDatabase>
#include <QMimeData>
#include <QPainterPath>
#include <QPushButton>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <memory>
#include <QtTest>

namespace {

// The two colours lie far apart in red (20 against 255) and in blue (200 against 0), well beyond
// the default tolerance of 60 in pixelsOf(), so text or a mark can be found on top of the picture.
const QColor Picture(20, 60, 200);
const QColor Osd(255, 0, 0);

// A picture file of one colour in `dir`.
QString savePicture(const QTemporaryDir &dir, const QString &name, const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = dir.filePath(name);
    // The file format follows from the suffix of `name`, so the name needs one that Qt can write.
    // A failure ends the whole run, because QVERIFY cannot be used in a function that returns a
    // value.
    if (!image.save(path)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// Opens a 64 x 48 picture of one colour saved in `dir`.
void openPicture(VideoWidget &video, const QTemporaryDir &dir)
{
    // Nothing waits here: open() has loaded the picture by the time it returns, so callers may
    // render at once.
    video.setUrl(savePicture(dir, QStringLiteral("frame.png"), QSize(64, 48), Picture));
    video.open();
}

// The bounding box of the pixels near `color`.
QRect pixelsOf(const QImage &image, const QColor &color, int tolerance = 60)
{
    // A null rectangle united with another gives the other one, so the first match sets the box
    // and no match leaves it empty. A single matching pixel far from the rest widens the box up to
    // it.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (ZebTest::near(ZebTest::pixel(image, x, y), color, tolerance)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The widget's timer for the stall check, recognised only by its interval of 10 s. If that
// interval changes in the widget, the tests that call this end in qFatal() instead of failing one
// check.
QTimer *stallTimer(VideoWidget &video)
{
    for (QTimer *timer : video.findChildren<QTimer *>()) {
        if (timer->interval() == 10000) {
            return timer;
        }
    }
    qFatal("no stall-check timer");
    return nullptr;
}

// Sends a drag of `mime` into the display and drops it; returns whether the enter was
// accepted, with its action.
bool dragAndDrop(VideoWidget &video, QMimeData *mime, Qt::DropAction *enterAction)
{
    const QPoint at(100, 100);
    // Both copy and link are offered, so the action found after the enter is the widget's own
    // choice. `mime` stays with the caller and must outlive both events.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::LinkAction, mime, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() runs the handler before it returns, so the answer can be read from the event
    // right away, without a drag by the window system.
    QApplication::sendEvent(&video, &enter);
    *enterAction = enter.dropAction();
    // As in a real drag, a refused enter is followed by no drop. The action has been written by
    // then, so the caller sees it in both cases.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(at, Qt::CopyAction | Qt::LinkAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&video, &drop);
    return true;
}

} // namespace

// Qt Test runs the private slots one by one; a slot whose name ends in _data supplies the rows for
// the slot of the same name without that ending, which then runs once per row.
class TestVideoWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iconFontHasTheFiveGlyphs();
    void defaults();
    void newDisplayDrawsBorderAndText();
    void focusColoursTheBorder();
    void openLoadsThePictureByUrl();
    void failedOpenStartsTheStallCheck_data();
    void failedOpenStartsTheStallCheck();
    void pipeIsNotOpened_data();
    void pipeIsNotOpened();
    void hugePictureIsRefused();
    void fitKeepsTheAspectRatio();
    void osdPlacedByPosition_data();
    void osdPlacedByPosition();
    void osdShowsTheClock_data();
    void osdShowsTheClock();
    void osdOnlyOverAPicture();
    void drawImageOffPaintsNothing();
    void stallCheckMeasuresFromTheLastPicture();
    void zeroTimeoutRestartsEveryTick();
    void restartClearsAndReopens();
    void closeClearsUnlessOpenedAgain_data();
    void closeClearsUnlessOpenedAgain();
    void dropOfFileUrls_data();
    void dropOfFileUrls();
    void foreignDragIgnored();
    void flowBarFollowsTheMouse();
    void flowBarLayout();
    void flowButtonsEmitTheirNames_data();
    void flowButtonsEmitTheirNames();
    void flowBarAlwaysAtAlpha150();
    void savePathCreatesOneLevel();
};

void TestVideoWidget::iconFontHasTheFiveGlyphs()
{
    VideoWidget video; // loads the font
    QVERIFY(QFontDatabase().families().contains(QStringLiteral("iconfont")));
    QFont font(QStringLiteral("iconfont"));
    font.setPixelSize(17);
    // The font itself, not a fallback, has the glyphs.
    const QRawFont raw = QRawFont::fromFont(font);
    // Asking for a family that is missing makes Qt pick another font without an error, so the name
    // of the font really resolved is compared first.
    QCOMPARE(raw.familyName(), QStringLiteral("iconfont"));
    for (const ushort glyph : {0xE68D, 0xE672, 0xE674, 0xEA36, 0xE74C}) {
        QVERIFY2(raw.supportsCharacter(QChar(glyph)), qPrintable(QString::number(glyph, 16)));
        // A drawn glyph, not an empty box.
        const QVector<quint32> index = raw.glyphIndexesForString(QString(QChar(glyph)));
        // A glyph without an outline has a width of 0; at 17 pixels a drawn one must be wider than
        // 8. value(0) gives index 0 for an empty list, where at(0) would go out of range.
        QVERIFY(raw.pathForGlyph(index.value(0)).boundingRect().width() > 8);
    }
    // Nothing else: the font maps only its five glyphs.
    QVERIFY(!raw.supportsCharacter(QChar(0xF03D)));
    QVERIFY(!raw.supportsCharacter(QLatin1Char('A')));
}

void TestVideoWidget::defaults()
{
    VideoWidget video;
    QCOMPARE(video.getCopyImage(), false);
    QCOMPARE(video.getCheckLive(), true);
    QCOMPARE(video.getDrawImage(), true);
    QCOMPARE(video.getFillImage(), true);
    QCOMPARE(video.getFlowEnable(), false);
    QCOMPARE(video.getFlowBgColor(), QColor(0, 0, 0));
    QCOMPARE(video.getFlowPressColor(), QColor(0x5E, 0xC7, 0xD9));
    QCOMPARE(video.getTimeout(), 20);
    QCOMPARE(video.getBorderWidth(), 5);
    QCOMPARE(video.getBorderColor(), QColor(0, 0, 0));
    QCOMPARE(video.getFocusColor(), QColor(0x22, 0xA3, 0xA9));
    QCOMPARE(video.getBgText(), QStringLiteral("实时视频"));
    QVERIFY(video.getBgImage().isNull());
    QCOMPARE(video.getOSD1Visible(), false);
    QCOMPARE(video.getOSD1FontSize(), 12);
    QCOMPARE(video.getOSD1Text(), QStringLiteral("时间"));
    QCOMPARE(video.getOSD1Color(), QColor(255, 0, 0));
    QVERIFY(video.getOSD1Image().isNull());
    QCOMPARE(video.getOSD1Format(), VideoWidget::OSDFormat_DateTime);
    QCOMPARE(video.getOSD1Position(), VideoWidget::OSDPosition_Right_Top);
    QCOMPARE(video.getOSD2Visible(), false);
    QCOMPARE(video.getOSD2FontSize(), 12);
    QCOMPARE(video.getOSD2Text(), QStringLiteral("通道名称"));
    QCOMPARE(video.getOSD2Color(), QColor(255, 0, 0));
    QVERIFY(video.getOSD2Image().isNull());
    QCOMPARE(video.getOSD2Format(), VideoWidget::OSDFormat_Text);
    QCOMPARE(video.getOSD2Position(), VideoWidget::OSDPosition_Left_Bottom);

    QCOMPARE(video.sizeHint(), QSize(500, 350));
    QCOMPARE(video.minimumSizeHint(), QSize(50, 35));
    QCOMPARE(video.focusPolicy(), Qt::StrongFocus);
    QVERIFY(video.acceptDrops());
    QVERIFY(video.getImage().isNull());
    QCOMPARE(video.getUrl(), QString());
    // Constructing the widget starts no check: the timer waits for an open() that fails.
    QVERIFY(!stallTimer(video)->isActive());

    QWidget *bar = video.findChild<QWidget *>(QStringLiteral("flowPanel"));
    QVERIFY(bar);
    // isHidden() rather than isVisible(): the display itself is not shown here, so isVisible()
    // would be false even for a bar that is switched on.
    QVERIFY(bar->isHidden());
    const QList<QPushButton *> buttons = bar->findChildren<QPushButton *>();
    QStringList names;
    for (QPushButton *button : buttons) {
        names << button->objectName();
        QCOMPARE(button->font().family(), QStringLiteral("iconfont"));
        QCOMPARE(button->font().pixelSize(), 17);
        // Without a focus policy, clicking a button leaves the keyboard focus, and with it the
        // focus colour of the border, where it was.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    // findChildren() returns the buttons in the order in which they became children. Fixing that
    // order here is what lets the next checks use index 0 and 4.
    QCOMPARE(names, (QStringList{"btnFlowVideo", "btnFlowSnap", "btnFlowSound", "btnFlowAlarm", "btnFlowClose"}));
    QCOMPARE(buttons.at(0)->text(), QString(QChar(0xE68D)));
    QCOMPARE(buttons.at(4)->text(), QString(QChar(0xE74C)));
}

void TestVideoWidget::newDisplayDrawsBorderAndText()
{
    VideoWidget video;
    const QImage image = ZebTest::render(&video, 500, 350);
    // The 5-pixel pen is centred on the edges: 2 to 3 pixels of it lie inside.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 1, 175), QColor(0, 0, 0), 2);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 250, 348), QColor(0, 0, 0), 2);
    // The point is past the border and left of the centred text. Alpha 0 shows that a display
    // without a picture fills no background.
    QCOMPARE(ZebTest::pixel(image, 10, 175).alpha(), 0);

    // The text is centred in the window-text colour.
    const QRect text = pixelsOf(image.copy(5, 5, 490, 340), video.palette().color(QPalette::WindowText), 80)
                           .translated(5, 5);
    // The search ran on a copy without the outer 5 pixels, since the text colour may be as dark as
    // the black border. translated(5, 5) put the box back into coordinates of the whole image,
    // whose centre is 250, 175.
    QVERIFY(!text.isEmpty());
    QVERIFY2(qAbs(text.center().x() - 250) <= 2 && qAbs(text.center().y() - 175) <= 3,
             qPrintable(QStringLiteral("text at %1,%2").arg(text.center().x()).arg(text.center().y())));
}

void TestVideoWidget::focusColoursTheBorder()
{
    QWidget window;
    // The window owns the display and deletes it when it goes out of scope.
    auto *video = new VideoWidget(&window);
    window.resize(500, 350);
    video->resize(500, 350);
    window.show();
    // Only a widget in the active window gets the focus. Activation can take a few turns of the
    // event loop, hence the waiting check below.
    QApplication::setActiveWindow(&window);
    video->setFocus();
    QTRY_VERIFY(video->hasFocus());
    ZEB_COMPARE_COLOR(ZebTest::pixel(video->grab().toImage(), 1, 175), QColor(0x22, 0xA3, 0xA9), 2);
}

void TestVideoWidget::openLoadsThePictureByUrl()
{
    QTemporaryDir dir;
    VideoWidget video;
    video.setUrl(savePicture(dir, QStringLiteral("frame.png"), QSize(64, 48), Picture));
    // Reads the url through the meta-object as well, so the property must stay declared and not
    // merely have a getter.
    QCOMPARE(video.property("url").toString(), dir.filePath(QStringLiteral("frame.png")));
    video.open();
    QCOMPARE(video.getImage().size(), QSize(64, 48));
    QVERIFY(!stallTimer(video)->isActive());

    // Stretched over the inside of the border.
    const QImage image = ZebTest::render(&video, 500, 350);
    // The picture is 4:3 and the area inside the border 495 x 345. With its ratio kept it would be
    // only 460 wide and leave about 17 pixels free on each side, so the points near the corners
    // prove the stretching.
    for (const QPoint &p : {QPoint(4, 4), QPoint(250, 175), QPoint(495, 345)}) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(image, p.x(), p.y()), Picture, 2);
    }
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 0, 175), QColor(0, 0, 0), 2);

    // clear() takes effect at once, unlike close(), which drops the picture later.
    video.clear();
    QVERIFY(video.getImage().isNull());
}

void TestVideoWidget::failedOpenStartsTheStallCheck_data()
{
    QTest::addColumn<bool>("checkLive");
    QTest::newRow("checkLive on") << true;
    QTest::newRow("checkLive off") << false;
}

void TestVideoWidget::failedOpenStartsTheStallCheck()
{
    QFETCH(bool, checkLive);
    VideoWidget video;
    video.setCheckLive(checkLive);
    // The host lies in a range reserved for documentation, so no real stream can answer.
    video.setUrl(QStringLiteral("rtsp://192.0.2.1/stream"));
    video.open();
    QVERIFY(video.getImage().isNull());
    // With checkLive off, a failed open leaves the timer stopped, and the widget does not try
    // again by itself.
    QCOMPARE(stallTimer(video)->isActive(), checkLive);
    video.close();
    // close() stops the check immediately; only the clearing of the picture is put off.
    QVERIFY(!stallTimer(video)->isActive());
}

void TestVideoWidget::pipeIsNotOpened_data()
{
    QTest::addColumn<bool>("dropped");
    QTest::newRow("opened") << false;
    QTest::newRow("dropped") << true;
}

// A named pipe as the source would hold the display until another process opened its other
// end: it is taken as a source that does not load.
void TestVideoWidget::pipeIsNotOpened()
{
    QFETCH(bool, dropped);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("frame.png"));
    ZebTest::PipeWatch pipe(path);
    QVERIFY(pipe.isValid());

    VideoWidget video;
    QSignalSpy dragged(&video, &VideoWidget::fileDrag);
    if (dropped) {
        // The mime data lives on the stack, which is enough because the drop is handled within
        // dragAndDrop().
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        Qt::DropAction action = Qt::IgnoreAction;
        QVERIFY(dragAndDrop(video, &mime, &action));
        // The signal reports the dropped path even though the source then fails to load.
        QCOMPARE(ZebTest::arguments<QString>(dragged), QStringList{path});
    } else {
        video.setUrl(path);
        video.open();
    }
    QVERIFY2(!pipe.blocked(), "the display opened the pipe");
    QVERIFY(video.getImage().isNull());
    // A refused pipe counts as a failed open, so it is watched and tried again like a missing
    // file.
    QVERIFY(stallTimer(video)->isActive());
}

// A source of a few hundred bytes that declares 40000 x 40000 pixels is refused before
// anything is taken for its pixels: a source that does not load.
void TestVideoWidget::hugePictureIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("frame.png"));
    QVERIFY(ZebTest::writeBytes(path, ZebTest::pngDeclaring(QSize(40000, 40000))));

    VideoWidget video;
    video.setUrl(path);
    qint64 largest = 0;
    {
        // The watch covers open() alone, so that writing the file and later work in the test do
        // not count. Its result is copied out before it ends.
        ZebTest::LargestAllocation watch;
        video.open();
        largest = watch.bytes();
    }
    QVERIFY(video.getImage().isNull());
    QVERIFY(stallTimer(video)->isActive());
    // At 4 bytes a pixel the declared size would need 6.4 GB, far above the limit of 16 MB. Where
    // allocations cannot be watched, only the outcome above is checked.
    if (ZebTest::LargestAllocation::available()) {
        QVERIFY2(largest < 16 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes in one block").arg(largest)));
    }
}

void TestVideoWidget::fitKeepsTheAspectRatio()
{
    QTemporaryDir dir;
    VideoWidget video;
    video.setFillImage(false);
    video.setUrl(savePicture(dir, QStringLiteral("wide.png"), QSize(100, 50), Picture));
    video.open();
    // 495 x 345 inside the border: the picture becomes 495 x 247, centred vertically.
    const QImage image = ZebTest::render(&video, 500, 350);
    const QRect picture = pixelsOf(image, Picture, 4);
    // The width is the limit: 495 * 50 / 100 = 247.5, cut to 247. Half of each side, cut to 247
    // and 123, is taken from the centre 250, 175, which puts the top left corner at 3, 52.
    QCOMPARE(picture, QRect(250 - 247, 175 - 123, 495, 247));
}

void TestVideoWidget::osdPlacedByPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QPoint>("corner"); // the corner of the box the layer is drawn against

    // 500 x 350 with a 5-pixel border: the box is 475 x 325 at (10, 10).
    const struct {
        // The corners are outer edges, not last pixels: 10 + 475 = 485 and 10 + 325 = 335. The
        // test must therefore add 1 to right() and bottom() of what it finds.
        const char *name;
        VideoWidget::OSDPosition position;
        QPoint corner;
    } corners[] = {
        {"left top", VideoWidget::OSDPosition_Left_Top, QPoint(10, 10)},
        {"left bottom", VideoWidget::OSDPosition_Left_Bottom, QPoint(10, 335)},
        {"right top", VideoWidget::OSDPosition_Right_Top, QPoint(485, 10)},
        {"right bottom", VideoWidget::OSDPosition_Right_Bottom, QPoint(485, 335)},
    };
    // Each position gives two rows, one for text and one for a picture, as the two are held to
    // different tolerances.
    for (const auto &c : corners) {
        QTest::newRow(QByteArray(c.name).append(", text")) << int(c.position) << false << c.corner;
        QTest::newRow(QByteArray(c.name).append(", picture")) << int(c.position) << true << c.corner;
    }
}

void TestVideoWidget::osdPlacedByPosition()
{
    QFETCH(int, position);
    QFETCH(bool, picture);
    QFETCH(QPoint, corner);

    QTemporaryDir dir;
    VideoWidget video;
    openPicture(video, dir);

    QImage mark(40, 20, QImage::Format_RGB32);
    mark.fill(Osd);
    // Text and picture are both set in every row, so only the format decides which of them is
    // drawn.
    video.setOSD2Visible(true);
    video.setOSD2Color(Osd);
    video.setOSD2FontSize(20);
    video.setOSD2Text(QStringLiteral("WWWW"));
    video.setOSD2Image(mark);
    video.setOSD2Format(picture ? VideoWidget::OSDFormat_Image : VideoWidget::OSDFormat_Text);
    video.setOSD2Position(VideoWidget::OSDPosition(position));

    const QRect drawn = pixelsOf(ZebTest::render(&video, 500, 350), Osd);
    QVERIFY(!drawn.isEmpty());
    // Which edges to measure follows from the half of the 500 x 350 image in which the corner
    // lies.
    const bool right = corner.x() > 250;
    const bool bottom = corner.y() > 175;
    // QRect::right() is the last column inside, one less than the edge. A mark 40 wide against the
    // edge at 485 covers 445 to 484, so right() is 484 and adding 1 gives 485.
    const int x = right ? drawn.right() + 1 : drawn.left();
    const int y = bottom ? drawn.bottom() + 1 : drawn.top();
    const QByteArray where = QByteArray::number(drawn.x()) + ',' + QByteArray::number(drawn.y()) + ' '
                             + QByteArray::number(drawn.width()) + 'x' + QByteArray::number(drawn.height());
    if (picture) {
        // The picture lies exactly in the corner of the box.
        QCOMPARE(drawn.size(), QSize(40, 20));
        QVERIFY2(QPoint(x, y) == corner, where.constData());
    } else {
        // Glyphs keep a little bearing and descent inside the box.
        QVERIFY2(qAbs(x - corner.x()) <= 4 && qAbs(y - corner.y()) <= 8, where.constData());
    }
}

void TestVideoWidget::osdShowsTheClock_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("date") << int(VideoWidget::OSDFormat_Date) << QStringLiteral("2019-12-30");
    QTest::newRow("time") << int(VideoWidget::OSDFormat_Time) << QStringLiteral("08:15:02");
    QTest::newRow("date and time") << int(VideoWidget::OSDFormat_DateTime) << QStringLiteral("2019-12-30 08:15:02");
}

void TestVideoWidget::osdShowsTheClock()
{
    QFETCH(int, format);
    QFETCH(QString, text);

    // Holds the clock still for the whole test, so the two renders cannot fall into different
    // seconds. The texts in the rows are the moment it starts at and must change with it.
    FixedSource machine;
    QTemporaryDir dir;
    VideoWidget video;
    openPicture(video, dir);
    video.setOSD1Visible(true);
    video.setOSD1Format(VideoWidget::OSDFormat(format));
    const QImage clock = ZebTest::render(&video, 500, 350);
    // Without this, two images that both lack the layer would compare equal below.
    QVERIFY(!pixelsOf(clock, Osd).isEmpty());

    // The same as the layer's text written out.
    video.setOSD1Format(VideoWidget::OSDFormat_Text);
    video.setOSD1Text(text);
    // Colour, font size and position stay the same between the renders, so equal images mean equal
    // text.
    QCOMPARE(ZebTest::render(&video, 500, 350), clock);
}

void TestVideoWidget::osdOnlyOverAPicture()
{
    VideoWidget video;
    const QImage plain = ZebTest::render(&video, 300, 200);
    video.setOSD1Visible(true);
    video.setOSD2Visible(true);
    // Both layers are switched on, but without a picture the display must look exactly as before,
    // border and background text included.
    QCOMPARE(ZebTest::render(&video, 300, 200), plain);
}

void TestVideoWidget::drawImageOffPaintsNothing()
{
    VideoWidget video;
    video.setDrawImage(false);
    // The border is left out too: the box reaches all four sides only if transparent pixels lie on
    // each of them.
    QCOMPARE(pixelsOf(ZebTest::render(&video, 300, 200), QColor(0, 0, 0, 0), 0), QRect(0, 0, 300, 200));
}

void TestVideoWidget::stallCheckMeasuresFromTheLastPicture()
{
    FixedSource machine;
    const QDateTime start = machine.clock;
    VideoWidget video;
    video.setUrl(QStringLiteral("missing.png"));
    video.open();
    QTimer *timer = stallTimer(video);
    QVERIFY(timer->isActive());

    // A picture arrives 15 s after opening; the limit of 20 s counts from it.
    machine.clock = start.addSecs(15);
    QImage frame(8, 8, QImage::Format_RGB32);
    frame.fill(Picture);
    // The slot is called by name, and the check fails if no slot has this name and argument.
    QVERIFY(QMetaObject::invokeMethod(&video, "updateImage", Q_ARG(QImage, frame)));
    QCOMPARE(video.getLastTime(), machine.clock);

    // 34 s after opening but only 19 s after the picture, so counting from the opening would
    // already restart here.
    machine.clock = start.addSecs(34);
    ZebTest::invoke(&video, "checkVideo");
    QVERIFY(timer->isActive());
    QVERIFY(!video.getImage().isNull());

    // 20 s without a picture: the source is closed and opened again.
    machine.clock = start.addSecs(35);
    // 35 - 15 is exactly 20 s, so the limit itself already counts as a stall.
    ZebTest::invoke(&video, "checkVideo");
    // The check only closes the source in this call; opening it again is left to the event loop,
    // hence the waiting check that follows.
    QVERIFY(!timer->isActive());
    QTRY_VERIFY(timer->isActive()); // reopened, and still no picture to load
    QVERIFY(video.getImage().isNull());
    // Reopening sets the last time anew even when nothing loads; otherwise the old time would make
    // the next check restart again at once.
    QCOMPARE(video.getLastTime(), machine.clock);
}

void TestVideoWidget::zeroTimeoutRestartsEveryTick()
{
    FixedSource machine;
    VideoWidget video;
    // The clock stands still, so no time passes between the opening and the check. An elapsed time
    // of 0 reaches a limit of 0, and so each check restarts.
    video.setTimeout(0);
    video.setUrl(QStringLiteral("missing.png"));
    video.open();
    // The second round shows that a source opened again by a restart is checked just like the
    // first.
    for (int tick = 0; tick < 2; ++tick) {
        ZebTest::invoke(&video, "checkVideo");
        QVERIFY(!stallTimer(video)->isActive());
        QTRY_VERIFY(stallTimer(video)->isActive());
    }
}

void TestVideoWidget::restartClearsAndReopens()
{
    QTemporaryDir dir;
    VideoWidget video;
    const QString path = savePicture(dir, QStringLiteral("frame.png"), QSize(64, 48), Picture);
    video.setUrl(path);
    video.open();
    // The picture is already in memory, so removing its file changes nothing until the restart
    // tries to load it again.
    QVERIFY(QFile::remove(path));
    video.restart();
    QVERIFY(!video.getImage().isNull()); // cleared 1 ms later, reopened after 10 ms
    // The timer runs only after the reopening has failed. By then the earlier clear has happened
    // too, so the picture can be checked without another wait.
    QTRY_VERIFY(stallTimer(video)->isActive());
    QVERIFY(video.getImage().isNull());

    // The same path with another size, so the new picture cannot be mistaken for the old one.
    savePicture(dir, QStringLiteral("frame.png"), QSize(32, 16), Picture);
    video.restart();
    QTRY_COMPARE(video.getImage().size(), QSize(32, 16));
}

void TestVideoWidget::closeClearsUnlessOpenedAgain_data()
{
    QTest::addColumn<bool>("openAgain");
    QTest::addColumn<QSize>("picture"); // null: none
    QTest::newRow("closed: cleared at the next turn") << false << QSize();
    QTest::newRow("closed, then opened on a new source") << true << QSize(30, 20);
}

// close() clears the picture a moment later; an open() in between supersedes that clear.
void TestVideoWidget::closeClearsUnlessOpenedAgain()
{
    QFETCH(bool, openAgain);
    QFETCH(QSize, picture);

    QTemporaryDir dir;
    VideoWidget video;
    openPicture(video, dir);
    video.close();
    // Right after close() the old picture is still held; the event loop has not run yet.
    QCOMPARE(video.getImage().size(), QSize(64, 48));
    // Opening before the event loop gets a turn is the point: the clear from close() is still
    // pending when the new picture is loaded.
    if (openAgain) {
        video.setUrl(savePicture(dir, QStringLiteral("next.png"), QSize(30, 20), Picture));
        video.open();
    }
    // Wait for the outcome rather than a fixed time, so a loaded machine does not fail it,
    // then give a stray clear time to land: the new picture must outlive it.
    const QSize expected = picture.isValid() ? picture : QSize(0, 0);
    // A null image has the size 0 x 0, while the QSize() of the row is -1 x -1; `expected` turns
    // the one into the other.
    QTRY_COMPARE(video.getImage().size(), expected);
    QTest::qWait(50);
    QCOMPARE(video.getImage().size(), expected);

    // A later close still clears.
    video.close();
    QTRY_VERIFY(video.getImage().isNull());
}

void TestVideoWidget::dropOfFileUrls_data()
{
    QTest::addColumn<bool>("withItems");
    QTest::addColumn<int>("enterAction");
    QTest::newRow("file urls") << false << int(Qt::LinkAction);
    // Item data makes the drag a copy, but the urls still win.
    QTest::newRow("file urls and item data") << true << int(Qt::CopyAction);
}

void TestVideoWidget::dropOfFileUrls()
{
    QFETCH(bool, withItems);
    QFETCH(int, enterAction);

    QTemporaryDir dir;
    const QString first = savePicture(dir, QStringLiteral("first.png"), QSize(30, 20), Picture);
    const QString second = savePicture(dir, QStringLiteral("second.png"), QSize(60, 40), Picture);
    QMimeData mime;
    // Two files are dropped, but only the first is reported and opened.
    mime.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    if (withItems) {
        // This is the format in which Qt's item views describe dragged items.
        mime.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray(4, '\0'));
    }

    VideoWidget video;
    QSignalSpy dragged(&video, &VideoWidget::fileDrag);
    Qt::DropAction action = Qt::IgnoreAction;
    QVERIFY(dragAndDrop(video, &mime, &action));
    QCOMPARE(int(action), enterAction);
    QCOMPARE(ZebTest::arguments<QString>(dragged), QStringList{first});
    QCOMPARE(video.getUrl(), first);
    // The new source is loaded before the drop returns.
    QCOMPARE(video.getImage().size(), QSize(30, 20));

    // The drop closed the old source before opening the new one: once the event loop has
    // run, the picture is still there and shown.
    QTest::qWait(20);
    QCOMPARE(video.getImage().size(), QSize(30, 20));
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&video, 500, 350), 250, 175), Picture, 8);
}

void TestVideoWidget::foreignDragIgnored()
{
    QMimeData mime;
    // A path given as plain text is not a url, so the enter is refused.
    mime.setText(QStringLiteral("/tmp/picture.png"));
    VideoWidget video;
    QSignalSpy dragged(&video, &VideoWidget::fileDrag);
    Qt::DropAction action = Qt::IgnoreAction;
    QVERIFY(!dragAndDrop(video, &mime, &action));

    // Item data from anything but a tree widget yields no source either.
    QMimeData items;
    items.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray(4, '\0'));
    // The enter is accepted on the format alone; the source is looked for at the drop. No real
    // drag is running, so the event has no source widget to ask.
    QVERIFY(dragAndDrop(video, &items, &action));
    QCOMPARE(action, Qt::CopyAction);
    QCOMPARE(dragged.count(), 0);
    QCOMPARE(video.getUrl(), QString());
}

void TestVideoWidget::flowBarFollowsTheMouse()
{
    VideoWidget video;
    QWidget *bar = video.findChild<QWidget *>(QStringLiteral("flowPanel"));
    // The events are sent by hand, so the result does not depend on where the mouse pointer is.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);

    QApplication::sendEvent(&video, &enter);
    // The bar is off by default, and then entering the display must not bring it up.
    QVERIFY(bar->isHidden());

    video.setFlowEnable(true);
    QApplication::sendEvent(&video, &enter);
    QVERIFY(!bar->isHidden());
    QApplication::sendEvent(&video, &leave);
    QVERIFY(bar->isHidden());

    // Switched off while shown, the bar stays.
    QApplication::sendEvent(&video, &enter);
    video.setFlowEnable(false);
    QApplication::sendEvent(&video, &leave);
    QVERIFY(!bar->isHidden());
}

void TestVideoWidget::flowBarLayout()
{
    QWidget window;
    auto *video = new VideoWidget(&window);
    video->resize(500, 350);
    window.show();
    video->setFlowEnable(true);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(video, &enter);

    QWidget *bar = video->findChild<QWidget *>(QStringLiteral("flowPanel"));
    // The bar lies inside the border: 500 - 2 * 5 = 490 wide, starting at 5, 5, with a height of
    // 20.
    QCOMPARE(bar->geometry(), QRect(5, 5, 490, 20));
    const QList<QPushButton *> buttons = bar->findChildren<QPushButton *>();
    // The layout may place the buttons only once the event loop runs, so the last one is waited
    // for before all are compared.
    QTRY_COMPARE(buttons.last()->geometry(), QRect(470, 0, 20, 20));
    for (int i = 0; i < buttons.size(); ++i) {
        // The buttons are packed to the right, 20 wide with a gap of 2. The last starts at 490 -
        // 20 = 470 and the first at 470 - 4 * 22 = 382.
        QCOMPARE(buttons.at(i)->geometry(), QRect(470 - (4 - i) * 22, 0, 20, 20));
    }

    // A new border width moves the bar at the next resize.
    video->setBorderWidth(10);
    // The setter alone does not move the bar. After the resize below it is 400 - 2 * 10 = 380
    // wide.
    QCOMPARE(bar->geometry(), QRect(5, 5, 490, 20));
    video->resize(400, 300);
    QCOMPARE(bar->geometry(), QRect(10, 10, 380, 20));
}

void TestVideoWidget::flowButtonsEmitTheirNames_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"btnFlowVideo", "btnFlowSnap", "btnFlowSound", "btnFlowAlarm", "btnFlowClose"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void TestVideoWidget::flowButtonsEmitTheirNames()
{
    QFETCH(QString, name);
    QWidget window;
    auto *video = new VideoWidget(&window);
    video->resize(500, 350);
    video->setFlowEnable(true);
    window.show();
    QEvent enter(QEvent::Enter);
    // Brings up the bar, since its buttons must be visible to be clicked.
    QApplication::sendEvent(video, &enter);

    // The signal is matched by its text at run time, so a changed signature shows up when the test
    // runs, not when it is built.
    QSignalSpy clicked(video, SIGNAL(btnClicked(QString)));
    auto *button = video->findChild<QPushButton *>(name);
    QTest::mouseClick(button, Qt::LeftButton);
    // One click gives exactly one signal, with the object name of the button as its argument.
    // Renaming a button therefore changes what receivers get.
    QCOMPARE(ZebTest::arguments<QString>(clicked), QStringList{name});
}

void TestVideoWidget::flowBarAlwaysAtAlpha150()
{
    QWidget window;
    auto *video = new VideoWidget(&window);
    video->resize(500, 350);
    video->setFlowBgColor(QColor(255, 0, 0, 10));
    video->setFlowEnable(true);
    window.show();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(video, &enter);

    const QImage image = ZebTest::render(video, 500, 350);
    // The colour was set with alpha 10, yet 150 is drawn: only its red, green and blue are used.
    // The point lies in the bar and left of the first button, which starts at 5 + 382 = 387.
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, 100, 15), QColor(255, 0, 0, 150), 3);
    // Below the bar the display shows through.
    QCOMPARE(ZebTest::pixel(image, 100, 30).alpha(), 0);
}

void TestVideoWidget::savePathCreatesOneLevel()
{
    QTemporaryDir dir;
    VideoWidget video;
    // The directory is created by the setter itself, before anything is saved.
    video.setSavePath(dir.filePath(QStringLiteral("records")));
    QVERIFY(QDir(dir.filePath(QStringLiteral("records"))).exists());
    // With its parent missing, the path is not built up: not even the first level may appear.
    video.setSavePath(dir.filePath(QStringLiteral("a/b")));
    QVERIFY(!QDir(dir.filePath(QStringLiteral("a"))).exists());
}

ZEB_TEST(TestVideoWidget)

namespace {

// A tree whose drag can be started from the test, as a press and move on an item would.
class DragTree : public QTreeWidget
{
public:
    using QTreeWidget::startDrag;
};

} // namespace

// A dropped tree item names its source only through the drag that carries it, so the drag
// must really run: this class needs a window system with drag and drop (Xvfb).
class TestVideoTreeDrop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dropOfATreeItem_data();
    void dropOfATreeItem();
};

void TestVideoTreeDrop::dropOfATreeItem_data()
{
    // Whether the tree still has a current item when the drop arrives.
    QTest::addColumn<bool>("current");
    QTest::newRow("current item") << true;
    QTest::newRow("no current item") << false;
}

void TestVideoTreeDrop::dropOfATreeItem()
{
    QFETCH(bool, current);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs a running drag: runs under Xvfb");
    }

    QTemporaryDir dir;
    const QString path = savePicture(dir, QStringLiteral("camera.png"), QSize(30, 20), Picture);
    QWidget window;
    auto *tree = new DragTree;
    // The window takes ownership of the tree, as it does of the display beside it.
    tree->setParent(&window);
    tree->setGeometry(0, 0, 200, 300);
    auto *video = new VideoWidget(&window);
    video->setGeometry(200, 0, 500, 350);
    auto *item = new QTreeWidgetItem(tree, {QStringLiteral("camera 1")});
    // The display takes the source from this role in column 0, not from the visible text of the
    // item.
    item->setData(0, Qt::UserRole, path);
    tree->setCurrentItem(item);
    window.show();
    // The window must be on screen before a drag can start from it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy dragged(video, &VideoWidget::fileDrag);
    Qt::DropAction enterAction = Qt::IgnoreAction;
    bool delivered = false;
    // startDrag() below does not return until the drag ends, so the drop has to come from a timer
    // that fires in the meantime. The lambda writes to locals by reference, which still exist
    // because the test waits for `delivered`.
    QTimer::singleShot(100, video, [&] {
        // The tree's drag is running: bring its data into the display and drop it there.
        std::unique_ptr<QMimeData> mime(tree->model()->mimeData({tree->model()->index(0, 0)}));
        // The mime data was made before this and still describes the item. Taking away only the
        // current item shows that the drop asks the tree for its current item.
        if (!current) {
            tree->setCurrentItem(nullptr);
        }
        delivered = dragAndDrop(*video, mime.get(), &enterAction);
        // Without this the drag would go on and startDrag() would not come back.
        QTest::keyClick(video, Qt::Key_Escape); // ends the drag
    });
    tree->startDrag(Qt::CopyAction);
    QTRY_VERIFY(delivered);

    // The enter is accepted as a copy in both rows; a missing current item matters only at the
    // drop.
    QCOMPARE(enterAction, Qt::CopyAction);
    if (current) {
        QCOMPARE(ZebTest::arguments<QString>(dragged), QStringList{path});
        QCOMPARE(video->getUrl(), path);
        QCOMPARE(video->getImage().size(), QSize(30, 20));
    } else {
        // With no item to ask, the drop is silent: no signal, and the url stays empty.
        QCOMPARE(dragged.count(), 0);
        QCOMPARE(video->getUrl(), QString());
    }
}

ZEB_TEST(TestVideoTreeDrop)
#include "tst_videowidget.moc"
