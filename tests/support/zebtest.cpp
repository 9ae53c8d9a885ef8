/*
 * Draws widgets into images, compares those images, drives widgets with made-up events and runs
 * the registered test classes. The drawing helpers all end in QWidget::render, and the checks read
 * the images through pixel() or row by row. Events go out through sendEvent, so their handlers
 * have run by the time a helper returns. Test classes enter a shared registry through registerTest
 * and runAll walks it, so registration has to be complete before runAll starts.
 */
#include "zebtest.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHideEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace ZebTest {

QImage render(QWidget *widget, const QSize &size)
{
    widget->resize(size);
    widget->ensurePolished();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Without DrawWindowBackground the window's background is left out, so places nothing paints
    // stay transparent.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage render(QWidget *widget, int width, int height)
{
    return render(widget, QSize(width, height));
}

QImage renderAt(QWidget *widget, const QSize &size, qreal ratio, const QColor &background, QImage::Format format)
{
    widget->resize(size);
    widget->ensurePolished();
    QImage image(size * ratio, format);
    // The ratio has to be set before painting, so that the painter works in widget pixels: a 100 x
    // 50 widget at ratio 2 fills 200 x 100 device pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage renderSettled(QWidget *widget, const Settings &settings, const QSize &size)
{
    for (const auto &setting : settings) {
        // setProperty also returns false for a name the class does not declare, so a misspelt one
        // ends the run here instead of rendering an unchanged control.
        if (!widget->setProperty(setting.first.constData(), setting.second)) {
            qFatal("%s has no writable property %s", widget->metaObject()->className(), setting.first.constData());
        }
    }
    widget->resize(size);
    widget->show();
    return render(widget, size);
}

void addExtremeColumns()
{
    QTest::addColumn<FreshRender>("control");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("extreme");
    QTest::addColumn<QVariant>("far");
    QTest::addColumn<Settings>("others");
}

void compareExtremeRow()
{
    QFETCH(FreshRender, control);
    QFETCH(QSize, size);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, extreme);
    QFETCH(QVariant, far);
    QFETCH(Settings, others);

    const QImage atExtreme = control(Settings{{property, extreme}} + others, size);
    const QImage atFar = control(Settings{{property, far}} + others, size);
    const int difference = largestDifference(atExtreme, atFar);
    QVERIFY2(difference <= 2, qPrintable(QStringLiteral("differs by %1").arg(difference)));
}

QPoint designToPixel(const QSize &size, const QPointF &designPoint)
{
    const double scale = qMin(size.width(), size.height()) / 200.0;
    // The centre uses integer division: 301 pixels give 150. At 400 x 300 the scale is 1.5, so the
    // point (-10.5, 20) falls on (184.25, 180) and is floored to (184, 180).
    return QPoint(qFloor(size.width() / 2 + designPoint.x() * scale),
                  qFloor(size.height() / 2 + designPoint.y() * scale));
}

QColor designPixel(const QImage &image, const QPointF &designPoint)
{
    const QPoint p = designToPixel(image.size(), designPoint);
    return pixel(image, p.x(), p.y());
}

QColor pixel(const QImage &image, int x, int y)
{
    if (!image.rect().contains(x, y)) {
        return QColor(Qt::transparent);
    }
    return QColor::fromRgba(image.pixel(x, y));
}

bool hasColor(const QImage &image, const QRect &area, const QColor &color, int tolerance)
{
    // An area wholly outside the image becomes an empty rectangle, so neither loop runs and the
    // answer is false.
    const QRect rect = area.intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (near(pixel(image, x, y), color, tolerance)) {
                return true;
            }
        }
    }
    return false;
}

bool showExposed(QWidget *widget, const QSize &size)
{
    widget->resize(size);
    widget->show();
    // The wait runs the event loop, so the widget's timers can fire here, unlike in renderSettled.
    return QTest::qWaitForWindowExposed(widget);
}

bool near(const QColor &actual, const QColor &expected, int tolerance)
{
    return qAbs(actual.red() - expected.red()) <= tolerance
        && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance
        && qAbs(actual.alpha() - expected.alpha()) <= tolerance;
}

int largestDifference(const QImage &first, const QImage &second)
{
    if (first.size() != second.size()) {
        return 255;
    }
    // Premultiplying scales colour by alpha: red 255 at alpha 1 becomes 1, so it differs from a
    // fully transparent pixel by 1, not 255.
    const QImage a = first.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = qMax(largest, qAbs(qRed(lineA[x]) - qRed(lineB[x])));
            largest = qMax(largest, qAbs(qGreen(lineA[x]) - qGreen(lineB[x])));
            largest = qMax(largest, qAbs(qBlue(lineA[x]) - qBlue(lineB[x])));
            largest = qMax(largest, qAbs(qAlpha(lineA[x]) - qAlpha(lineB[x])));
        }
    }
    return largest;
}

QByteArray describe(const QColor &color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha())
        .toLatin1();
}

bool sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, const QPoint &pos)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    // A mouse event starts out accepted and QWidget's default handlers ignore it. QApplication
    // offers an ignored one to the parent widgets, so true can also come from a parent.
    return event.isAccepted();
}

void hover(QWidget *widget, bool inside)
{
    QEvent event(inside ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

void freeKept(QWidget *widget, Reach reach)
{
    QList<QWidget *> widgets;
    if (reach == WithChildren) {
        widgets = widget->findChildren<QWidget *>();
    }
    widgets.prepend(widget);
    for (QWidget *each : qAsConst(widgets)) {
        // Only the event is sent; the widget itself is not hidden.
        QHideEvent hidden;
        QApplication::sendEvent(each, &hidden);
    }
}

QStringList actionTexts(const QWidget *widget)
{
    QStringList texts;
    for (const QAction *action : widget->actions()) {
        texts << action->text();
    }
    return texts;
}

QStringList openMenuAndDelete(QWidget *control, QWidget *at)
{
    if (!at) {
        at = control;
    }
    QStringList shown;
    // A timer of this call's own, so that when no menu runs a loop it goes with the call
    // instead of firing later into a list that is gone.
    QTimer inLoop;
    inLoop.setSingleShot(true);
    // When the control runs its menu in a nested loop, this fires inside the sendEvent below. With
    // no such loop the control is not deleted and the returned list is empty.
    QObject::connect(&inLoop, &QTimer::timeout, control, [&shown, control] {
        // The texts are copied before the delete, which may take the menu and its actions with it.
        if (const QWidget *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            shown = actionTexts(menu);
        }
        delete control;
        // A menu that outlives its control would keep this loop running for ever: close it,
        // so that the test fails instead of hanging.
        if (QWidget *left = QApplication::activePopupWidget()) {
            QTest::qFail("a menu stayed open after its control was deleted", __FILE__, __LINE__);
            left->close();
        }
    });
    inLoop.start(0);
    const QPoint centre = at->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, at->mapToGlobal(centre));
    QApplication::sendEvent(at, &event);
    return shown;
}

void invoke(QObject *object, const char *slot, int times)
{
    for (int i = 0; i < times; ++i) {
        if (!QMetaObject::invokeMethod(object, slot, Qt::DirectConnection)) {
            qFatal("no slot %s on %s", slot, object->metaObject()->className());
        }
    }
}

int invokeUntil(QObject *object, const char *slot, const std::function<bool()> &done, int limit)
{
    // The condition is asked before each call, so 0 means it held already. With a limit of 3, the
    // check after the loop decides between 3 and -1 once three calls are made.
    for (int calls = 0; calls < limit; ++calls) {
        if (done()) {
            return calls;
        }
        invoke(object, slot);
    }
    return done() ? limit : -1;
}

namespace {
struct Registration {
    // Only the pointer is kept, so the name must outlive the registry; ZEB_TEST passes a string
    // literal.
    const char *name;
    Factory factory;
};

QVector<Registration> &registry()
{
    // A local static is built on first use, so it is ready for registrations made during the
    // static initialisation of other source files, whose order is not fixed.
    static QVector<Registration> tests;
    return tests;
}
} // namespace

int registerTest(const char *name, Factory factory)
{
    registry().append({name, factory});
    return registry().size();
}

int runAll(int argc, char **argv)
{
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);

    // "-class Name" runs one registered class; everything else goes to QtTest.
    QStringList args = app.arguments();
    QString only;
    const int at = args.indexOf(QStringLiteral("-class"));
    if (at >= 0 && at + 1 < args.size()) {
        only = args.at(at + 1);
        args.removeAt(at);
        // The first removal moved the class name to this same index: "prog -class Foo -v2" leaves
        // "prog -v2" for QtTest.
        args.removeAt(at);
    }

    int failures = 0;
    for (const Registration &test : registry()) {
        if (!only.isEmpty() && only != QLatin1String(test.name)) {
            continue;
        }
        QObject *object = test.factory();
        failures += QTest::qExec(object, args);
        delete object;
    }
    // Unix keeps only the low 8 bits of an exit status, so a count of 256 failures would read as
    // success.
    return failures == 0 ? 0 : 1;
}

} // namespace ZebTest
