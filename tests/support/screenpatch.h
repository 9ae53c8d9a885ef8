#ifndef SCREENPATCH_H
#define SCREENPATCH_H

// What the tests that read the screen put on it: a borderless window at a known place that
// shows a picture the test chose, painted and on the server before the test grabs it.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QtTest>

class ScreenPatch : public QWidget
{
public:
    explicit ScreenPatch(const QRect &geometry)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint)
        , picture(geometry.size(), QImage::Format_RGB32)
    {
        picture.fill(Qt::black);
        setGeometry(geometry);
    }

    // Shows `image` (scaled to the window) and waits until the X server has it.
    void showPicture(const QImage &image)
    {
        picture = image.convertToFormat(QImage::Format_RGB32);
        if (!isVisible()) {
            show();
            raise();
            QVERIFY(QTest::qWaitForWindowExposed(this));
        }
        repaint();
        QCoreApplication::processEvents();
        QTest::qWait(30);
    }

    static bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(rect(), picture);
    }

private:
    QImage picture;
};

#endif // SCREENPATCH_H
