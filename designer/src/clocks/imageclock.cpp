#include "imageclock.h"

#include "enumvalue.h"
#include "systemservices.h"

#include <QAction>
#include <QPainter>
#include <QTimer>

#include <iterator>

namespace {

// Menu texts of the looks, in the order of ClockStyle.
const char *const clockStyleCaptions[] = {"黑色风格", "银色风格", "红色风格", "花瓣风格"};

// Menu texts of the second hand's movements, in the order of SecondStyle.  The effect
// action always offers the movement after the current one.
const char *const secondCaptions[] = {"普通效果", "弹簧效果", "连续效果", "隐藏效果"};

QString nextSecondCaption(ImageClock::SecondStyle style)
{
    return QString::fromUtf8(secondCaptions[(int(style) + 1) % int(std::size(secondCaptions))]);
}

// Hands and the centre cap are strips of 13 x 129 pixels pointing at twelve, drawn with
// their middle on the pivot.
const QRect handRect(-6, -64, 13, 129);

} // namespace

ImageClock::ImageClock(QWidget *parent)
    : QWidget(parent)
    , clockStyle(ClockStyle_System)
    , secondStyle(SecondStyle_Normal)
    , hour(0)
    , min(0)
    , sec(0)
    , msec(0)
    , secondAngle(0)
{
    setFont(QFont(QStringLiteral("Microsoft Yahei"), 9));

    for (const char *caption : clockStyleCaptions) {
        QAction *action = new QAction(QString::fromUtf8(caption), this);
        connect(action, &QAction::triggered, this, &ImageClock::doAction);
        addAction(action);
    }
    secondStyleAction = new QAction(nextSecondCaption(SecondStyle_Normal), this);
    connect(secondStyleAction, &QAction::triggered, this, &ImageClock::doAction);
    addAction(secondStyleAction);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    imageNames << QStringLiteral("trad") << QStringLiteral("system") << QStringLiteral("modern")
               << QStringLiteral("flower");

    timer = new QTimer(this);
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &ImageClock::updateTime);
    timer->start();

    springTimer = new QTimer(this);
    springTimer->setInterval(30);
    connect(springTimer, &QTimer::timeout, this, &ImageClock::updateSpring);

    loadImages();
    updateTime();
}

ImageClock::~ImageClock()
{
    timer->stop();
    springTimer->stop();
}

void ImageClock::loadImages()
{
    const QString name = imageNames.at(clockStyle);
    const auto picture = [&name](const char *pattern) {
        return QImage(QString::fromLatin1(pattern).arg(name));
    };
    bgImage = picture(":/image/clock_%1.png");
    hourImage = picture(":/image/clock_%1_h.png");
    minImage = picture(":/image/clock_%1_m.png");
    secImage = picture(":/image/clock_%1_s.png");
    dotImage = picture(":/image/clock_%1_dot.png");
    highlightsImage = picture(":/image/clock_%1_highlights.png");
}

void ImageClock::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    drawBg(&painter);
    painter.translate(width() / 2, height() / 2);
    drawHour(&painter);
    drawMin(&painter);
    drawSec(&painter);
    drawDot(&painter);
}

void ImageClock::drawBg(QPainter *painter)
{
    // The face keeps its own size around QRect::center, which lies half a pixel up and
    // left of the true middle; the highlights lie on the face, beneath the hands.
    const QPoint centre = rect().center();
    painter->save();
    painter->drawImage(centre - QPoint(bgImage.width() / 2, bgImage.height() / 2), bgImage);
    painter->drawImage(centre - QPoint(bgImage.width() / 2, bgImage.height() / 2), highlightsImage);
    painter->restore();
}

void ImageClock::drawHand(QPainter *painter, const QImage &image, double angle)
{
    painter->save();
    painter->rotate(angle);
    painter->drawImage(handRect, image);
    painter->restore();
}

void ImageClock::drawHour(QPainter *painter)
{
    drawHand(painter, hourImage, (hour + min / 60.0) * 30);
}

void ImageClock::drawMin(QPainter *painter)
{
    drawHand(painter, minImage, (min + sec / 60.0) * 6);
}

void ImageClock::drawSec(QPainter *painter)
{
    if (secondStyle != SecondStyle_Hide) {
        drawHand(painter, secImage, secondAngle);
    }
}

void ImageClock::drawDot(QPainter *painter)
{
    drawHand(painter, dotImage, 0);
}

void ImageClock::doAction()
{
    const QAction *action = qobject_cast<QAction *>(sender());
    if (!action) {
        return;
    }
    const QString text = action->text();
    for (int i = 0; i < int(std::size(clockStyleCaptions)); ++i) {
        if (text == QString::fromUtf8(clockStyleCaptions[i])) {
            setClockStyle(ClockStyle(i));
            return;
        }
    }
    for (int i = 0; i < int(std::size(secondCaptions)); ++i) {
        if (text == QString::fromUtf8(secondCaptions[i])) {
            setSecondStyle(SecondStyle(i));
            return;
        }
    }
}

void ImageClock::updateTime()
{
    const QTime now = SystemServices::now().time();
    hour = now.hour();
    min = now.minute();
    sec = now.second();
    msec = now.msec();

    if (secondStyle != SecondStyle_Hide) {
        secondAngle = (sec + msec / 1000.0) * 6;
        if (secondStyle == SecondStyle_Spring) {
            // Overshoot by five degrees; the spring timer puts the hand back.
            secondAngle += 5;
            springTimer->start();
        }
    }
    update();
}

void ImageClock::updateSpring()
{
    secondAngle = (sec + msec / 1000.0) * 6;
    update();
    springTimer->stop();
}

ImageClock::ClockStyle ImageClock::getClockStyle() const { return clockStyle; }
ImageClock::SecondStyle ImageClock::getSecondStyle() const { return secondStyle; }

QSize ImageClock::sizeHint() const
{
    return QSize(130, 130);
}

QSize ImageClock::minimumSizeHint() const
{
    return QSize(130, 130);
}

void ImageClock::setClockStyle(const ClockStyle &clockStyle)
{
    if (assignEnumerator(this->clockStyle, clockStyle)) {
        loadImages();
        update();
    }
}

void ImageClock::setSecondStyle(const SecondStyle &secondStyle)
{
    if (!assignEnumerator(this->secondStyle, secondStyle)) {
        return;
    }
    timer->setInterval(secondStyle == SecondStyle_Continue ? 100 : 1000);
    secondStyleAction->setText(nextSecondCaption(secondStyle));
    if (secondStyle == SecondStyle_Normal) {
        // A hand that was hidden comes back at once, in its place.
        updateTime();
    } else {
        update();
    }
}

void ImageClock::setSystemDateTime(const QString &year, const QString &month, const QString &day,
                                   const QString &hour, const QString &min, const QString &sec)
{
    SystemServices::setSystemDateTime(year, month, day, hour, min, sec);
}
