#include "gaugecloud.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "drawing/iconfont.h"
#include "values/enumvalue.h"

#include <QConicalGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtMath>

GaugeCloud::GaugeCloud(QWidget *parent)
    : QWidget(parent)
    , baseColor(63, 67, 76)
    , bgColor(25, 31, 37)
    , arcColor(41, 45, 54)
    , borderColor(34, 163, 169)
    , textColor(210, 210, 210)
    , enterColor(14, 153, 160)
    , pressColor(255, 255, 255)
    , iconText(QStringLiteral("0xf0d7"))
    , centerText(QStringLiteral("0xf021"))
    , cloudStyle(CloudStyle_Black)
    , autoRepeat(true)
    , autoRepeatDelay(500)
    , autoRepeatInterval(200)
    , hover(false)
    , pressed(false)
    , areaPressed(false)
    , repeating(false)
    , position(0)
    , picture(new KeyedFace<double>(true))
{
    // Precise timers: a coarse one may fire a twentieth early, and the pace of a held
    // button is what the user feels.
    delayTimer = new QTimer(this);
    delayTimer->setSingleShot(true);
    delayTimer->setTimerType(Qt::PreciseTimer);
    timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(autoRepeatInterval);
    // A negative interval repeats nothing; 0 waits a millisecond between repetitions rather
    // than keep a core busy while the button is held.
    connect(delayTimer, &QTimer::timeout, this, [this] {
        repeating = true;
        if (autoRepeatInterval >= 0) {
            timer->start();
        }
    });
    connect(timer, &QTimer::timeout, this, &GaugeCloud::checkPressed);

    setFont(IconFont::fontAwesome());
    setMouseTracking(true);
}

GaugeCloud::~GaugeCloud() = default;

// The area under `point` (widget pixels) for the current size: 8 for the centre button, 0 to
// 7 for the arrows clockwise from the bottom, -1 for none.
int GaugeCloud::areaAt(const QPointF &point) const
{
    const int side = qMin(width(), height());
    const double r = side / 10.0;
    const QPointF c = rect().center();
    if (QLineF(c, point).length() <= side / 3.3333333333333335 / 2) {
        return 8;
    }

    // Top left corners of the arrows' squares, in units of r from the centre.
    static const QPointF corners[] = {
        {-0.5, 2.6}, {-2.65, 1.65}, {-3.6, -0.5}, {-2.65, -2.65},
        {-0.5, -3.6}, {1.65, -2.65}, {2.6, -0.5}, {1.65, 1.65},
    };
    for (int i = 0; i < 8; ++i) {
        if (QRectF(c + corners[i] * r, QSizeF(r, r)).contains(point)) {
            return i;
        }
    }
    return -1;
}

// The area whose glyph lights up: the one under the pointer, if any.
int GaugeCloud::litArea() const
{
    return hover ? areaAt(lastPoint) : -1;
}

void GaugeCloud::enterEvent(QEvent *)
{
    hover = true;
    update();
}

void GaugeCloud::leaveEvent(QEvent *)
{
    hover = false;
    update();
}

void GaugeCloud::mousePressEvent(QMouseEvent *event)
{
    pressed = true;
    repeating = false;
    lastPoint = event->pos();
    const int area = areaAt(event->localPos());
    if (area >= 0) {
        position = area;
        areaPressed = true;
        emit mousePressed(position);
        if (autoRepeat) {
            delayTimer->start(qMax(0, autoRepeatDelay));
        }
    }
    update();
}

// Held over another area, the press moves there, and the repetitions go on with it.
void GaugeCloud::mouseMoveEvent(QMouseEvent *event)
{
    lastPoint = event->pos();
    if (pressed) {
        const int area = areaAt(event->localPos());
        if (area >= 0 && (area != position || !areaPressed)) {
            position = area;
            areaPressed = true;
            emit mousePressed(position);
        }
    }
    update();
}

// Every release is reported, also one after a press that hit no area: it then carries the
// area of the last press that hit one (0, the bottom arrow, before any did).
void GaugeCloud::mouseReleaseEvent(QMouseEvent *)
{
    delayTimer->stop();
    timer->stop();
    pressed = false;
    areaPressed = false;
    repeating = false;
    update();
    emit mouseReleased(position);
}

void GaugeCloud::checkPressed()
{
    if (pressed) {
        emit mousePressed(position);
    } else {
        timer->stop();
    }
}

// The pad changes only with the lit glyph and whether it is pressed, so a paint at rest, or
// a move within one area, is a blit.
void GaugeCloud::paintEvent(QPaintEvent *)
{
    const int lit = litArea();
    QPainter painter(this);
    picture->draw(&painter, this, lit * 2 + (pressed ? 1 : 0), [this](QPainter *p) {
        toDesignBox(p, this);
        drawCircles(p);
        drawText(p);
    });
}

void GaugeCloud::drawCircle(QPainter *painter, int radius, const QBrush &brush)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawEllipse(QPointF(0, 0), radius, radius);
    painter->restore();
}

// A conical gradient about the centre, from 100 degrees, through four stops.
static QConicalGradient ringGradient(const QColor &first, const QColor &second, const QColor &third)
{
    QConicalGradient gradient(0, 0, 100);
    gradient.setColorAt(0, first);
    gradient.setColorAt(0.4, second);
    gradient.setColorAt(0.7, third);
    gradient.setColorAt(1, first);
    return gradient;
}

void GaugeCloud::drawCircles(QPainter *painter)
{
    const bool centreLit = litArea() == 8;
    switch (cloudStyle) {
    case CloudStyle_Black:
    case CloudStyle_Custom:
        drawCircle(painter, 99, bgColor);
        painter->save();
        painter->setPen(QPen(arcColor, 10));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QPointF(0, 0), 91, 91);
        painter->restore();
        drawCircle(painter, 83, baseColor);
        drawCircle(painter, 40, arcColor);
        drawCircle(painter, 33, borderColor);
        drawCircle(painter, 30, centreLit ? bgColor : baseColor);
        break;
    case CloudStyle_White:
        drawCircle(painter, 99, QColor(249, 249, 249));
        drawCircle(painter, 90, ringGradient(QColor(34, 163, 169), QColor(240, 201, 136), QColor(211, 77, 37)));
        drawCircle(painter, 83, QColor(245, 245, 245));
        drawCircle(painter, 33, QColor(208, 208, 208));
        drawCircle(painter, 30, centreLit ? QColor(255, 255, 255) : QColor(245, 245, 245));
        break;
    case CloudStyle_Blue:
    case CloudStyle_Purple: {
        // A shaded ring round a plain face, the button's border and the button.
        static const struct {
            QColor ring[3];
            QColor face;
            QColor border;
            QColor lit;
            QColor rest;
        } looks[] = {
            {{QColor(79, 163, 219), QColor(227, 183, 106), QColor(217, 178, 109)}, QColor(31, 66, 98),
             QColor(23, 54, 81), QColor(35, 82, 133), QColor(34, 73, 115)},
            {{QColor(87, 87, 155), QColor(129, 82, 130), QColor(54, 89, 166)}, QColor(55, 55, 92),
             QColor(49, 48, 82), QColor(85, 81, 137), QColor(62, 59, 103)},
        };
        const auto &look = looks[cloudStyle == CloudStyle_Blue ? 0 : 1];
        drawCircle(painter, 99, ringGradient(look.ring[0], look.ring[1], look.ring[2]));
        drawCircle(painter, 91, look.face);
        drawCircle(painter, 33, look.border);
        drawCircle(painter, 30, centreLit ? look.lit : look.rest);
        break;
    }
    }
}

// The glyph of a code written in hexadecimal with an optional "0x"; a code that is not one
// (or is 0) shows nothing.
QString GaugeCloud::glyph(const QString &code)
{
    bool ok = false;
    const uint value = QString(code).remove(QStringLiteral("0x")).toUInt(&ok, 16);
    if (!ok || value == 0 || value > 0x10FFFF) {
        return QString();
    }
    return QString::fromUcs4(&value, 1);
}

void GaugeCloud::drawText(QPainter *painter)
{
    const int lit = litArea();
    auto colorOf = [this, lit](int area) {
        if (area != lit) {
            return textColor;
        }
        return pressed ? pressColor : enterColor;
    };

    QFont iconFont = font();
    iconFont.setHintingPreference(QFont::PreferNoHinting);

    painter->save();
    iconFont.setPixelSize(30);
    painter->setFont(iconFont);
    painter->setPen(colorOf(8));
    painter->drawText(QRectF(-100, -100, 200, 200), Qt::AlignCenter, glyph(centerText));

    // Arrow i stands 45 x i degrees clockwise from the bottom.
    iconFont.setPixelSize(28);
    painter->setFont(iconFont);
    const QString arrow = glyph(iconText);
    for (int i = 0; i < 8; ++i) {
        painter->setPen(colorOf(i));
        painter->drawText(QRectF(-7, 55, 15, 15), Qt::AlignCenter, arrow);
        painter->rotate(45);
    }
    painter->restore();
}

void GaugeCloud::changeFace()
{
    picture->invalidate();
    update();
}

QColor GaugeCloud::getBaseColor() const { return baseColor; }
QColor GaugeCloud::getBgColor() const { return bgColor; }
QColor GaugeCloud::getArcColor() const { return arcColor; }
QColor GaugeCloud::getBorderColor() const { return borderColor; }
QColor GaugeCloud::getTextColor() const { return textColor; }
QColor GaugeCloud::getEnterColor() const { return enterColor; }
QColor GaugeCloud::getPressColor() const { return pressColor; }
QString GaugeCloud::getIconText() const { return iconText; }
QString GaugeCloud::getCenterText() const { return centerText; }
GaugeCloud::CloudStyle GaugeCloud::getCloudStyle() const { return cloudStyle; }
bool GaugeCloud::getAutoRepeat() const { return autoRepeat; }
int GaugeCloud::getAutoRepeatDelay() const { return autoRepeatDelay; }
int GaugeCloud::getAutoRepeatInterval() const { return autoRepeatInterval; }

QSize GaugeCloud::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeCloud::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugeCloud::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void GaugeCloud::setBaseColor(const QColor &baseColor)
{
    if (assignChanged(this->baseColor, baseColor)) {
        changeFace();
    }
}

void GaugeCloud::setArcColor(const QColor &arcColor)
{
    if (assignChanged(this->arcColor, arcColor)) {
        changeFace();
    }
}

void GaugeCloud::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        changeFace();
    }
}

void GaugeCloud::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void GaugeCloud::setEnterColor(const QColor &enterColor)
{
    if (assignChanged(this->enterColor, enterColor)) {
        changeFace();
    }
}

void GaugeCloud::setPressColor(const QColor &pressColor)
{
    if (assignChanged(this->pressColor, pressColor)) {
        changeFace();
    }
}

void GaugeCloud::setIconText(const QString &iconText)
{
    if (assignChanged(this->iconText, iconText)) {
        changeFace();
    }
}

void GaugeCloud::setCenterText(const QString &centerText)
{
    if (assignChanged(this->centerText, centerText)) {
        changeFace();
    }
}

void GaugeCloud::setCloudStyle(const CloudStyle &cloudStyle)
{
    if (!assignEnumerator(this->cloudStyle, cloudStyle)) {
        return;
    }
    switch (cloudStyle) {
    case CloudStyle_Black:
        bgColor = QColor(25, 31, 37);
        baseColor = QColor(63, 67, 76);
        arcColor = QColor(41, 45, 54);
        borderColor = QColor(34, 163, 169);
        textColor = QColor(210, 210, 210);
        enterColor = QColor(14, 153, 160);
        pressColor = QColor(255, 255, 255);
        break;
    case CloudStyle_White:
        textColor = QColor(150, 150, 150);
        pressColor = QColor(50, 50, 50);
        break;
    case CloudStyle_Blue:
        textColor = QColor(75, 165, 221);
        pressColor = QColor(67, 193, 251);
        break;
    case CloudStyle_Purple:
        textColor = QColor(146, 144, 198);
        pressColor = QColor(160, 160, 198);
        break;
    case CloudStyle_Custom:
        break;
    }
    changeFace();
}

void GaugeCloud::setAutoRepeat(bool autoRepeat)
{
    this->autoRepeat = autoRepeat;
}

void GaugeCloud::setAutoRepeatDelay(int autoRepeatDelay)
{
    this->autoRepeatDelay = autoRepeatDelay;
}

void GaugeCloud::setAutoRepeatInterval(int autoRepeatInterval)
{
    if (assignChanged(this->autoRepeatInterval, autoRepeatInterval)) {
        // Held repetitions take the new pace at once; a negative interval ends them, as it
        // would have given none had it been set before the press, and a valid one after it
        // starts them again while the button is still held past the delay.
        timer->setInterval(qMax(1, autoRepeatInterval));
        if (autoRepeatInterval < 0) {
            timer->stop();
        } else if (repeating && !timer->isActive()) {
            timer->start();
        }
    }
}
