/*
 * Drives the ImageView control from outside and checks what it draws, what it signals and what its
 * badge reports. Most tests fill a temporary folder with solid pictures, load it, step through it
 * and read pixels from a rendered shot, so the colour at the centre tells which picture is
 * showing. The badge's properties give the index and the count, with -1 and 0 for an empty viewer.
 * Further tests cover names that cannot be read as pictures, the placing of buttons and badge, and
 * a viewer deleted while its menu or its folder dialog is running a loop.
 */
#include "imageview.h"
#include "picturetest.h"
#include "pipewatch.h"
#include "zebtest.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// A folder of small solid pictures, one colour each, plus files that are not pictures.
struct Folder {
    // Removes the folder and its contents when it goes out of scope, so a Folder has to stay alive
    // for as long as a viewer may still read from it.
    QTemporaryDir dir;

    void picture(const QString &name, const QColor &color)
    {
        PictureTest::solidPicture(dir, name, color);
    }

    void file(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        // QVERIFY returns from this helper only: a failure is recorded, but the calling test
        // carries on.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QString path() const { return dir.path(); }
};

// Looks the badge up by its class name among the direct children, so the tests need no declaration
// of that class. Gives null when there is none, and the callers use the result unchecked.
QWidget *badge(ImageView *view)
{
    for (QWidget *child : view->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qstrcmp(child->metaObject()->className(), "ImageNum") == 0) {
            return child;
        }
    }
    return nullptr;
}

// The badge's "picture n of m", as (index, number).
QPair<int, int> badgeState(ImageView *view)
{
    return {badge(view)->property("currentIndex").toInt(), badge(view)->property("totalNum").toInt()};
}

// Renders the viewer at the given size and gives the pixel in the middle, (150, 100) by default. A
// small picture covers that point when it is drawn; otherwise the background shows there as
// middleGrey.
QColor centre(ImageView *view, const QSize &size = QSize(300, 200))
{
    const QImage shot = ZebTest::render(view, size);
    return ZebTest::pixel(shot, size.width() / 2, size.height() / 2);
}

// The background gradient's colour in the middle row of a 200-pixel-high control.
const QColor middleGrey(80, 80, 80);

} // namespace

class TestImageView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshViewer();
    void listsPicturesByNameDescending();
    void stepping_data();
    void stepping();
    void arrowKeys_data();
    void arrowKeys();
    void fadeIn();
    void emptyFolderEmptiesView();
    void missingFolderIgnored_data();
    void missingFolderIgnored();
    void unreadablePictureCountedButNotDrawn_data();
    void unreadablePictureCountedButNotDrawn();
    void pictureSwappedForAPipeAfterListing();
    void fillStretches();
    void buttonsAndBadgePlaced();
    void destroyedWhileItsMenuIsOpen();
    void loadEntryOpensAFolder();
    void destroyedWhileChoosingAFolder();
};

void TestImageView::freshViewer()
{
    ImageView view;
    QCOMPARE(view.sizeHint(), QSize(500, 350));
    QCOMPARE(view.minimumSizeHint(), QSize(10, 10));
    QCOMPARE(view.contextMenuPolicy(), Qt::ActionsContextMenu);
    // The order matters beyond this test: the folder dialog tests below pick the load entry by its
    // place, 0.
    QCOMPARE(view.actions().size(), 2);
    QCOMPARE(view.actions().at(0)->text(), QStringLiteral("载入"));
    QCOMPARE(view.actions().at(1)->text(), QStringLiteral("清空"));
    QCOMPARE(view.focusPolicy(), Qt::NoFocus);
    // An empty viewer has index -1 and count 0; clearing it has to lead back to this pair.
    QCOMPARE(badgeState(&view), qMakePair(-1, 0));
    QCOMPARE(badge(&view)->size(), QSize(180, 30));

    for (const char *name : {"btnPre", "btnNext"}) {
        auto *button = view.findChild<QToolButton *>(QLatin1String(name));
        QCOMPARE(button->iconSize(), QSize(65, 65));
        QVERIFY(!button->icon().isNull());
    }
    // The pictures are built into the program as resources, so this also shows that they were
    // linked in.
    QCOMPARE(QImage(":/image/btn_pre_normal.png").size(), QSize(87, 87));
    QCOMPARE(QImage(":/image/btn_next_normal.png").size(), QSize(87, 87));

    // The gradient alone: (100, 100, 100) at the top to (60, 60, 60) at the bottom.
    const QImage shot = ZebTest::render(&view, 300, 200);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 150, 0), QColor(100, 100, 100), 1);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 150, 100), middleGrey, 1);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 150, 199), QColor(60, 60, 60), 1);
}

void TestImageView::listsPicturesByNameDescending()
{
    Folder folder;
    folder.picture("a.png", Qt::red);
    folder.picture("b.jpg", Qt::green);
    folder.picture("d.bmp", Qt::blue);
    folder.file("c.txt", "not a picture");
    // This name sorts above d.bmp and begins like a picture's suffix. A filter that matched
    // loosely would make the count 4 and put an undrawable entry first.
    folder.file("e.pngx", "not a picture either");

    ImageView view;
    // Both spies are set up before load() so that they catch the signals it sends.
    QSignalSpy totals(&view, &ImageView::totalNumChanged);
    QSignalSpy indexes(&view, &ImageView::currentIndexChanged);
    view.load(folder.path());

    QCOMPARE(ZebTest::arguments<int>(totals), QList<int>{3});
    QCOMPARE(ZebTest::arguments<int>(indexes), QList<int>{0});
    QCOMPARE(badgeState(&view), qMakePair(0, 3));

    // d.bmp, b.jpg, a.png: the greatest name first.
    ZEB_COMPARE_COLOR(centre(&view), QColor(Qt::blue), 0);
    view.moveNext();
    // The tolerance of 16 still tells green from the red and blue of the neighbouring pictures.
    ZEB_COMPARE_COLOR(centre(&view), QColor(0, 255, 0), 16); // jpeg is lossy
    view.moveNext();
    ZEB_COMPARE_COLOR(centre(&view), QColor(Qt::red), 0);

    // Shown at its own size, its top-left corner half its size before the centre point
    // (149, 99) of the control: outside it the background shows.
    const QImage shot = ZebTest::render(&view, 300, 200);
    // These samples sit on both sides of the edges of a 40 by 30 picture: 149 - 20 = 129 and 99 -
    // 15 = 84 are its first column and row, 168 and 113 its last.
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 129, 84), QColor(Qt::red), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 128, 100), middleGrey, 1);
    // Just above the picture the gradient shows: 100 - 40 * 83 / 200 = 83.4.
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 150, 83), QColor(83, 83, 83), 1);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 168, 113), QColor(Qt::red), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 169, 100), middleGrey, 1);
}

void TestImageView::stepping_data()
{
    // A minus sign is a step as well: it calls moveTo(-1).
    QTest::addColumn<QString>("steps"); // n next, p previous, f first, l last, digits moveTo
    QTest::addColumn<QList<int>>("signalled");
    QTest::addColumn<int>("index");

    // Four steps from index 0 with four pictures: the first three reach 3, and the fourth must
    // neither wrap round nor signal.
    QTest::newRow("next to the end and no further") << "nnnn" << QList<int>{1, 2, 3} << 3;
    QTest::newRow("previous on the first does nothing") << "p" << QList<int>{} << 0;
    QTest::newRow("last then previous") << "lp" << QList<int>{3, 2} << 2;
    // The second l and the second f go where the viewer already is, so each pair signals once.
    QTest::newRow("last twice, first twice") << "llff" << QList<int>{3, 0} << 0;
    QTest::newRow("move to an index") << "2" << QList<int>{2} << 2;
    // Valid indexes run from 0 to 3 here, so 4 is the first one out of range.
    QTest::newRow("move to the number of pictures does nothing") << "4" << QList<int>{} << 0;
    QTest::newRow("move to a negative index does nothing") << "-" << QList<int>{} << 0;
}

void TestImageView::stepping()
{
    QFETCH(QString, steps);
    QFETCH(QList<int>, signalled);
    QFETCH(int, index);

    Folder folder;
    for (const char *name : {"1.png", "2.png", "3.png", "4.png"}) {
        folder.picture(name, Qt::red);
    }
    ImageView view;
    view.load(folder.path());
    // Set up after load(), so the index 0 that loading signals is not in the list.
    QSignalSpy indexes(&view, &ImageView::currentIndexChanged);
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'n': view.moveNext(); break;
        case 'p': view.movePrevious(); break;
        case 'f': view.moveFirst(); break;
        case 'l': view.moveLast(); break;
        case '-': view.moveTo(-1); break;
        default: view.moveTo(step.digitValue()); break;
        }
    }
    QCOMPARE(ZebTest::arguments<int>(indexes), signalled);
    QCOMPARE(badgeState(&view), qMakePair(index, 4));

    // The buttons step the same way: back (not from the first picture), then on again.
    QSignalSpy clicks(&view, &ImageView::currentIndexChanged);
    view.findChild<QToolButton *>("btnPre")->click();
    view.findChild<QToolButton *>("btnNext")->click();
    // From index 2 the clicks give 1 and then 2. From index 0 the back button does nothing, so
    // only the 1 of the next button is signalled.
    QCOMPARE(ZebTest::arguments<int>(clicks), (index > 0 ? QList<int>{index - 1, index} : QList<int>{1}));
}

void TestImageView::arrowKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("index");
    QTest::newRow("right") << int(Qt::Key_Right) << 2;
    QTest::newRow("down") << int(Qt::Key_Down) << 2;
    QTest::newRow("left") << int(Qt::Key_Left) << 0;
    QTest::newRow("up") << int(Qt::Key_Up) << 0;
    QTest::newRow("other keys do nothing") << int(Qt::Key_Space) << 1;
}

void TestImageView::arrowKeys()
{
    QFETCH(int, key);
    QFETCH(int, index);

    Folder folder;
    for (const char *name : {"a.png", "b.png", "c.png"}) {
        folder.picture(name, Qt::red);
    }
    ImageView view;
    view.load(folder.path());
    // Starting in the middle leaves room on both sides, so a key that moves the wrong way shows up
    // as a different index.
    view.moveTo(1);
    view.setKeyMove(true);
    // Key presses only reach a widget that can take the focus, so switching the keys on and off
    // has to change the focus policy along with them.
    QCOMPARE(view.focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(&view, Qt::Key(key));
    QCOMPARE(badgeState(&view).first, index);

    view.setKeyMove(false);
    QCOMPARE(view.focusPolicy(), Qt::NoFocus);
}

void TestImageView::fadeIn()
{
    Folder folder;
    folder.picture("a.png", Qt::white);
    folder.picture("b.png", Qt::white);
    ImageView view;
    view.setFade(true);
    view.load(folder.path());
    auto *timer = view.findChild<QTimer *>();
    // Loading alone starts the fade; no step is needed.
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 50);

    // Opacity 0 at first, then 0.05 a tick; the twentieth tick passes 1 and stops.
    ZEB_COMPARE_COLOR(centre(&view), middleGrey, 1);
    // The ticks are called directly instead of waiting for the timer. Ten of them make an opacity
    // of 0.5: 80 + 0.5 * (255 - 80) = 167.5.
    ZebTest::invoke(&view, "doFading", 10);
    ZEB_COMPARE_COLOR(centre(&view), QColor(167, 167, 167), 2);
    // Nineteen ticks so far, opacity 0.95: the timer must still be running.
    ZebTest::invoke(&view, "doFading", 9);
    QVERIFY(timer->isActive());
    ZebTest::invoke(&view, "doFading");
    QVERIFY(!timer->isActive());
    ZEB_COMPARE_COLOR(centre(&view), QColor(Qt::white), 0);

    // Stepping again starts from nothing again.
    view.moveNext();
    QVERIFY(timer->isActive());
    ZEB_COMPARE_COLOR(centre(&view), middleGrey, 1);
}

void TestImageView::emptyFolderEmptiesView()
{
    Folder pictures;
    pictures.picture("a.png", Qt::red);
    Folder empty;
    empty.file("notes.txt", "no pictures here");

    ImageView view;
    view.load(pictures.path());
    // Makes sure a picture is showing first, so that the grey further down proves it was dropped.
    ZEB_COMPARE_COLOR(centre(&view), QColor(Qt::red), 0);

    QSignalSpy totals(&view, &ImageView::totalNumChanged);
    QSignalSpy indexes(&view, &ImageView::currentIndexChanged);
    // The folder exists but holds no picture, which empties the viewer; a folder that does not
    // exist leaves it alone, as missingFolderIgnored() checks.
    view.load(empty.path());
    QCOMPARE(ZebTest::arguments<int>(totals), QList<int>{0});
    QCOMPARE(ZebTest::arguments<int>(indexes), QList<int>{-1});
    QCOMPARE(badgeState(&view), qMakePair(-1, 0));
    ZEB_COMPARE_COLOR(centre(&view), middleGrey, 1);
    view.moveNext();
    // Still the one signal from load(): stepping an empty viewer must not signal.
    QCOMPARE(indexes.size(), 1);

    // clear() does the same.
    view.load(pictures.path());
    view.clear();
    // The spy has gathered all three calls: 0 from the empty folder, 1 from loading the picture
    // again, 0 from clear(). The extra brackets keep the commas in the list from splitting the
    // macro's arguments.
    QCOMPARE(ZebTest::arguments<int>(totals), (QList<int>{0, 1, 0}));
    QCOMPARE(badgeState(&view), qMakePair(-1, 0));
    ZEB_COMPARE_COLOR(centre(&view), middleGrey, 1);
}

void TestImageView::missingFolderIgnored_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("no such folder") << QStringLiteral("/nonexistent/zeb/pictures");
    QTest::newRow("empty path") << QString();
}

void TestImageView::missingFolderIgnored()
{
    QFETCH(QString, path);
    Folder folder;
    folder.picture("a.png", Qt::red);
    ImageView view;
    view.load(folder.path());
    QSignalSpy totals(&view, &ImageView::totalNumChanged);
    QSignalSpy indexes(&view, &ImageView::currentIndexChanged);
    view.load(path);
    // Sizes are never negative, so a sum of 0 means that neither signal was sent.
    QCOMPARE(totals.size() + indexes.size(), 0);
    ZEB_COMPARE_COLOR(centre(&view), QColor(Qt::red), 0);
}

void TestImageView::unreadablePictureCountedButNotDrawn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("bytes that are no picture") << "bytes";
    // A named pipe itself is not listed, a link to one is: opening it would wait for a
    // writer that never comes.
    QTest::newRow("link to a named pipe") << "pipe";
    QTest::newRow("folder named as a picture") << "folder";
}

void TestImageView::unreadablePictureCountedButNotDrawn()
{
    QFETCH(QString, kind);
    Folder folder;
    // Declared after the folder and so destroyed before it, while the folder is still there. It
    // stays null for the kinds that need no pipe.
    std::unique_ptr<ZebTest::PipeWatch> pipe;
    if (kind == "bytes") {
        folder.file("z.png", "these bytes are no picture");
    } else if (kind == "pipe") {
        pipe.reset(new ZebTest::PipeWatch(folder.dir.filePath("pipe")));
        QVERIFY(pipe->isValid());
        // The target is relative, so the link resolves to the pipe lying beside it in the same
        // folder.
        QVERIFY(QFile::link("pipe", folder.dir.filePath("z.png")));
    } else {
        QVERIFY(QDir(folder.path()).mkdir("z.png"));
    }
    folder.picture("a.png", Qt::red);
    ImageView view;
    view.load(folder.path());
    if (pipe) {
        QVERIFY2(!pipe->blocked(), "the viewer opened the pipe");
    }
    // z.png sorts first, so the viewer stands on the unreadable entry at once: it is counted, and
    // only the background is drawn.
    QCOMPARE(badgeState(&view), qMakePair(0, 2));
    ZEB_COMPARE_COLOR(centre(&view), middleGrey, 1);
    // An unreadable entry must not stop the viewer from moving on to a good one.
    view.moveNext();
    ZEB_COMPARE_COLOR(centre(&view), QColor(Qt::red), 0);
}

// The folder is listed once; a picture that another process replaces by a named pipe
// afterwards is a name that cannot be read when its turn comes, not one to wait on.
void TestImageView::pictureSwappedForAPipeAfterListing()
{
    Folder folder;
    folder.picture("z.png", Qt::blue);
    folder.picture("a.png", Qt::red);
    ImageView view;
    view.load(folder.path());
    // z.png is showing and a.png is so far only a name in the list, which leaves time to swap the
    // file.
    ZEB_COMPARE_COLOR(centre(&view), QColor(Qt::blue), 0);

    QVERIFY(QFile::remove(folder.dir.filePath("a.png")));
    ZebTest::PipeWatch pipe(folder.dir.filePath("a.png"));
    QVERIFY(pipe.isValid());
    view.moveNext();
    QVERIFY2(!pipe.blocked(), "the viewer opened the pipe");
    // The index moves on and the count stays 2: the entry keeps its place although nothing can be
    // drawn for it.
    QCOMPARE(badgeState(&view), qMakePair(1, 2));
    ZEB_COMPARE_COLOR(centre(&view), middleGrey, 1);
}

void TestImageView::fillStretches()
{
    Folder folder;
    folder.picture("a.png", Qt::red);
    ImageView view;
    view.load(folder.path());
    QImage shot = ZebTest::render(&view, 300, 200);
    // Without fill the small picture sits in the middle, so a point near the corner shows the
    // gradient close to its top colour.
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 2, 2), QColor(100, 100, 100), 2);

    view.setFill(true);
    shot = ZebTest::render(&view, 300, 200);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 2, 2), QColor(Qt::red), 0);
    ZEB_COMPARE_COLOR(ZebTest::pixel(shot, 297, 197), QColor(Qt::red), 0);
}

void TestImageView::buttonsAndBadgePlaced()
{
    ImageView view;
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *previous = view.findChild<QToolButton *>("btnPre");
    auto *next = view.findChild<QToolButton *>("btnNext");
    // The button size depends on the style as well as on the icon, so the expected places are
    // worked out from the real size and not from 65.
    const QSize b = previous->size();
    QVERIFY(b.width() >= 65 && b.height() >= 65);
    QCOMPARE(previous->pos(), QPoint(10, (300 - b.height()) / 2));
    QCOMPARE(next->pos(), QPoint(400 - 10 - b.width(), (300 - b.height()) / 2));
    // The badge is 180 by 30, hence the 90 and the 15: it is centred across the control, and its
    // middle lies half a button's height above the bottom space. With a button 65 high, y would be
    // 300 - 10 - 32 - 15 = 243.
    QCOMPARE(badge(&view)->pos(), QPoint(200 - 90, 300 - 10 - b.height() / 2 - 15));

    // Spacings move things at the next resize only.
    view.setButtonSpace(30);
    view.setBottomSpace(40);
    QCOMPARE(previous->pos().x(), 10);
    // The width has to differ from 400, because resizing a widget to the size it already has sends
    // no resize event.
    view.resize(402, 300);
    QCoreApplication::processEvents();
    QCOMPARE(previous->pos().x(), 30);
    QCOMPARE(next->pos().x(), 402 - 30 - b.width());
    QCOMPARE(badge(&view)->pos().y(), 300 - 40 - b.height() / 2 - 15);

    // A new icon size resizes and places the buttons at once.
    view.setIcoSize(QSize(30, 30));
    QCOMPARE(previous->iconSize(), QSize(30, 30));
    QVERIFY(previous->width() < b.width());
    // Nothing has resized the control since the icon size was set, so the new place must come from
    // that call itself.
    QCOMPARE(previous->pos().y(), (300 - previous->height()) / 2);
}

// A right click runs the menu of the viewer's actions; deleted from inside that menu's loop
// (by a timer, or its form closing), the viewer takes the menu with it and nothing is left
// open.
void TestImageView::destroyedWhileItsMenuIsOpen()
{
    QWidget window;
    // The pointer turns null when the viewer is destroyed, which is how the test sees that it has
    // gone. The window may still go out of scope normally, since a deleted child takes itself off
    // its parent's list.
    QPointer<ImageView> view = new ImageView(&window);
    view->resize(300, 200);
    window.show();
    // Read in advance, because the viewer and its actions no longer exist once the menu call
    // returns.
    const QStringList entries = ZebTest::actionTexts(view);
    QCOMPARE(ZebTest::openMenuAndDelete(view), entries);
    QVERIFY(!view);
    QVERIFY(!QApplication::activePopupWidget());
}

// The load entry asks for a folder in a dialog and shows the pictures of the one chosen.
void TestImageView::loadEntryOpensAFolder()
{
    Folder folder;
    folder.picture("a.png", Qt::red);
    folder.picture("b.png", Qt::blue);
    QWidget window;
    auto *view = new ImageView(&window);
    window.show();
    QSignalSpy totals(view, &ImageView::totalNumChanged);
    // trigger() below does not return until the dialog closes, so the answer has to be prepared
    // first: a timer of 0 fires inside the dialog's own loop.
    QTimer::singleShot(0, view, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            dialog->setDirectory(folder.path());
            // Called by name because QFileDialog declares accept() protected.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    QAction *load = view->actions().value(0);
    QVERIFY(load);
    QCOMPARE(load->text(), QStringLiteral("载入"));
    load->trigger();
    // The dialog is closed by now and the folder loaded, with b.png, the greater name, showing
    // first.
    QCOMPARE(ZebTest::arguments<int>(totals), QList<int>{2});
    ZEB_COMPARE_COLOR(centre(view), QColor(Qt::blue), 0);
}

// The folder dialog runs a loop of its own; the viewer deleted inside it takes the dialog with
// it, and nothing is loaded into freed memory.
void TestImageView::destroyedWhileChoosingAFolder()
{
    QWidget window;
    QPointer<ImageView> view = new ImageView(&window);
    window.show();
    QByteArray dialogClass;
    QTimer::singleShot(0, view, [&] {
        // The class name is copied before the delete, as the dialog goes away together with the
        // viewer.
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            dialogClass = dialog->metaObject()->className();
        }
        delete view.data();
    });
    view->actions().value(0)->trigger();
    // Proves that the dialog really was open when the viewer was deleted; without it the checks
    // below would also pass if no dialog had ever appeared.
    QCOMPARE(dialogClass, QByteArray("QFileDialog"));
    QVERIFY(!view);
    QVERIFY(!QApplication::activeModalWidget());
}

ZEB_TEST(TestImageView)
#include "tst_imageview.moc"
