/*
 * Paints a swimming fish from four translucent parts, each a kept picture found by the motions
 * that shape it. The timer advances one integer phase; paintEvent() turns it into sway, fin beat
 * and tail swings, and draws head with body, the two fins and the tail, in that order. It also
 * sets headPos, which the head and body painters read, so they must run after that. Colours,
 * lengths and heading are not in the key, so a change to them must clear the frames.
 */
#include "magicfish.h"

#include "cache/cachebounds.h"
#include "cache/keptpictures.h"
#include "motion/shownmotion.h"
#include "values/assign.h"
#include "values/drawbounds.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QtMath>

#include <array>
#include <cmath>
#include <limits>

namespace {

// The phase runs over 0 .. phaseLength - 1; at wave 1 every rate below turns a whole
// number of times over it, so the wrap back to 0 does not jump.
constexpr int phaseLength = 54000;

double sinDegrees(double degrees)
{
    return std::sin(qDegreesToRadians(degrees));
}

double cosDegrees(double degrees)
{
    return std::cos(qDegreesToRadians(degrees));
}

} // namespace

// What one part of the fish (head and body, a fin, the tail) shows: the part, then the
// motions it follows (the sway, the fin beat, the three swings of the tail), each in
// nano-units of a sine, far below anything a pixel shows.  The same look reached from
// another phase may differ in its last bits.
struct MagicFishLook
{
    // Entry 0 is the part, 1 the sway, 2 the fin beat and 3 to 5 the tail's swings; motions a part
    // does not follow stay 0. Equality and hash both take all six, so equal looks hash alike.
    std::array<qint64, 6> parts;

    bool operator==(const MagicFishLook &other) const { return parts == other.parts; }
    friend uint qHash(const MagicFishLook &look, uint seed = 0)
    {
        return qHashRange(look.parts.begin(), look.parts.end(), seed);
    }
};

MagicFish::MagicFish(QWidget *parent)
    : QWidget(parent)
    , headColor(244, 92, 71, 200)
    , bodyColor(244, 92, 71, 220)
    , finColor(244, 92, 71, 150)
    , tailColor(244, 92, 71, 180)
    , baseColor(244, 92, 71, 255)
    , finMove(false)
    , speed(30)
    , wave(1.0)
    , currentAngle(0.0)
    , phase(0)
    , frames(new KeptPictures<MagicFishLook>(CacheBounds::FishLooks, KeptImage::Cut::Trimmed))
{
    // Needs frames to exist, since setLengths() clears them. The length of 10 holds until the
    // first resize.
    setLengths(10);

    timer = new ShownTimer(this);
    connect(timer, &QTimer::timeout, this, &MagicFish::updateValue);
    // Ten ticks a second: at speed 30 and wave 1 the sway advances 30 * 1.2 = 36 degrees a tick,
    // one full sway a second.
    timer->start(100);
}

MagicFish::~MagicFish()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

void MagicFish::changeFrames()
{
    frames->clear();
    update();
}

// Derives every length from the head's, so the fish keeps its proportions: a head of 20 gives body
// 104, fin 36 and tail 16. It asks for no repaint; a caller that needs one calls update() itself.
void MagicFish::setLengths(double headLen)
{
    frames->clear();
    this->headLen = headLen;
    bodyLen = headLen * 5.2;
    finLen = headLen * 1.8;
    tailLen = headLen * 0.8;
}

// Angles run counterclockwise from the right: the -180 flips the sine because y grows downwards.
// From (100, 100), length 10 at angle 90 gives (100, 90). A negative length goes the opposite way.
QPointF MagicFish::calcPoint(const QPointF &point, double length, double angle) const
{
    // Held to the reach of any widget: a head length set far beyond the widget still
    // draws promptly.
    const double x = point.x() + length * cosDegrees(angle);
    const double y = point.y() + length * sinDegrees(angle - 180);
    return QPointF(DrawBounds::coordinate(x), DrawBounds::coordinate(y));
}

// Over one run of the phase, rate 1.2 at wave 1 gives 54000 * 1.2 = 64800 degrees, 180 whole
// turns. A wave so large that the product overflows gives 0 instead of infinity, whose sine would
// be no number.
double MagicFish::phaseAngle(double rate) const
{
    const double degrees = phase * rate * wave;
    return std::isfinite(degrees) ? degrees : 0;
}

void MagicFish::updateValue()
{
    // Worked out in 64 bits; the reset to 0 keeps the sum of a huge speed in the int range
    // as it always has, and a negative speed runs the phase backwards through the same loop.
    qint64 next = phase;
    if (next >= qint64(std::numeric_limits<int>::max()) - speed) {
        next = 0;
    }
    // Phase 53980 at speed 30 gives 54010 and wraps to 10.
    next = (next + speed) % phaseLength;
    // The remainder takes the sign of the sum: phase 10 at speed -30 gives -20, lifted to 53980.
    if (next < 0) {
        next += phaseLength;
    }
    phase = int(next);
    update();
}

void MagicFish::resizeEvent(QResizeEvent *)
{
    // The smaller side decides: 200 x 120 gives a head of 12. This replaces a length given by
    // setHeadLen().
    setLengths(qMin(width(), height()) / 10.0);
}

void MagicFish::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(width() / 2, height() / 2);
    // The head lies ahead of the centre along the unswayed heading, so it stays put while the body
    // swings behind it. With a head of 20 it is 69.3 pixels ahead, and the body of 104 ends 34.7
    // behind the centre.
    headPos = calcPoint(centre, bodyLen / 1.5, currentAngle);
    const double sway = 2 * sinDegrees(phaseAngle(1.2));
    const double angle = currentAngle + sway;
    const QPointF bodyEnd = calcPoint(headPos, bodyLen, angle - 180);
    const QPointF leftFin = calcPoint(headPos, 0.9 * headLen, angle + 110);
    const QPointF rightFin = calcPoint(headPos, 0.9 * headLen, angle - 110);

    // Each part follows the phase through a few angles: a part in a look already kept is a
    // blit.
    const auto nano = [](double value) { return qRound64(value * 1e9); };
    const qint64 swayKey = nano(sway);
    // Still fins share the key 0, so their pictures depend on the sway alone.
    const qint64 finKey = finMove ? nano(sinDegrees(phaseAngle(16.1))) : 0;
    // The kept pictures are painted without antialiasing unless told.
    const auto draw = [&](const MagicFishLook &look, const KeptImage::Painter &part) {
        frames->draw(&painter, this, look, [&part](QPainter *p) {
            p->setRenderHint(QPainter::Antialiasing);
            part(p);
        });
    };
    // The leading number keeps the parts apart: without it, still fins and body at the same sway
    // would share one picture.
    draw({{0, swayKey, 0, 0, 0, 0}}, [&](QPainter *p) {
        drawHead(p);
        drawBody(p, bodyEnd, angle);
    });
    draw({{1, swayKey, finKey, 0, 0, 0}}, [&](QPainter *p) { drawFin(p, leftFin, true, angle); });
    draw({{2, swayKey, finKey, 0, 0, 0}}, [&](QPainter *p) { drawFin(p, rightFin, false, angle); });
    // The rates 1.5, 1.7 and 1.9 and the choice of sine or cosine must match drawTailJoint(),
    // drawTail1() and drawTail2(); otherwise a kept picture would be shown for a tail in another
    // position.
    draw({{3, swayKey, 0, nano(cosDegrees(phaseAngle(1.5))), nano(sinDegrees(phaseAngle(1.7))),
           nano(sinDegrees(phaseAngle(1.9)))}},
         [&](QPainter *p) { drawTail(p, bodyEnd, angle); });
}

void MagicFish::drawHead(QPainter *painter)
{
    const double radius = DrawBounds::coordinate(headLen);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(headColor);
    painter->drawEllipse(headPos, radius, radius);
    painter->restore();
}

void MagicFish::drawBody(QPainter *painter, const QPointF &pos, double angle)
{
    const QPointF p1 = calcPoint(headPos, headLen, angle - 80);
    // The half width at the rear, 0.8 of the head length, equals tailLen, the radius of the tail's
    // root circle, so body and tail meet at the same width.
    const QPointF p2 = calcPoint(pos, headLen * 0.8, angle - 90);
    const QPointF p3 = calcPoint(pos, headLen * 0.8, angle + 90);
    const QPointF p4 = calcPoint(headPos, headLen, angle + 80);
    const QPointF c1 = calcPoint(headPos, bodyLen * 0.56, angle - 130);
    const QPointF c2 = calcPoint(headPos, bodyLen * 0.56, angle + 130);

    QPainterPath path;
    // Runs down one flank, across the rear, back up the other flank and across the head. The
    // control points lie farther out than the corners, which makes the flanks bulge.
    path.moveTo(p1);
    path.quadTo(c1, p2);
    path.lineTo(p3);
    path.quadTo(c2, p4);
    path.lineTo(p1);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(bodyColor);
    painter->drawPath(path);
    painter->restore();
}

void MagicFish::drawFin(QPainter *painter, const QPointF &pos, bool isLeft, double angle)
{
    // Moving fins swing 12 degrees either way; still ones stand open by 2.
    const double open = finMove ? 12 * sinDegrees(phaseAngle(16.1)) : 2;
    QPointF end;
    QPointF control;
    // The two fins mirror each other about the body's axis: the left adds its angles, the right
    // subtracts them.
    if (isLeft) {
        end = calcPoint(pos, finLen, angle + open + 180);
        control = calcPoint(pos, finLen * 1.8, angle + 115 + open);
    } else {
        end = calcPoint(pos, finLen, angle - open - 180);
        control = calcPoint(pos, finLen * 1.8, angle - 115 - open);
    }

    QPainterPath path;
    path.moveTo(pos);
    path.quadTo(control, end);
    path.lineTo(pos);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(finColor);
    painter->drawPath(path);
    painter->restore();
}

void MagicFish::drawTail(QPainter *painter, const QPointF &pos, double angle)
{
    // Each piece of the tail hands its own angle to the next, so the swings add up: at most 2 + 15
    // + 35 = 52 degrees off the heading.
    drawTailRoot(painter, pos);
    drawTailJoint(painter, pos, angle);
}

void MagicFish::drawTailRoot(QPainter *painter, const QPointF &pos)
{
    const double radius = DrawBounds::coordinate(tailLen);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(tailColor);
    painter->drawEllipse(pos, radius, radius);
    painter->restore();
}

// The tail from its root circle on: the joint, the piece between the two and the rest.
void MagicFish::drawTailJoint(QPainter *painter, const QPointF &pos, double angle)
{
    // A cosine, so at phase 0 the joint is at its full 15 degrees while the sine motions are at 0.
    const double joint = angle + 15 * cosDegrees(phaseAngle(1.5));
    // The distance 1.6 is the root's radius 1 plus the joint's 0.6, so the two circles just touch.
    const QPointF jointPos = calcPoint(pos, tailLen * 1.6, joint - 180);
    const double jointRadius = DrawBounds::coordinate(tailLen * 0.6);
    // The corners go out along one side and back along the other; in another order the outline
    // would cross itself.
    const QPointF quad[] = {calcPoint(pos, tailLen, joint - 90), calcPoint(jointPos, tailLen * 0.6, joint - 90),
                            calcPoint(jointPos, tailLen * 0.6, joint + 90), calcPoint(pos, tailLen, joint + 90)};

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(tailColor);
    painter->drawEllipse(jointPos, jointRadius, jointRadius);
    painter->drawPolygon(quad, 4);
    painter->restore();

    drawTail1(painter, jointPos, joint);
}

void MagicFish::drawTail1(QPainter *painter, const QPointF &pos, double angle)
{
    const double radius = tailLen * 0.6;
    const double swing = angle + 35 * sinDegrees(phaseAngle(1.7));
    // With a head of 20 the radius is 9.6, the piece is 29.8 pixels long and its half width
    // narrows from 9.6 to 3.8.
    const QPointF end = calcPoint(pos, radius * 3.1, swing - 180);
    const QPointF quad[] = {calcPoint(pos, radius, swing - 90), calcPoint(end, radius * 0.4, swing - 90),
                            calcPoint(end, radius * 0.4, swing + 90), calcPoint(pos, radius, swing + 90)};

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(tailColor);
    painter->drawPolygon(quad, 4);
    painter->restore();

    // The fin starts at the joint again, not at the end of this piece, and lies over it at the
    // same angle and length.
    drawTail2(painter, pos, swing);
}

void MagicFish::drawTail2(QPainter *painter, const QPointF &pos, double angle)
{
    const double radius = tailLen * 0.6;
    const double length = radius * 3.1;
    // The radius is 0.48 of the head length and the fixed share 0.6, so the half width swings
    // between 0.12 and 1.08 head lengths: 2.4 to 21.6 for a head of 20.
    const double halfWidth = std::abs(sinDegrees(phaseAngle(1.9)) * radius + headLen / 5 * 3);
    const QPointF outerEnd = calcPoint(pos, length, angle - 180);
    // The inner fin is 10 pixels shorter whatever the fish's size.
    const QPointF innerEnd = calcPoint(pos, length - 10, angle - 180);
    // May go below 0: for a head of 20 it runs from -10.9 to 8.3. A negative width only swaps the
    // two rear corners, so the triangle stays whole.
    const double innerHalfWidth = halfWidth - headLen / 1.5;
    const QPointF inner[] = {pos, calcPoint(innerEnd, innerHalfWidth, angle - 90),
                             calcPoint(innerEnd, innerHalfWidth, angle + 90)};
    const QPointF outer[] = {pos, calcPoint(outerEnd, halfWidth, angle - 90), calcPoint(outerEnd, halfWidth, angle + 90)};

    // Translucent: where the two overlap the fin shows darker.
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(tailColor);
    painter->drawPolygon(inner, 3);
    painter->drawPolygon(outer, 3);
    painter->restore();
}

QColor MagicFish::getHeadColor() const { return headColor; }
QColor MagicFish::getBodyColor() const { return bodyColor; }
QColor MagicFish::getFinColor() const { return finColor; }
QColor MagicFish::getTailColor() const { return tailColor; }
QColor MagicFish::getBaseColor() const { return baseColor; }
bool MagicFish::getFinMove() const { return finMove; }
int MagicFish::getSpeed() const { return speed; }
double MagicFish::getWave() const { return wave; }
double MagicFish::getCurrentAngle() const { return currentAngle; }
// The position of the last paint: (0, 0) before the first one, and a changed heading or length
// shows here only after a repaint.
QPointF MagicFish::getHeadPos() const { return headPos; }

QSize MagicFish::sizeHint() const
{
    return QSize(200, 200);
}

QSize MagicFish::minimumSizeHint() const
{
    return QSize(20, 20);
}

void MagicFish::setHeadColor(const QColor &headColor)
{
    if (assignChanged(this->headColor, headColor)) {
        changeFrames();
    }
}

void MagicFish::setBodyColor(const QColor &bodyColor)
{
    if (assignChanged(this->bodyColor, bodyColor)) {
        changeFrames();
    }
}

void MagicFish::setFinColor(const QColor &finColor)
{
    if (assignChanged(this->finColor, finColor)) {
        changeFrames();
    }
}

void MagicFish::setTailColor(const QColor &tailColor)
{
    if (assignChanged(this->tailColor, tailColor)) {
        changeFrames();
    }
}

void MagicFish::setBaseColor(const QColor &baseColor)
{
    if (!assignChanged(this->baseColor, baseColor)) {
        return;
    }
    // The alpha of the given colour does not reach the parts: each gets its own, so that overlaps
    // stay visible.
    auto withAlpha = [&baseColor](int alpha) {
        QColor color = baseColor;
        color.setAlpha(alpha);
        return color;
    };
    headColor = withAlpha(200);
    bodyColor = withAlpha(220);
    finColor = withAlpha(150);
    tailColor = withAlpha(180);
    this->baseColor = tailColor;
    changeFrames();
}

void MagicFish::setFinMove(bool finMove)
{
    if (assignChanged(this->finMove, finMove)) {
        // The frames must go: with the beat at 0 a moving fin has the same key as a still one, but
        // opens by 0 degrees instead of 2.
        changeFrames();
    }
}

void MagicFish::setSpeed(int speed)
{
    if (assignChanged(this->speed, speed)) {
        update();
    }
}

void MagicFish::setWave(double wave)
{
    // The wave enters the keys through phaseAngle(), so kept frames stay right. The finite test
    // comes first so that no infinity or NaN is stored.
    if (std::isfinite(wave) && assignChanged(this->wave, wave)) {
        update();
    }
}

void MagicFish::setCurrentAngle(double currentAngle)
{
    if (std::isfinite(currentAngle) && assignChanged(this->currentAngle, currentAngle)) {
        changeFrames();
    }
}

void MagicFish::setCurrentAngle(int currentAngle)
{
    // The cast picks the double overload; without it this would call itself.
    setCurrentAngle(double(currentAngle));
}

void MagicFish::setHeadLen(int headLen)
{
    // Compares with the length in use, which may come from the last resize.
    if (double(headLen) == this->headLen) {
        return;
    }
    setLengths(headLen);
    update();
}
