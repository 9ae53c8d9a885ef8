/*
 * Exercises the IconEditor widget: how mouse positions map to picture pixels, how the zoomed
 * squares and grid are painted, and how pictures are loaded and saved, including on a full disk
 * and through a pipe. Mouse events are mostly sent straight to an editor that is not shown, and
 * the result is read either from getIconImage or from a rendered shot. The numbers in the tests
 * follow from one rule: a click at x falls on picture column x / zoom, and from a zoom of 3 up a
 * grid line takes the first pixel of each square.
 */
#include "fulldisk.h"
#include "iconeditor.h"
#include "largestallocation.h"
#include "picturebytes.h"
#include "pipewatch.h"
#include "zebtest.h"

#include <QDir>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Remembers what it was asked to repaint.
class RecordingEditor : public IconEditor
{
public:
    // The union of the regions asked for since the test last cleared it.
    QRegion painted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The event's region is what the editor was asked to repaint, which is what a test of
        // partial updates needs, whatever the base class then draws.
        painted += event->region();
        IconEditor::paintEvent(event);
    }
};

QImage filled(const QSize &size, QRgb pixel)
{
    // ARGB32 is the format the editor stores, so a picture made here compares equal without
    // conversion. A pixel given with qRgb is opaque.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(pixel);
    return image;
}

// The picture pixels that are not transparent.
QList<QPoint> paintedPixels(const QImage &image)
{
    QList<QPoint> points;
    // Scans row by row, so the points come out ordered by y and then x; expected lists have to be
    // written in the same order.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only alpha counts: opaque white is a painted pixel, and a fully transparent one is
            // not, whatever its colour.
            if (qAlpha(image.pixel(x, y)) != 0) {
                points << QPoint(x, y);
            }
        }
    }
    return points;
}

using EditorChange = std::function<void(IconEditor *)>;

// A picture with opaque, translucent and clear pixels.
QImage patterned()
{
    QImage image(12, 10, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The three kinds alternate along each row: (0,0) is opaque, (1,0) has alpha 120 and
            // (2,0) is clear. Every zoomed square thus has neighbours of another kind.
            const int alpha = (x + y) % 3 == 0 ? 255 : (x + y) % 3 == 1 ? 120 : 0;
            image.setPixel(x, y, qRgba(x * 20, y * 25, 128, alpha));
        }
    }
    return image;
}

} // namespace

// Lets the function type be a test data column, used by keptSquaresFollowChanges. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(EditorChange)

class TestIconEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshEditor();
    void clickPaintsOnePixelAndRepaintsItsSquare();
    void drags_data();
    void drags();
    void translucentPixelsOverWhite();
    void zoomFactor_data();
    void zoomFactor();
    void sizeHintHeldToScreenSizes_data();
    void sizeHintHeldToScreenSizes();
    void iconImageStoredAsArgb32();
    void iconImageFromFile();
    void saveIconReadsBackIdentical_data();
    void saveIconReadsBackIdentical();
    void failedSavesReported_data();
    void failedSavesReported();
    void saveBgSavesWhatShows();
    void pipeIsNotOpened_data();
    void pipeIsNotOpened();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void hugePictureIsRefused();
    void hugeFactorPaintsOnlyWhatShows();
    void keptSquaresFollowChanges_data();
    void keptSquaresFollowChanges();
};

void TestIconEditor::freshEditor()
{
    IconEditor editor;
    // The default is 8 x 8 picture pixels at zoom 8, and one more pixel for the closing grid line:
    // 8 * 8 + 1 = 65.
    QCOMPARE(editor.sizeHint(), QSize(65, 65));
    QCOMPARE(editor.minimumSizeHint(), QSize(30, 30));
    QVERIFY(editor.testAttribute(Qt::WA_StaticContents));
    QCOMPARE(editor.getIconImage().size(), QSize(8, 8));
    QCOMPARE(editor.getIconImage().format(), QImage::Format_ARGB32);
    QVERIFY(paintedPixels(editor.getIconImage()).isEmpty());

    // White squares inside light grey grid lines; the editor paints no background of its own.
    const QImage shot = ZebTest::render(&editor, 80, 80);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 4, 4), QColor(Qt::white), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 60, 12), QColor(Qt::white), 0);
    // One point each on the lines x = 8, y = 16, x = 64 and y = 64. The last two are the closing
    // lines at the far edges of the grid.
    for (const QPoint &line : {QPoint(8, 4), QPoint(4, 16), QPoint(64, 30), QPoint(30, 64)}) {
        const QColor c = ZebTest::pixel(shot, line.x(), line.y());
        QVERIFY2(c.alpha() > 0 && qAbs(c.red() - 200) < 3 && c.red() == c.blue(), ZebTest::describe(c).constData());
    }
    // Beyond the 65 pixels of the grid nothing is drawn, so the render stays transparent there.
    QCOMPARE(ZebTest::pixel(shot, 70, 70), QColor(Qt::transparent));
}

void TestIconEditor::clickPaintsOnePixelAndRepaintsItsSquare()
{
    RecordingEditor editor;
    editor.resize(65, 65);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Lets the paints caused by the show arrive before the record is cleared, so that only the
    // click's repaint is left in it.
    QCoreApplication::processEvents();
    editor.painted = QRegion();

    QTest::mouseClick(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(20, 12));
    // At zoom 8 the click at (20, 12) gives 20 / 8 = 2 and 12 / 8 = 1.
    QCOMPARE(paintedPixels(editor.getIconImage()), QList<QPoint>{QPoint(2, 1)});
    QCOMPARE(editor.getIconImage().pixel(2, 1), qRgba(0, 0, 0, 255));
    // The square of pixel (2, 1) starts at (16, 8); past its grid line that leaves 7 x 7 pixels
    // from (17, 9). The repaint arrives through the event loop, hence the retrying comparison.
    QTRY_COMPARE(editor.painted, QRegion(17, 9, 7, 7));
    ZEB_COMPARE_COLOR(ZebTest::pixel(editor.grab().toImage(), 20, 12), QColor(Qt::black), 0);

    // The right button erases it again; the middle one does nothing.
    QTest::mouseClick(&editor, Qt::MiddleButton, Qt::NoModifier, QPoint(4, 4));
    QTest::mouseClick(&editor, Qt::RightButton, Qt::NoModifier, QPoint(20, 12));
    QVERIFY(paintedPixels(editor.getIconImage()).isEmpty());
}

void TestIconEditor::drags_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<QPoint>>("path"); // press at the first point, move through the rest
    QTest::addColumn<QList<QPoint>>("expected");

    // The positions divide to columns 0, 1, 2 and 4. Column 3 stays clear because only the
    // positions of the events are painted and the gap between two moves is not filled.
    QTest::newRow("left drag paints a row") << int(Qt::LeftButton)
                                            << QList<QPoint>{{4, 4}, {12, 4}, {20, 5}, {35, 6}}
                                            << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {4, 0}};
    // Integer division rounds towards zero, so -5 / 8 and -7 / 8 are both 0 and such positions
    // still count as the first column.
    QTest::newRow("left drag just beyond the left edge hits column 0")
        << int(Qt::LeftButton) << QList<QPoint>{{-5, 20}, {-7, 28}} << QList<QPoint>{{0, 2}, {0, 3}};
    // -9 / 8 is -1, 70 / 8 is 8 and 80 / 8 is 10, all outside the valid range of 0 to 7.
    QTest::newRow("left drag beyond the picture changes nothing")
        << int(Qt::LeftButton) << QList<QPoint>{{-9, 4}, {70, 4}, {4, 80}} << QList<QPoint>{};
}

void TestIconEditor::drags()
{
    QFETCH(int, button);
    QFETCH(QList<QPoint>, path);
    QFETCH(QList<QPoint>, expected);

    IconEditor editor;
    editor.resize(65, 65);
    ZebTest::sendMouse(&editor, QEvent::MouseButtonPress, Qt::MouseButton(button), path.first());
    for (const QPoint &p : path.mid(1)) {
        ZebTest::sendMouse(&editor, QEvent::MouseMove, Qt::MouseButton(button), p);
    }
    ZebTest::sendMouse(&editor, QEvent::MouseButtonRelease, Qt::MouseButton(button), path.last());
    QCOMPARE(paintedPixels(editor.getIconImage()), expected);

    // The same drag with the right button over a painted picture erases exactly those pixels.
    editor.setIconImage(filled(QSize(8, 8), qRgb(10, 20, 30)));
    ZebTest::sendMouse(&editor, QEvent::MouseButtonPress, Qt::RightButton, path.first());
    for (const QPoint &p : path.mid(1)) {
        ZebTest::sendMouse(&editor, QEvent::MouseMove, Qt::RightButton, p);
    }
    ZebTest::sendMouse(&editor, QEvent::MouseButtonRelease, Qt::RightButton, path.last());
    // Starting from 64 opaque pixels, the count shows that no others were erased, and the loop
    // below that the expected ones were.
    QCOMPARE(paintedPixels(editor.getIconImage()).size(), 64 - expected.size());
    for (const QPoint &p : expected) {
        QCOMPARE(editor.getIconImage().pixel(p), qRgba(0, 0, 0, 0));
    }

    // Moves without a button held change nothing.
    editor.setIconImage(filled(QSize(8, 8), qRgba(0, 0, 0, 0)));
    for (const QPoint &p : path) {
        ZebTest::sendMouse(&editor, QEvent::MouseMove, Qt::NoButton, p);
    }
    QVERIFY(paintedPixels(editor.getIconImage()).isEmpty());
}

void TestIconEditor::translucentPixelsOverWhite()
{
    IconEditor editor;
    editor.setPenColor(QColor(255, 0, 0, 128));
    ZebTest::sendMouse(&editor, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(4, 4));
    // The pen's alpha is stored as it is; the blend with white happens only when painting.
    QCOMPARE(editor.getIconImage().pixel(0, 0), qRgba(255, 0, 0, 128));
    // Half-transparent red over white: green and blue become 255 * (255 - 128) / 255 = 127. The
    // tolerance of 1 allows for rounding.
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&editor, 65, 65), 4, 4), QColor(255, 127, 127), 1);
}

void TestIconEditor::zoomFactor_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<bool>("grid");
    // Without a grid there is no closing line either: 2 * 8 = 16, against 3 * 8 + 1 = 25 in the
    // row with a grid.
    QTest::newRow("2: no grid, squares side by side") << 2 << 2 << QSize(16, 16) << false;
    QTest::newRow("0 counts as 1") << 0 << 1 << QSize(8, 8) << false;
    QTest::newRow("negative counts as 1") << -40 << 1 << QSize(8, 8) << false;
    QTest::newRow("3: grid again") << 3 << 3 << QSize(25, 25) << true;
}

void TestIconEditor::zoomFactor()
{
    QFETCH(int, factor);
    QFETCH(int, stored);
    QFETCH(QSize, hint);
    QFETCH(bool, grid);

    IconEditor editor;
    editor.setPenColor(Qt::blue);
    editor.setZoomFactor(factor);
    QCOMPARE(editor.getZoomFactor(), stored);
    QCOMPARE(editor.sizeHint(), hint);

    // Picture pixel (1, 0) painted: its square is blue, the one left of it white, and the
    // first column is a grid line only with a grid.
    ZebTest::sendMouse(&editor, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(stored, 0));
    QCOMPARE(paintedPixels(editor.getIconImage()), QList<QPoint>{QPoint(1, 0)});
    const QImage shot = ZebTest::render(&editor, 40, 40);
    // The bottom right pixel of the square of (1, 0). At zoom 3 this is (5, 2), and the white
    // check below it takes (2, 2), the same corner of the square to its left.
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, stored + stored - 1, stored - 1), QColor(Qt::blue), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, stored - 1, stored - 1), QColor(Qt::white), 0);
    // With a grid, column 0 is a line and not white. At zoom 1 or 2 it already belongs to the
    // first white square.
    QCOMPARE(ZebTest::pixel(shot, 0, stored - 1) != QColor(Qt::white), grid);
}

void TestIconEditor::sizeHintHeldToScreenSizes_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("hint");
    QTest::newRow("defaults") << 8 << QSize(8, 8) << QSize(65, 65);
    // 1365 * 3 + 1 is exactly 4096. One more column would give 4099, which the next row expects to
    // be held to 4096.
    QTest::newRow("grid line reaches the bound") << 3 << QSize(1365, 2) << QSize(4096, 7);
    QTest::newRow("grid line past the bound") << 3 << QSize(1366, 2) << QSize(4096, 7);
    // The sides are held separately: 1000 * 8 + 1 = 8001 becomes 4096 while the height stays 3 * 8
    // + 1 = 25.
    QTest::newRow("wide picture at the default factor") << 8 << QSize(1000, 3) << QSize(4096, 25);
    // Eight times the largest int does not fit an int, and the hint must still come out at the
    // bound instead of a wrapped value.
    QTest::newRow("largest factor") << std::numeric_limits<int>::max() << QSize(8, 8) << QSize(4096, 4096);
}

void TestIconEditor::sizeHintHeldToScreenSizes()
{
    QFETCH(int, factor);
    QFETCH(QSize, picture);
    QFETCH(QSize, hint);

    IconEditor editor;
    editor.setIconImage(filled(picture, qRgb(0, 0, 255)));
    editor.setZoomFactor(factor);
    // Only the hint is bounded; the factor is kept as set.
    QCOMPARE(editor.getZoomFactor(), factor);
    QCOMPARE(editor.sizeHint(), hint);
}

void TestIconEditor::iconImageStoredAsArgb32()
{
    IconEditor editor;
    QImage rgb(4, 3, QImage::Format_RGB32);
    rgb.fill(qRgb(1, 2, 3));
    editor.setIconImage(rgb);
    // RGB32 has no alpha to edit, so the picture is converted when set; its pixels come out
    // opaque.
    QCOMPARE(editor.getIconImage().format(), QImage::Format_ARGB32);
    QCOMPARE(editor.getIconImage().pixel(3, 2), qRgb(1, 2, 3));
    QCOMPARE(editor.sizeHint(), QSize(4 * 8 + 1, 3 * 8 + 1));

    // Only the picture is edited: clicks beyond its 4 x 3 pixels change nothing.
    ZebTest::sendMouse(&editor, QEvent::MouseButtonPress, Qt::RightButton, QPoint(36, 4));
    ZebTest::sendMouse(&editor, QEvent::MouseButtonPress, Qt::RightButton, QPoint(4, 28));
    // The two clicks divide to column 4 and row 3, each one past the end. All 4 * 3 = 12 opaque
    // pixels must therefore survive the erasing button.
    QCOMPARE(paintedPixels(editor.getIconImage()).size(), 12);
}

void TestIconEditor::iconImageFromFile()
{
    QTemporaryDir dir;
    QImage picture(5, 2, QImage::Format_ARGB32);
    picture.fill(qRgba(40, 80, 120, 200));
    QVERIFY(picture.save(dir.filePath("icon.png")));

    IconEditor editor;
    editor.setIconImage(dir.filePath("icon.png"));
    QCOMPARE(editor.getIconImage(), picture);

    // A failed load does not keep the earlier picture: the editor is left holding a null image.
    editor.setIconImage(dir.filePath("missing.png"));
    QVERIFY(editor.getIconImage().isNull());
    // With no picture only the closing grid line is counted: 0 * 8 + 1 on each side.
    QCOMPARE(editor.sizeHint(), QSize(1, 1));
    // Painting and clicking must both cope with the null image, and the click must not create a
    // picture.
    ZebTest::render(&editor, 65, 65);
    ZebTest::sendMouse(&editor, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(0, 0));
    QVERIFY(editor.getIconImage().isNull());
}

void TestIconEditor::saveIconReadsBackIdentical_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << QStringLiteral("icon.png");
    // The format follows from what comes after the last dot, not the first.
    QTest::newRow("two dots, png last") << QStringLiteral("my.icon.png");
    QTest::newRow("bmp") << QStringLiteral("icon.bmp");
}

void TestIconEditor::saveIconReadsBackIdentical()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    IconEditor editor;
    // Opaque pixels painted with the mouse (a bmp keeps no alpha), a few colours.
    const QList<QPair<QPoint, QColor>> strokes = {
        {{4, 4}, QColor(255, 0, 0)}, {{60, 4}, QColor(0, 128, 255)}, {{30, 40}, QColor(12, 34, 56)}, {{60, 60}, Qt::black}};
    editor.setIconImage(filled(QSize(8, 8), qRgb(255, 255, 255)));
    for (const auto &stroke : strokes) {
        editor.setPenColor(stroke.second);
        // At zoom 8 the four positions fall on the pixels (0,0), (7,0), (3,5) and (7,7).
        ZebTest::sendMouse(&editor, QEvent::MouseButtonPress, Qt::LeftButton, stroke.first);
    }

    const QString path = dir.filePath(name);
    QVERIFY(editor.saveIcon(path));
    const QImage back(path);
    QVERIFY(!back.isNull());
    // A loaded file may come back in another format than ARGB32, and images of different formats
    // do not compare equal.
    QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), editor.getIconImage());
}

void TestIconEditor::failedSavesReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("no dot") << QStringLiteral("icon");
    QTest::newRow("unknown format") << QStringLiteral("icon.zebpicture");
    QTest::newRow("ends with a dot") << QStringLiteral("icon.");
    QTest::newRow("folder that does not exist") << QStringLiteral("missing/folder/icon.png");
}

void TestIconEditor::failedSavesReported()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    IconEditor editor;
    const QString path = dir.filePath(name);
    QVERIFY(!editor.saveIcon(path));
    // Both saves get the same path, so the check that no file exists covers what either might have
    // left behind.
    QVERIFY(!editor.saveBg(path));
    QVERIFY(!QFile::exists(path));

    // Here the name is good and the picture is missing, which has to be reported as a failure as
    // well.
    editor.setIconImage(QImage());
    QVERIFY(!editor.saveIcon(dir.filePath("empty.png")));
}

void TestIconEditor::saveBgSavesWhatShows()
{
    QTemporaryDir dir;
    QWidget parent;
    parent.resize(200, 150);
    auto *editor = new IconEditor(&parent);
    // Sits away from the parent's corner, so a shot taken in the parent's coordinates would show
    // the wrong area.
    editor->setGeometry(37, 21, 65, 65);
    editor->setPenColor(Qt::red);
    ZebTest::sendMouse(editor, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(20, 12));

    const QString path = dir.filePath("shot.png");
    QVERIFY(editor->saveBg(path));
    const QImage shot(path);
    QCOMPARE(shot.size(), QSize(65, 65));
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 20, 12), QColor(Qt::red), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 4, 4), QColor(Qt::white), 0);
    // Converted to RGB32 on both sides, so the comparison is of colours and not of how alpha or
    // format were stored.
    QCOMPARE(shot.convertToFormat(QImage::Format_RGB32), editor->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void TestIconEditor::pipeIsNotOpened_data()
{
    QTest::addColumn<QString>("use");
    QTest::newRow("loaded as the icon") << "load";
    QTest::newRow("saved to as the icon") << "saveIcon";
    QTest::newRow("saved to as the screenshot") << "saveBg";
}

// A named pipe given as the icon file would hold the editor until another process opened
// its other end: it is read as a file that does not load, and not written to.
void TestIconEditor::pipeIsNotOpened()
{
    QFETCH(QString, use);
    QTemporaryDir dir;
    const QString path = dir.filePath("icon.png");
    IconEditor editor;
    editor.setIconImage(filled(QSize(4, 4), qRgb(1, 2, 3)));

    // The pipe takes the place of the icon file before the editor is given its path.
    ZebTest::PipeWatch pipe(path);
    QVERIFY(pipe.isValid());
    bool saved = false;
    if (use == "load") {
        editor.setIconImage(path);
    } else if (use == "saveIcon") {
        saved = editor.saveIcon(path);
    } else {
        saved = editor.saveBg(path);
    }
    QVERIFY2(!pipe.blocked(), "the editor opened the pipe");
    QVERIFY(!saved);
    // Loading the pipe clears the picture as any failed load does; a refused save leaves the 4 x 4
    // picture in place.
    QCOMPARE(editor.getIconImage().isNull(), use == "load");
}

void TestIconEditor::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<FullDisk::Kind>("disk");
    QTest::addColumn<QString>("use");
    QTest::addColumn<bool>("existing");
    // Two kinds of full disk, two ways to save, with and without an old file: eight rows.
    for (const FullDisk::Kind disk : {FullDisk::SizeLimit, FullDisk::Tmpfs}) {
        const QByteArray where = disk == FullDisk::SizeLimit ? "file size limit" : "full 64 KB tmpfs";
        for (const char *use : {"saveIcon", "saveBg"}) {
            QTest::newRow((where + ", " + use + " over an icon").constData()) << disk << QString::fromLatin1(use) << true;
            QTest::newRow((where + ", " + use + " to a new name").constData()) << disk << QString::fromLatin1(use) << false;
        }
    }
}

// A disk with no room left: the save says it failed, an icon already there keeps every byte,
// a new name gets no file at all, and nothing is left beside them.  With room again the same
// save writes the whole picture.
void TestIconEditor::fullDiskKeepsTheOldFile()
{
    QFETCH(FullDisk::Kind, disk);
    QFETCH(QString, use);
    QFETCH(bool, existing);
    FullDisk full(disk);
    // Where this kind of disk cannot be set up, the row is skipped with the reason given.
    if (!full.unavailable().isEmpty()) {
        QSKIP(qPrintable(full.unavailable()));
    }
    const QString path = full.path() + QStringLiteral("/icon.png");
    QByteArray before;
    if (existing) {
        QVERIFY(filled(QSize(2, 2), qRgb(9, 8, 7)).save(path));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        before = old.readAll();
    }
    // An empty file, which the disk's fill is measured from: a new file gets no room.
    const QString anchor = full.path() + QStringLiteral("/anchor");
    // The temporary QFile closes at the end of the statement and leaves the empty file behind.
    QFile(anchor).open(QIODevice::WriteOnly);
    // Listed after the anchor is made and before the save, so the anchor is part of the expected
    // result. Hidden and system entries are included so that a leftover temporary file would show.
    const QStringList files = QDir(full.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QVERIFY(full.fill(anchor, 0));

    IconEditor editor;
    editor.setIconImage(patterned());
    // The same call serves the failing and the later successful attempt, so the only difference
    // between them is the room on the disk.
    const auto save = [&]() { return use == "saveIcon" ? editor.saveIcon(path) : editor.saveBg(path); };
    QVERIFY(!save());
    // Has to come before the second save, which expects room again.
    full.release();
    QCOMPARE(QDir(full.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), files);
    if (existing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), before);
    }

    QVERIFY(save());
    const QImage back(path);
    // saveIcon writes the picture's own 12 x 10 pixels, saveBg a shot as large as the editor.
    QCOMPARE(back.size(), use == "saveIcon" ? QSize(12, 10) : editor.size());
}

// A file of a few hundred bytes that declares 40000 x 40000 pixels is no icon: it is refused
// before anything is taken for its pixels, and the editor holds no picture.
void TestIconEditor::hugePictureIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.png");
    // At 4 bytes a pixel the declared size would need 40000 * 40000 * 4 bytes, about 6.4 GB.
    QVERIFY(ZebTest::writeBytes(path, ZebTest::pngDeclaring(QSize(40000, 40000))));

    IconEditor editor;
    qint64 largest = 0;
    {
        // The block limits the watch to the load and one paint, so the checks and their messages
        // are not measured.
        ZebTest::LargestAllocation watch;
        editor.setIconImage(path);
        ZebTest::render(&editor, 65, 65);
        largest = watch.bytes();
    }
    QVERIFY(editor.getIconImage().isNull());
    QCOMPARE(editor.sizeHint(), QSize(1, 1));
    // The block size is checked only where it can be measured; the refusal itself is checked on
    // every platform.
    if (ZebTest::LargestAllocation::available()) {
        QVERIFY2(largest < 16 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes in one block").arg(largest)));
    }
}

void TestIconEditor::hugeFactorPaintsOnlyWhatShows()
{
    // One picture pixel covers far more than the control: its square fills what shows.
    IconEditor editor;
    // With the largest factor the whole 100 x 100 shot lies inside the square of pixel (0, 0).
    editor.setIconImage(filled(QSize(3000, 3000), qRgb(0, 0, 255)));
    editor.setZoomFactor(std::numeric_limits<int>::max());
    QCOMPARE(editor.sizeHint(), QSize(4096, 4096));
    const QImage shot = ZebTest::render(&editor, 100, 100);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 50, 50), QColor(Qt::blue), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 99, 99), QColor(Qt::blue), 0);

    editor.setZoomFactor(1);
    QCOMPARE(editor.sizeHint(), QSize(3000, 3000));
    // At factor 1 there is no grid and each picture pixel takes one pixel of the control, so (99,
    // 99) shows the picture's own pixel there.
    ZEB_COMPARE_COLOR(ZebTest::pixel(ZebTest::render(&editor, 100, 100), 99, 99), QColor(Qt::blue), 0);
}

void TestIconEditor::keptSquaresFollowChanges_data()
{
    QTest::addColumn<EditorChange>("change");
    QTest::addColumn<QSize>("size");

    auto press = [](Qt::MouseButton button, const QPoint &at) {
        // Captured by value: the returned function runs later, when the row is tested, and by then
        // button and at no longer exist.
        return EditorChange([button, at](IconEditor *editor) {
            ZebTest::sendMouse(editor, QEvent::MouseButtonPress, button, at);
            ZebTest::sendMouse(editor, QEvent::MouseButtonRelease, button, at);
        });
    };
    QTest::newRow("zoom factor") << EditorChange([](IconEditor *editor) { editor->setZoomFactor(7); })
                                 << QSize(200, 200);
    QTest::newRow("zoom factor without a grid") << EditorChange([](IconEditor *editor) { editor->setZoomFactor(2); })
                                                << QSize(200, 200);
    QTest::newRow("line colour") << EditorChange([](IconEditor *editor) { editor->setLineColor(Qt::red); })
                                 << QSize(200, 200);
    QTest::newRow("picture") << EditorChange([](IconEditor *editor) { editor->setIconImage(filled(QSize(5, 9), qRgba(0, 0, 255, 90))); })
                             << QSize(200, 200);
    // At the zoom of 12 set in the test, (33, 47) is pixel (2, 3). Its coordinates add up to 5, so
    // it is a clear one in the pattern and painting it is a visible change.
    QTest::newRow("a pixel painted") << press(Qt::LeftButton, QPoint(33, 47)) << QSize(200, 200);
    // This position is pixel (0, 0), which is opaque in the pattern, so erasing it shows.
    QTest::newRow("a pixel erased") << press(Qt::RightButton, QPoint(3, 3)) << QSize(200, 200);
    // 190 / 12 = 15 is outside the 12 x 10 picture, so the kept squares must come through the
    // click unchanged.
    QTest::newRow("a pixel beyond the picture") << press(Qt::LeftButton, QPoint(190, 190)) << QSize(200, 200);
    // No change but the size: the zoomed picture measures 145 x 121 with its grid, so this control
    // cuts it off on both sides.
    QTest::newRow("smaller than the picture") << EditorChange([](IconEditor *) {}) << QSize(70, 45);
    QTest::newRow("a pixel painted, wider") << press(Qt::LeftButton, QPoint(100, 10)) << QSize(300, 120);
}

void TestIconEditor::keptSquaresFollowChanges()
{
    QFETCH(EditorChange, change);
    QFETCH(QSize, size);

    // The grid and squares are kept between paints and an edit draws its square again: a
    // change after a paint shows as on an editor that had it from the start.  At ratios whose
    // squares end between pixels an edit draws the whole layer again.
    for (qreal ratio : {1.0, 2.0, 1.5, 1.25}) {
        auto make = [](IconEditor *editor) {
            editor->setIconImage(patterned());
            editor->setZoomFactor(12);
            editor->setPenColor(QColor(250, 120, 0));
        };
        IconEditor painted;
        make(&painted);
        // This first paint fills what the editor keeps between paints; without it the change would
        // have nothing old to replace.
        ZebTest::renderAt(&painted, QSize(200, 200), ratio, QColor(30, 90, 60));
        change(&painted);
        const QImage after = ZebTest::renderAt(&painted, size, ratio, QColor(30, 90, 60));

        IconEditor fresh;
        make(&fresh);
        // Resized before the change, so the fresh editor takes it at its final size and paints for
        // the first time afterwards.
        fresh.resize(size);
        change(&fresh);
        QCOMPARE(after, ZebTest::renderAt(&fresh, size, ratio, QColor(30, 90, 60)));
        // And a second paint of the same blits the same.
        QCOMPARE(ZebTest::renderAt(&painted, size, ratio, QColor(30, 90, 60)), after);
    }
}

ZEB_TEST(TestIconEditor)
#include "tst_iconeditor.moc"
