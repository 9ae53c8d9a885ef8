#ifndef ZEBTEST_H
#define ZEBTEST_H

// Test support shared by every family: rendering a control, reading pixels of the design
// box, stepping timers, and one main() per family executable that runs every test class
// registered with ZEB_TEST.

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSignalSpy>
#include <QSize>
#include <QStringList>
#include <QVariant>

#include <functional>

class QWidget;

namespace ZebTest {

// What "promptly" means for a paint or a step that must not run over a whole int range: well
// within this many milliseconds on any machine, a loaded one under the sanitizers included,
// where a loop over the int range takes minutes or hours.  Speed itself is measured in the
// benchmarks, never here.
constexpr qint64 promptMs = 60000;

// Resizes `widget` to `size` and renders it (paint event included) into an ARGB32 image
// of exactly that many pixels.
QImage render(QWidget *widget, const QSize &size);
QImage render(QWidget *widget, int width, int height);
// Renders `widget` at `size` into a picture of `ratio` device pixels per pixel, filled with
// `background` first.
QImage renderAt(QWidget *widget, const QSize &size, qreal ratio, const QColor &background = Qt::transparent,
                QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// Property settings in the order they are made: (name, value).
using Settings = QList<QPair<QByteArray, QVariant>>;

// Makes `settings` on `widget`, shows it at `size` (which lays it out) and renders it.  No
// event is processed, so none of the widget's timers runs in between.
QImage renderSettled(QWidget *widget, const Settings &settings, const QSize &size);

// A fresh Control made and rendered as renderSettled does; a table of cases can hold it as
// a FreshRender to compare controls of several classes.
template <typename Control>
QImage renderFresh(const Settings &settings, const QSize &size)
{
    Control control;
    return renderSettled(&control, settings, size);
}
using FreshRender = QImage (*)(const Settings &, const QSize &);

// A table of cases whose rows set one length at an end of the int range and compare the
// picture with one drawn with that length at a far but ordinary value: the two must agree.
// Columns: control (FreshRender), size (QSize), property (QByteArray), extreme and far
// (QVariant), others (Settings, made after the one under test).
void addExtremeColumns();
void compareExtremeRow();

// The widget pixel of a point of the 200 x 200 design box that round controls draw in:
// origin at the widget centre (whole pixels), scaled by the smaller side over 200.
QPoint designToPixel(const QSize &size, const QPointF &designPoint);
QColor designPixel(const QImage &image, const QPointF &designPoint);

// Pixel at widget coordinates, transparent outside the image.
QColor pixel(const QImage &image, int x, int y);

// Whether any pixel of `area` (clipped to the image) is near `color`.
bool hasColor(const QImage &image, const QRect &area, const QColor &color, int tolerance);

// Resizes `widget` to `size`, shows it and waits until the platform has exposed it.
bool showExposed(QWidget *widget, const QSize &size);

// Pictures around one change made on a shown control: `expected` is `fresh` shown at `size`
// with the change made before anything was rendered from it; `before` and `after` are `kept`
// shown at `size` and rendered before and after the same change.  `change` may name the size
// to render at afterwards.  A kept picture that follows the change gives after == expected,
// and before differs from expected when the change shows at all.  Images stay null when a
// window is not exposed.
struct ChangeRenders {
    QImage expected;
    QImage before;
    QImage after;
};
template <typename Control>
ChangeRenders rendersAroundChange(Control *fresh, Control *kept, const QSize &size,
                                  const std::function<void(Control *, QSize *)> &change)
{
    ChangeRenders renders;
    QSize painted = size;
    if (!showExposed(fresh, size)) {
        return renders;
    }
    change(fresh, &painted);
    renders.expected = render(fresh, painted);
    fresh->hide();

    painted = size;
    if (!showExposed(kept, size)) {
        return renders;
    }
    renders.before = render(kept, size);
    change(kept, &painted);
    renders.after = render(kept, painted);
    return renders;
}

// Whether two colours are within `tolerance` on each of red, green, blue and alpha.
bool near(const QColor &actual, const QColor &expected, int tolerance = 24);

// The largest difference of any channel of any pixel of two images, compared premultiplied
// (the colour of an almost transparent pixel is not worth comparing); 255 when their sizes
// differ.
int largestDifference(const QImage &first, const QImage &second);

// "rgba(r,g,b,a)", for failure messages.
QByteArray describe(const QColor &color);

// Sends one mouse event straight to `widget`.  Unlike QTest's mouse functions, a move
// carries `button` as held, so drags can be driven event by event; a release holds nothing.
// Returns whether something took the event: a handler accepted it or a filter consumed it.
bool sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, const QPoint &pos);

// Sends `widget` an Enter event (`inside`) or a Leave event, as the pointer coming over it or
// going away would.
void hover(QWidget *widget, bool inside);

// Sends `widget`, and with WithChildren every widget below it, word of hiding: a control frees
// what it keeps drawn then, so its next paint starts from nothing, as a fresh one's.
enum Reach { WidgetOnly, WithChildren };
void freeKept(QWidget *widget, Reach reach = WidgetOnly);

// The texts of `widget`'s actions, in order: the entries of a menu of its actions.
QStringList actionTexts(const QWidget *widget);

// Opens the context menu of `control` by a context-menu event at the centre of `at` (the
// control itself when null) and deletes `control` from inside the menu's loop, as a timer or
// its form closing would while the menu is open.  Returns the texts of the entries of the menu
// that was open then: none when no menu opened.  A menu still open once `control` is gone
// fails the test and is closed.  `control` is on the heap; watch it with a QPointer to see
// that it went.
QStringList openMenuAndDelete(QWidget *control, QWidget *at = nullptr);

// Calls a (private) slot of `object` `times` times, as its timer would.
void invoke(QObject *object, const char *slot, int times = 1);

// Calls `slot` until `done` holds or `limit` calls have been made; returns the number of
// calls made, or -1 when the limit was reached first.
int invokeUntil(QObject *object, const char *slot, const std::function<bool()> &done, int limit = 100000);

// Argument `index` of every emission a spy recorded, in order.
template <typename T>
QList<T> arguments(const QSignalSpy &spy, int index = 0)
{
    QList<T> values;
    for (const QList<QVariant> &args : spy) {
        values << args.at(index).value<T>();
    }
    return values;
}

// Creates a control, for tables whose rows test different controls: `&ZebTest::create<Gauge>`.
using WidgetFactory = QWidget *(*)();
template <typename Widget>
QWidget *create()
{
    return new Widget;
}

using Factory = QObject *(*)();
int registerTest(const char *name, Factory factory);
int runAll(int argc, char **argv);

} // namespace ZebTest

Q_DECLARE_METATYPE(ZebTest::WidgetFactory)

// Registers a test class with the family executable's main().
#define ZEB_TEST(Class) \
    static const int zebTestRegistration_##Class = \
        ZebTest::registerTest(#Class, []() -> QObject * { return new Class; });

// Compares colours with a tolerance and prints both on failure.
#define ZEB_COMPARE_COLOR(actual, expected, tolerance) \
    do { \
        const QColor zebActual_ = (actual); \
        const QColor zebExpected_ = (expected); \
        if (!ZebTest::near(zebActual_, zebExpected_, (tolerance))) { \
            QFAIL(QByteArray("colour " + ZebTest::describe(zebActual_) + " is not near " \
                             + ZebTest::describe(zebExpected_)).constData()); \
        } \
    } while (false)

Q_DECLARE_METATYPE(ZebTest::FreshRender)

#endif // ZEBTEST_H
