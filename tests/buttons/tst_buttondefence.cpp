#include "buttondefence.h"
#include "childplaces.h"
#include "zebtest.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// The steps of the defence button, straight onto the widget: its picture scaled to the
// pixels the widget is painted on, and its caption over it.
class DefenceSteps : public ButtonDefence
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pixels the paint lands on: a widget rendered into a picture paints through an
        // engine on that picture.
        const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
        QImage scaled = QImage(QStringLiteral(":/image/btn_defence_arming_police.png"))
                            .scaled(size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        painter.drawImage(0, 0, scaled);
        QFont font;
        font.setBold(true);
        font.setPixelSize(int(0.37 * height()));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, 30.0 * height() / 60, width(), height() - 30.0 * height() / 60), Qt::AlignCenter,
                         getText());
    }
};

const char *const statusWords[] = {"arming", "disarming", "alarm", "bypass", "error"};
const char *const styleWords[] = {"circle", "police", "bubble", "bubble2", "msg", "msg2"};

// A point inside every look's picture that no caption reaches.
const QPoint probe(12, 22);

// Whether the 60 x 60 button shows the embedded picture of `status` in `style`.
bool shows(ButtonDefence &button, const QString &status, const QString &style)
{
    const QImage expected(QStringLiteral(":/image/btn_defence_%1_%2.png").arg(status, style));
    if (expected.isNull()) {
        return false;
    }
    const QImage image = ZebTest::render(&button, 60, 60);
    return ZebTest::near(ZebTest::pixel(image, probe.x(), probe.y()),
                         QColor::fromRgba(expected.pixel(probe)), 3);
}

// Bounding box of the pixels a caption changes.
QRect captionBox(ButtonDefence &button, const QSize &size)
{
    button.setText(QString());
    const QImage plain = ZebTest::render(&button, size);
    button.setText(QStringLiteral("8"));
    const QImage captioned = ZebTest::render(&button, size);
    QRect box;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (plain.pixel(x, y) != captioned.pixel(x, y)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

using ZebTest::sendMouse;

} // namespace

class TestButtonDefence : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void betweenPixelsShowsItsSteps_data();
    void betweenPixelsShowsItsSteps();
    void picturesOfEveryStatusAndLook();
    void alarmBlinksBetweenAlarmAndError();
    void sameStatusRestartsBlink();
    void nonEnumeratorsIgnored_data();
    void nonEnumeratorsIgnored();
    void captionPlacement_data();
    void captionPlacement();
    void clicks();
    void dragging();
};

void TestButtonDefence::defaults()
{
    ButtonDefence button;
    QCOMPARE(button.getCanMove(), false);
    QCOMPARE(button.getText(), QStringLiteral("1"));
    QCOMPARE(button.getButtonStyle(), ButtonDefence::ButtonStyle_Police);
    QCOMPARE(button.getButtonStatus(), ButtonDefence::ButtonStatus_Arming);
    QCOMPARE(button.sizeHint(), QSize(50, 50));
    QCOMPARE(button.minimumSizeHint(), QSize(10, 10));
    QTimer *timer = button.findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 500);
    QVERIFY(!timer->isActive());

    // A fresh button shows the picture of the status it reports.
    QVERIFY(shows(button, "arming", "police"));
    QVERIFY(!shows(button, "disarming", "police"));
}

void TestButtonDefence::picturesOfEveryStatusAndLook()
{
    ButtonDefence button;
    for (int style = 0; style < 6; ++style) {
        button.setButtonStyle(ButtonDefence::ButtonStyle(style));
        for (int status = 0; status < 5; ++status) {
            button.setButtonStatus(ButtonDefence::ButtonStatus(status));
            const QImage picture(QStringLiteral(":/image/btn_defence_%1_%2.png")
                                     .arg(statusWords[status], styleWords[style]));
            QCOMPARE(picture.size(), QSize(60, 60));
            QVERIFY2(shows(button, statusWords[status], styleWords[style]),
                     qPrintable(QStringLiteral("%1 %2").arg(statusWords[status], styleWords[style])));
        }
    }
    // Stretched to the widget, ignoring the aspect ratio: a wide button is filled edge to edge.
    button.setButtonStyle(ButtonDefence::ButtonStyle_Circle);
    button.setButtonStatus(ButtonDefence::ButtonStatus_Arming);
    const QImage wide = ZebTest::render(&button, 120, 40);
    QVERIFY(ZebTest::pixel(wide, 6, 20).alpha() > 200);
    QVERIFY(ZebTest::pixel(wide, 113, 20).alpha() > 200);
}

void TestButtonDefence::alarmBlinksBetweenAlarmAndError()
{
    ButtonDefence button;
    QTimer *timer = button.findChild<QTimer *>();
    button.setButtonStatus(ButtonDefence::ButtonStatus_Alarm);
    QVERIFY(timer->isActive());
    QVERIFY(shows(button, "alarm", "police"));
    ZebTest::invoke(&button, "checkAlarm");
    QVERIFY(shows(button, "error", "police"));
    ZebTest::invoke(&button, "checkAlarm");
    QVERIFY(shows(button, "alarm", "police"));

    // The real timer does the same every 500 ms.
    QTRY_VERIFY_WITH_TIMEOUT(shows(button, "error", "police"), 2000);

    button.setButtonStatus(ButtonDefence::ButtonStatus_Bypass);
    QVERIFY(!timer->isActive());
    QVERIFY(shows(button, "bypass", "police"));
}

void TestButtonDefence::sameStatusRestartsBlink()
{
    ButtonDefence button;
    button.setButtonStatus(ButtonDefence::ButtonStatus_Alarm);
    ZebTest::invoke(&button, "checkAlarm"); // error showing
    button.setButtonStatus(ButtonDefence::ButtonStatus_Alarm);
    QVERIFY(shows(button, "alarm", "police"));

    // A style change keeps the status and restarts the blink in the new look.
    ZebTest::invoke(&button, "checkAlarm");
    button.setButtonStyle(ButtonDefence::ButtonStyle_Msg);
    QCOMPARE(button.getButtonStatus(), ButtonDefence::ButtonStatus_Alarm);
    QVERIFY(shows(button, "alarm", "msg"));
    QVERIFY(button.findChild<QTimer *>()->isActive());
}

void TestButtonDefence::nonEnumeratorsIgnored_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");

    QTest::newRow("look past the last") << QByteArray("buttonStyle") << 6;
    QTest::newRow("look -1") << QByteArray("buttonStyle") << -1;
    QTest::newRow("status past the last") << QByteArray("buttonStatus") << 5;
    QTest::newRow("status INT_MIN") << QByteArray("buttonStatus") << std::numeric_limits<int>::min();
}

// A refused value neither changes the look or status nor rebuilds the picture: the alarm
// keeps blinking where it was.
void TestButtonDefence::nonEnumeratorsIgnored()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);

    ButtonDefence button;
    button.setButtonStyle(ButtonDefence::ButtonStyle_Bubble);
    button.setButtonStatus(ButtonDefence::ButtonStatus_Alarm);
    ZebTest::invoke(&button, "checkAlarm"); // error showing

    button.setProperty(property, value);
    if (property == "buttonStyle") {
        button.setButtonStyle(ButtonDefence::ButtonStyle(value));
    } else {
        button.setButtonStatus(ButtonDefence::ButtonStatus(value));
    }
    QCOMPARE(button.getButtonStyle(), ButtonDefence::ButtonStyle_Bubble);
    QCOMPARE(button.getButtonStatus(), ButtonDefence::ButtonStatus_Alarm);
    QVERIFY(shows(button, "error", "bubble"));
    QVERIFY(button.findChild<QTimer *>()->isActive());
}

void TestButtonDefence::captionPlacement_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("areaTop");
    QTest::addColumn<int>("areaBottom"); // the text rectangle's rows at 60 x 60

    QTest::newRow("circle") << int(ButtonDefence::ButtonStyle_Circle) << 0 << 60;
    QTest::newRow("police: lower half") << int(ButtonDefence::ButtonStyle_Police) << 30 << 60;
    QTest::newRow("bubble") << int(ButtonDefence::ButtonStyle_Bubble) << 0 << 52;
    QTest::newRow("bubble2") << int(ButtonDefence::ButtonStyle_Bubble2) << 0 << 47;
    QTest::newRow("msg") << int(ButtonDefence::ButtonStyle_Msg) << 0 << 43;
    QTest::newRow("msg2") << int(ButtonDefence::ButtonStyle_Msg2) << 0 << 43;
}

void TestButtonDefence::captionPlacement()
{
    QFETCH(int, style);
    QFETCH(int, areaTop);
    QFETCH(int, areaBottom);

    ButtonDefence button;
    button.setButtonStyle(ButtonDefence::ButtonStyle(style));
    const QRect box = captionBox(button, QSize(60, 60));
    QVERIFY(!box.isEmpty());
    // Inside its rectangle and centred in it, horizontally and vertically.
    QVERIFY2(box.top() >= areaTop && box.bottom() < areaBottom,
             qPrintable(QStringLiteral("caption rows %1..%2").arg(box.top()).arg(box.bottom())));
    QVERIFY(qAbs(box.center().x() - 30) <= 2);
    QVERIFY2(qAbs(box.center().y() - (areaTop + areaBottom) / 2) <= 3,
             qPrintable(QString::number(box.center().y())));
    // White, bold and about 0.37 of the height (0.33 of the width for bubble2): a digit
    // of a 22 px font is well over 10 px high.
    QVERIFY(box.height() >= 12 && box.height() <= 22);
}

void TestButtonDefence::clicks()
{
    ButtonDefence button;
    button.resize(60, 60);
    QSignalSpy clicked(&button, &ButtonDefence::clicked);
    QSignalSpy doubleClicked(&button, &ButtonDefence::doubleClicked);

    // A double click as the system delivers it: press, release, double-click, release.
    sendMouse(&button, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(30, 30));
    sendMouse(&button, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(30, 30));
    sendMouse(&button, QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(30, 30));
    sendMouse(&button, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(30, 30));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(doubleClicked.count(), 1);

    clicked.clear();
    button.setCanMove(true);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mousePress(&button, Qt::RightButton, {}, QPoint(30, 30));
    QTest::mouseRelease(&button, Qt::RightButton, {}, QPoint(30, 30));
    QCOMPARE(clicked.count(), 2);
}

void TestButtonDefence::dragging()
{
    QWidget parent;
    parent.resize(300, 300);
    auto *first = new ButtonDefence(&parent);
    auto *second = new ButtonDefence(&parent);
    first->setGeometry(10, 10, 50, 50);
    second->setGeometry(100, 100, 50, 50);

    // Off: nothing moves.
    sendMouse(first, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    sendMouse(first, QEvent::MouseMove, Qt::LeftButton, QPoint(25, 35));
    sendMouse(first, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(25, 35));
    QCOMPARE(first->pos(), QPoint(10, 10));

    first->setCanMove(true);
    second->setCanMove(true);
    // Right button: clicked, but no drag.
    sendMouse(first, QEvent::MouseButtonPress, Qt::RightButton, QPoint(5, 5));
    sendMouse(first, QEvent::MouseMove, Qt::RightButton, QPoint(25, 35));
    sendMouse(first, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(25, 35));
    QCOMPARE(first->pos(), QPoint(10, 10));

    sendMouse(first, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    sendMouse(second, QEvent::MouseMove, Qt::LeftButton, QPoint(25, 35));
    QCOMPARE(second->pos(), QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPoint(25, 35), first->mapToGlobal(QPoint(25, 35)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(false);
    QApplication::sendEvent(first, &move);
    QCOMPARE(first->pos(), QPoint(30, 40));
    sendMouse(first, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(5, 5));
    sendMouse(first, QEvent::MouseMove, Qt::NoButton, QPoint(40, 40));
    QCOMPARE(first->pos(), QPoint(30, 40));
}

void TestButtonDefence::betweenPixelsShowsItsSteps_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("offset");
    ChildPlaces::addRows(QString(), {1.25, 1.5}, {QPoint(11, 7), QPoint(13, 7)});
}

// As a child whose origin falls between two pixels, the button's kept picture is painted for
// the ratio of the pixels it lands on: it shows what its steps painted straight onto the widget
// show, not a picture made for a ratio of 1 and stretched.
void TestButtonDefence::betweenPixelsShowsItsSteps()
{
    QFETCH(qreal, ratio);
    QFETCH(QPoint, offset);
    const QRect geometry(offset, QSize(47, 43));
    const QSize parentSize(80, 70);
    const QImage expected = ChildPlaces::render(std::make_unique<DefenceSteps>(), geometry, parentSize, ratio);
    // The first paint makes the picture, the second blits it.
    const QImage kept = ChildPlaces::render(std::make_unique<ButtonDefence>(), geometry, parentSize, ratio, 2);
    const int difference = ZebTest::largestDifference(kept, expected);
    QVERIFY2(difference <= 2, qPrintable(QString("differs by %1").arg(difference)));
}

ZEB_TEST(TestButtonDefence)
#include "tst_buttondefence.moc"
