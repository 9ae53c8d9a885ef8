#include "imageclock.h"

#include "actionsmenu.h"
#include "clockhands.h"
#include "enumvalue.h"
#include "systemservices.h"

#include <QAction>
#include <QPainter>
#include <QTimer>

#include <iterator>

namespace {

// Menu texts of the looks, in the order of ClockStyle.
const char *const clockStyleCaptions[] = {"黑色风格", "银色风格", "红色风格", "花瓣风格"};

// Hands and the centre cap are strips of 13 x 129 pixels pointing at twelve, drawn with
// their middle on the pivot.
const QRect handRect(-6, -64, 13, 129);

} // namespace

ImageClock::ImageClock(QWidget *parent)
    : QWidget(parent)
    , clockStyle(ClockStyle_System)
    , secondStyle(SecondStyle_Normal)
    , hands(new ClockHands(this))
{
    setFont(QFont(QStringLiteral("Microsoft Yahei"), 9));

    for (const char *caption : clockStyleCaptions) {
        QAction *action = new QAction(QString::fromUtf8(caption), this);
        connect(action, &QAction::triggered, this, &ImageClock::doAction);
        addAction(action);
    }
    connect(hands->action, &QAction::triggered, this, &ImageClock::doAction);
    addAction(hands->action);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    imageNames << QStringLiteral("trad") << QStringLiteral("system") << QStringLiteral("modern")
               << QStringLiteral("flower");

    connect(hands->timer, &QTimer::timeout, this, &ImageClock::updateTime);
    connect(hands->springTimer, &QTimer::timeout, this, &ImageClock::updateSpring);

    loadImages();
    updateTime();
}

ImageClock::~ImageClock() = default;

// The context menu runs from a menu this control does not hold on the stack, so that the
// control may be deleted while it is open.
bool ImageClock::event(QEvent *event)
{
    if (runActionsMenu(this, event)) {
        return true;
    }
    return QWidget::event(event);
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
    drawHand(painter, hourImage, hands->hourAngle());
}

void ImageClock::drawMin(QPainter *painter)
{
    drawHand(painter, minImage, hands->minuteAngle());
}

void ImageClock::drawSec(QPainter *painter)
{
    if (secondStyle != SecondStyle_Hide) {
        drawHand(painter, secImage, hands->secondAngle);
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
    if (action == hands->action) {
        setSecondStyle(SecondStyle(hands->styleOfAction()));
    }
}

void ImageClock::updateTime()
{
    hands->read();
    update();
}

void ImageClock::updateSpring()
{
    hands->unspring();
    update();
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
    if (hands->setStyle(secondStyle)) {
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
