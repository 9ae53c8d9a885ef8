#include "zebtest.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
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
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage render(QWidget *widget, int width, int height)
{
    return render(widget, QSize(width, height));
}

QPoint designToPixel(const QSize &size, const QPointF &designPoint)
{
    const double scale = qMin(size.width(), size.height()) / 200.0;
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

bool near(const QColor &actual, const QColor &expected, int tolerance)
{
    return qAbs(actual.red() - expected.red()) <= tolerance
        && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance
        && qAbs(actual.alpha() - expected.alpha()) <= tolerance;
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
    return event.isAccepted();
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
    const char *name;
    Factory factory;
};

QVector<Registration> &registry()
{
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
    return failures == 0 ? 0 : 1;
}

} // namespace ZebTest
