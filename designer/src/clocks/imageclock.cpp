#include "imageclock.h"

#include "cache/keptpictures.h"
#include "interaction/actionsmenu.h"
#include "motion/clockhands.h"
#include "systemservices.h"
#include "values/enumvalue.h"

#include <QAction>
#include <QPainter>
#include <QTimer>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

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
    , picture(new KeptPictures<int>)
    , under(new KeptPictures<int>)
    , handPictures(new KeptPictures<qint64>)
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

// The clock is kept as one picture of its own size until a hand moves or the look changes,
// so a clock between two ticks repaints by a blit.  The picture is put together from kept
// pictures as far as they last: the face with the hour hand (a new one each minute), the
// second hand at each place it stops at (the same sixty every minute when it jumps) and the
// centre cap; only the minute hand is drawn anew on every tick.  A sweeping second hand
// ticks ten times a second while the minute hand moves once: the face then keeps the
// minute hand too.
void ImageClock::paintEvent(QPaintEvent *)
{
    const double angles[] = {hands->hourAngle(), hands->minuteAngle(),
                             secondStyle == SecondStyle_Hide ? qQNaN() : hands->secondAngle};
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    const bool minuteUnder = secondStyle == SecondStyle_Continue;
    if (!std::equal(std::begin(angles), std::end(angles), std::begin(shownAngles), same)) {
        if (!same(angles[0], shownAngles[0]) || (minuteUnder && !same(angles[1], shownAngles[1]))) {
            under->clear();
        }
        std::copy(std::begin(angles), std::end(angles), std::begin(shownAngles));
        picture->clear();
    }

    // The face at its own size about the middle, and the hands, each no longer than half
    // the face's strips, about the pivot.
    const QPoint pivot(width() / 2, height() / 2);
    const int reach = int(std::ceil(std::hypot(handRect.width(), handRect.height() / 2.0))) + 1;
    const QRect face(rect().center() - QPoint(bgImage.width() / 2, bgImage.height() / 2), bgImage.size());
    const QRect box = face.united(QRect(pivot - QPoint(reach, reach), pivot + QPoint(reach, reach))).adjusted(-1, -1, 1, 1);
    const auto handBox = [&pivot](double angle) {
        return QTransform::fromTranslate(pivot.x(), pivot.y()).rotate(angle).mapRect(QRectF(handRect)).toAlignedRect()
            .adjusted(-1, -1, 1, 1);
    };
    const auto hints = [](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    };

    QPainter painter(this);
    picture->draw(&painter, this, 0, box, [&](QPainter *p) {
        // The kept pictures are laid where this painter puts widget units: on this picture,
        // whose origin is the box's corner, or on the widget itself where the picture is
        // drawn as it comes.
        const QPoint at = p->worldTransform().map(QPointF()).toPoint();
        under->draw(p, this, 0, box, [&](QPainter *q) {
            hints(q);
            drawBg(q);
            q->translate(pivot);
            drawHour(q);
            if (minuteUnder) {
                drawMin(q);
            }
        }, at);
        hints(p);
        if (!minuteUnder) {
            p->save();
            p->translate(pivot);
            drawMin(p);
            p->restore();
        }
        if (secondStyle != SecondStyle_Hide) {
            const double angle = hands->secondAngle;
            handPictures->draw(p, this, qRound64(angle * 1e6), handBox(angle), [&](QPainter *q) {
                hints(q);
                q->translate(pivot);
                drawSec(q);
            }, at);
        }
        handPictures->draw(p, this, std::numeric_limits<qint64>::min(), handBox(0), [&](QPainter *q) {
            hints(q);
            q->translate(pivot);
            drawDot(q);
        }, at);
    });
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
        picture->clear();
        under->clear();
        handPictures->clear();
        update();
    }
}

void ImageClock::setSecondStyle(const SecondStyle &secondStyle)
{
    if (!assignEnumerator(this->secondStyle, secondStyle)) {
        return;
    }
    // The face keeps the minute hand only while the second hand sweeps.
    under->clear();
    picture->clear();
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
