#include "scantantan.h"

#include "cache/keptpictures.h"
#include "motion/shownmotion.h"
#include "sweepdisc_p.h"
#include "values/assign.h"
#include "values/drawbounds.h"
#include "values/valuerange.h"

#include <QConicalGradient>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPair>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QtMath>

#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// The pulse: the avatar's radius runs through these values, each leg taking PulseLegMs.
constexpr int PulseRadii[] = {40, 50, 30, 40};
constexpr int PulseLegMs = 300;

} // namespace

ScanTanTan::ScanTanTan(QWidget *parent)
    : QWidget(parent)
    , image(QStringLiteral(":/image/head.jpg"))
    , imageBorderWidth(5)
    , imageBorderColor(255, 255, 255)
    , scanRadius(98)
    , scanWidth(2)
    , ringWidth(5)
    , scanStep(2)
    , ringStep(2)
    , scanColor(255, 0, 0)
    , ringColor(255, 0, 0)
    , pressed(false)
    , imageRadius(50)
    , currentRadius(40)
    , scanAngle(0)
    , sweep(new SweepDisc)
    , avatars(new KeptPictures<int>)
    , ringSprites(new KeptPictures<QPair<QPair<int, int>, quint32>>)
    , edges(new ScanEdges)
{
    sweep->setColor(scanColor);

    // The sweep turns and the rings grow on the same tick; the repaint that the sweep asks
    // for shows both.
    timer = new ShownTimer(this);
    timer->setInterval(15);
    connect(timer, &QTimer::timeout, this, &ScanTanTan::changeScan);
    connect(timer, &QTimer::timeout, this, &ScanTanTan::changeRing);
    timer->start();

    // Animations of no property, read only through their values.
    animationGroup = new QSequentialAnimationGroup(this);
    for (int leg = 0; leg + 1 < int(std::size(PulseRadii)); ++leg) {
        auto *animation = new QPropertyAnimation(this, QByteArray(), animationGroup);
        animation->setDuration(PulseLegMs);
        animation->setStartValue(PulseRadii[leg]);
        animation->setEndValue(PulseRadii[leg + 1]);
        connect(animation, &QPropertyAnimation::valueChanged, this, &ScanTanTan::updateImage);
        animationGroup->addAnimation(animation);
    }
    ShownMotion::pauseWhileHidden(this, animationGroup);
}

ScanTanTan::~ScanTanTan() = default;

void ScanTanTan::mousePressEvent(QMouseEvent *event)
{
    if (pressed) {
        return;
    }
    // Measured in design units from the centre the drawing uses, so presses count exactly
    // where the avatar is drawn.
    const int side = qMin(width(), height());
    if (side <= 0) {
        return;
    }
    const double distance = twoPtDistance(QPointF(width() / 2, height() / 2), event->pos()) / (side / 200.0);
    if (ValueRange::toInt(distance) > imageRadius) {
        return;
    }
    pressed = true;
    // The avatar keeps the radius the pulse had reached.
    animationGroup->stop();
    update();
}

// Only the press had to be on the avatar: the release sends out the ring wherever it is.
void ScanTanTan::mouseReleaseEvent(QMouseEvent *)
{
    if (!pressed) {
        return;
    }
    // Invisible until the next tick gives it its first opacity.
    rings.append({imageRadius, float(ringWidth), 255});
    pressed = false;
    animationGroup->start();
    update();
}

void ScanTanTan::transformToDesign(QPainter *painter) const
{
    const int side = qMin(width(), height());
    painter->translate(width() / 2, height() / 2);
    painter->scale(side / 200.0, side / 200.0);
}

void ScanTanTan::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    transformToDesign(&painter);
    drawScan(&painter);
    drawRing(&painter);
    const QRect box = avatarBox();
    if (!box.isEmpty()) {
        avatars->draw(&painter, this, currentRadius, box, [this](QPainter *p) {
            p->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            transformToDesign(p);
            drawImage(p);
        });
    }
}

// The widget pixels that the avatar of the current radius may touch.
QRect ScanTanTan::avatarBox() const
{
    return designBox(DrawBounds::extent(qAbs(qint64(currentRadius))));
}

// The widget pixels within `reach` design units of the centre, and a margin for antialiasing.
QRect ScanTanTan::designBox(double reach) const
{
    reach = reach * (qMin(width(), height()) / 200.0) + 2;
    const QPointF centre(width() / 2, height() / 2);
    return DrawBounds::rect(centre - QPointF(reach, reach), centre + QPointF(reach, reach)).toAlignedRect() & rect();
}

QConicalGradient ScanTanTan::sweepGradient() const
{
    QConicalGradient gradient(0, 0, scanAngle);
    QColor color = scanColor;
    color.setAlpha(50);
    gradient.setColorAt(0, color);
    color.setAlpha(0);
    gradient.setColorAt(1, color);
    return gradient;
}

QRectF ScanTanTan::sweepRect() const
{
    const double radius = DrawBounds::length(scanRadius);
    return QRectF(-radius, -radius, 2 * radius, 2 * radius);
}

// A full-turn pie in the conical gradient, outlined with a pen of the same gradient: a disc,
// its rim and the straight edge from the centre out along the start angle.  Disc and rim do
// not move, only their colours turn, so they come from the sweep's tables; the straight edge
// of each angle is kept too and composed over them.
void ScanTanTan::drawScan(QPainter *painter)
{
    const double radius = DrawBounds::length(scanRadius);
    const int penWidth = DrawBounds::penWidth(scanWidth);
    const auto paintEdge = [this, radius, penWidth](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        transformToDesign(p);
        p->setPen(QPen(QBrush(sweepGradient()), penWidth, Qt::SolidLine, Qt::FlatCap));
        const double radians = qDegreesToRadians(double(scanAngle));
        p->drawLine(QPointF(0, 0), QPointF(radius * std::cos(radians), -radius * std::sin(radians)));
    };

    // The edge of the last frame comes off the sweep's frame before the sweep turns on.
    edges->restore(sweep.get());
    const bool swept = sweep->prepare(painter, this, QPointF(width() / 2, height() / 2), scanAngle,
                                      QBrush(sweepGradient()), [this](QPainter *p, const QBrush &brush, bool outline) {
                                          transformToDesign(p);
                                          if (outline) {
                                              QPen pen;
                                              pen.setWidth(DrawBounds::penWidth(scanWidth));
                                              pen.setBrush(brush);
                                              p->setPen(pen);
                                              p->setBrush(Qt::NoBrush);
                                          } else {
                                              p->setPen(Qt::NoPen);
                                              p->setBrush(brush);
                                          }
                                          p->drawEllipse(sweepRect());
                                      });
    const bool composed = swept && edges->compose(this, sweep.get(), scanAngle, designBox(radius + penWidth), paintEdge);
    if (swept) {
        sweep->blit(painter);
    }
    if (!composed) {
        painter->save();
        painter->resetTransform();
        paintEdge(painter);
        painter->restore();
    }
}

void ScanTanTan::drawRing(QPainter *painter)
{
    for (const Ring &ring : qAsConst(rings)) {
        const int alpha = qBound(0, 255 - ring.alpha, 255);
        const double penWidth = qBound(0.0, double(ring.width), 32767.0);
        const double radius = DrawBounds::extent(ring.radius);
        quint32 widthBits;
        std::memcpy(&widthBits, &ring.width, sizeof widthBits);
        const QRect box = designBox(radius + penWidth / 2);
        if (box.isEmpty()) {
            continue;
        }
        ringSprites->draw(painter, this, qMakePair(qMakePair(ring.radius, alpha), widthBits), box,
                          [this, alpha, penWidth, radius](QPainter *p) {
                              p->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                              transformToDesign(p);
                              QColor color = ringColor;
                              color.setAlpha(alpha);
                              p->setPen(QPen(color, penWidth));
                              p->setBrush(Qt::NoBrush);
                              p->drawEllipse(QPointF(0, 0), radius, radius);
                          });
    }
}

// Clipped to the avatar's circle, so only the inner half of the border's width shows.
void ScanTanTan::drawImage(QPainter *painter)
{
    painter->save();
    const double radius = currentRadius;
    const QRectF square(-radius, -radius, 2 * radius, 2 * radius);
    QPainterPath circle;
    circle.addEllipse(square);
    painter->setClipPath(circle);
    if (!image.isNull()) {
        painter->drawPixmap(square, image, QRectF(image.rect()));
    }
    painter->setPen(QPen(imageBorderColor, DrawBounds::penWidth(imageBorderWidth)));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(square);
    painter->restore();
}

// From 0 the sweep runs 360, 358, ..., 2, 360: clockwise on screen.  A negative step turns
// it the other way, kept within one turn.
void ScanTanTan::changeScan()
{
    qint64 angle = qint64(scanAngle) - scanStep;
    if (angle <= 0) {
        angle = 360;
    } else if (angle > 360) {
        angle = (angle - 1) % 360 + 1;
    }
    scanAngle = int(angle);
    // A tick changes nothing outside the sweep, the rings and the avatar.
    update(tickBox());
}

// The widget pixels that the sweep, the rings and the avatar may touch.
QRect ScanTanTan::tickBox() const
{
    double reach = std::abs(double(DrawBounds::length(scanRadius))) + DrawBounds::penWidth(scanWidth);
    for (const Ring &ring : rings) {
        reach = qMax(reach, DrawBounds::extent(ring.radius) + qBound(0.0, double(ring.width), 32767.0));
    }
    reach = qMax(reach, double(DrawBounds::extent(qAbs(qint64(currentRadius)))) + DrawBounds::penWidth(imageBorderWidth));
    return designBox(reach);
}

// Every ring grows, thins and fades on each tick until it reaches the sweep's edge, where
// it is removed.  No repaint here: the sweep's on the same tick shows it.
void ScanTanTan::changeRing()
{
    for (auto ring = rings.begin(); ring != rings.end();) {
        if (scanRadius <= 0 || ring->radius >= scanRadius) {
            ring = rings.erase(ring);
            continue;
        }
        ring->radius = DrawBounds::saturate(qint64(ring->radius) + ringStep);
        ring->width = float(ringWidth) - float(ring->radius) * (float(ringWidth) / float(scanRadius));
        ring->alpha = DrawBounds::saturate(qint64(255 / scanRadius) * ring->radius);
        ++ring;
    }
}

void ScanTanTan::updateImage(const QVariant &value)
{
    if (isVisible()) {
        currentRadius = value.toInt();
        update();
    }
}

double ScanTanTan::twoPtDistance(const QPointF &pt1, const QPointF &pt2)
{
    return QLineF(pt1, pt2).length();
}

void ScanTanTan::changeAvatar()
{
    avatars->clear();
    update();
}

QPixmap ScanTanTan::getImage() const { return image; }
int ScanTanTan::getImageBorderWidth() const { return imageBorderWidth; }
QColor ScanTanTan::getImageBorderColor() const { return imageBorderColor; }
int ScanTanTan::getScanRadius() const { return scanRadius; }
int ScanTanTan::getScanWidth() const { return scanWidth; }
int ScanTanTan::getRingWidth() const { return ringWidth; }
int ScanTanTan::getScanStep() const { return scanStep; }
int ScanTanTan::getRingStep() const { return ringStep; }
QColor ScanTanTan::getScanColor() const { return scanColor; }
QColor ScanTanTan::getRingColor() const { return ringColor; }

QSize ScanTanTan::sizeHint() const
{
    return QSize(200, 200);
}

QSize ScanTanTan::minimumSizeHint() const
{
    return QSize(50, 50);
}

void ScanTanTan::setImage(const QPixmap &image)
{
    if (image.isNull()) {
        return;
    }
    this->image = image;
    changeAvatar();
}

void ScanTanTan::setImageBorderWidth(int imageBorderWidth)
{
    if (assignChanged(this->imageBorderWidth, imageBorderWidth)) {
        changeAvatar();
    }
}

void ScanTanTan::setImageBorderColor(const QColor &imageBorderColor)
{
    if (assignChanged(this->imageBorderColor, imageBorderColor)) {
        changeAvatar();
    }
}

void ScanTanTan::setScanRadius(int scanRadius)
{
    if (assignChanged(this->scanRadius, scanRadius)) {
        sweep->invalidate();
        edges->clear();
        update();
    }
}

void ScanTanTan::setScanWidth(int scanWidth)
{
    if (assignChanged(this->scanWidth, scanWidth)) {
        sweep->invalidate();
        edges->clear();
        update();
    }
}

void ScanTanTan::setRingWidth(int ringWidth)
{
    if (assignChanged(this->ringWidth, ringWidth)) {
        update();
    }
}

void ScanTanTan::setScanStep(int scanStep)
{
    if (assignChanged(this->scanStep, scanStep)) {
        update();
    }
}

void ScanTanTan::setRingStep(int ringStep)
{
    if (assignChanged(this->ringStep, ringStep)) {
        update();
    }
}

void ScanTanTan::setScanColor(const QColor &scanColor)
{
    if (assignChanged(this->scanColor, scanColor)) {
        sweep->setColor(scanColor);
        edges->clear();
        update();
    }
}

void ScanTanTan::setRingColor(const QColor &ringColor)
{
    if (assignChanged(this->ringColor, ringColor)) {
        ringSprites->clear();
        update();
    }
}
