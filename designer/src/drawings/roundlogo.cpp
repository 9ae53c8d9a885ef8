#include "roundlogo.h"

#include "assign.h"
#include "coveragemask.h"
#include "designbox.h"
#include "shownmotion.h"

#include <QPainter>
#include <QtMath>

#include <cmath>
#include <functional>
#include <optional>

// The pinwheel, composed by hand.  Filling a petal turned to some angle costs the painter
// many times a blit, whatever the angle; here each petal's coverage at each angle the wheel
// turns through is kept (a turn of the wheel passes the same few hundred angles over and
// over), and a frame writes the petals' colours through it into a layer that holds the ring
// under them, blitted in one pass.  Once a turn has kept every angle, a tick rewrites only
// the pixels along the petals' edges that the turn changes, as long as the petals lie apart
// (a long list of colours makes them overlap; a whole frame is composed then).
class RoundLogoPetals : public WatchedCache
{
public:
    // The petals must be composed again (new colours).
    void invalidate()
    {
        composed = false;
        shades.clear();
        apart.clear();
    }

    // The ring must be painted again (a new colour).
    void invalidateRing()
    {
        ring = QImage();
        composed = false;
    }

    void draw(QPainter *painter, const QWidget *widget, const QPainterPath &petal, const QList<QColor> &colors,
              int rotateAngle, const std::function<void(QPainter *)> &paintRing)
    {
        if (shades.size() != colors.size()) {
            shades.clear();
            for (const QColor &colour : colors) {
                shades.append(CoverageMask::shade(colour));
            }
        }
        const qreal ratio = paintRatio(painter, widget);
        const QSize pixels = widget->size() * ratio;
        if (pixels.isEmpty()) {
            return;
        }
        watch(widget);
        if (ring.size() != pixels || ring.devicePixelRatio() != ratio) {
            ring = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            ring.setDevicePixelRatio(ratio);
            ring.fill(Qt::transparent);
            QPainter p(&ring);
            paintRing(&p);
            composed = false;
            // The layer forgets the coverage of another size.
            apart.clear();
        }
        if (!composed || composedAngle != rotateAngle || pixels != composedPixels) {
            if (!composed || pixels != composedPixels || !turn(widget, colors.size(), rotateAngle)) {
                compose(widget, petal, colors, rotateAngle);
            }
            composed = true;
            composedAngle = rotateAngle;
            composedPixels = pixels;
        }
        layer.draw(painter);
    }

    qint64 bytes() const override { return ring.sizeInBytes(); }

protected:
    // The ring's colour is a setting; the layer frees itself.
    void lookChanged() override {}
    void hidden() override
    {
        invalidateRing();
        apart.clear();
    }

private:
    CoverageLayer layer; // keeps each petal's coverage by its angle, in millionths of a degree
    QImage ring;         // under the petals, which does not turn
    QVector<CoverageMask::Shade> shades; // of each petal's colour
    QHash<int, bool> apart; // by the wheel's angle: whether its petals share no pixel
    bool composed = false;
    int composedAngle = 0;
    QSize composedPixels;

    static QVector<qint64> keys(int count, int rotateAngle)
    {
        QVector<qint64> keys;
        const double step = count == 0 ? 0 : 360.0 / count;
        for (int i = 0; i < count; ++i) {
            double angle = std::fmod(rotateAngle + i * step, 360.0);
            angle = angle < 0 ? angle + 360 : angle;
            keys.append(qRound64(angle * 1e6));
        }
        return keys;
    }

    // Whether the petals lie apart at `rotateAngle`, once every petal's coverage there is kept.
    bool petalsApart(int count, int rotateAngle)
    {
        auto known = apart.constFind(rotateAngle);
        if (known == apart.constEnd()) {
            const std::optional<bool> disjoint = layer.disjoint(keys(count, rotateAngle));
            if (!disjoint) {
                return false; // not kept yet: asked again a turn later
            }
            known = apart.insert(rotateAngle, *disjoint);
        }
        return known.value();
    }

    // Moves the composed petals on from the last angle to `rotateAngle` through the pixels
    // that change, when the petals lie apart at both.
    bool turn(const QWidget *widget, int count, int rotateAngle)
    {
        if (count == 0 || !petalsApart(count, composedAngle) || !petalsApart(count, rotateAngle)) {
            return false;
        }
        const QVector<qint64> from = keys(count, composedAngle);
        const QVector<qint64> to = keys(count, rotateAngle);
        QVector<CoverageLayer::Move> moves;
        moves.reserve(count);
        for (int i = 0; i < count; ++i) {
            moves.append({from.at(i), to.at(i), &shades.at(i)});
        }
        return layer.move(widget, ring.devicePixelRatio(), ring, moves);
    }

    void compose(const QWidget *widget, const QPainterPath &petal, const QList<QColor> &colors, int rotateAngle)
    {
        if (!layer.begin(widget, ring.devicePixelRatio(), ring)) {
            return;
        }
        // As the painter of a layer in the design box turns petal after petal.
        const int side = qMin(widget->width(), widget->height());
        QTransform world;
        world.translate(widget->width() / 2, widget->height() / 2);
        world.scale(side / 200.0, side / 200.0);
        world.rotate(rotateAngle);
        const double step = colors.isEmpty() ? 0 : 360.0 / colors.size();
        const QVector<qint64> at = keys(colors.size(), rotateAngle);
        for (int i = 0; i < colors.size(); ++i) {
            layer.fill(at.at(i), petal, world * QTransform::fromScale(layer.ratio(), layer.ratio()), shades.at(i),
                       colors.at(i));
            world.rotate(step);
        }
    }
};

RoundLogo::RoundLogo(QWidget *parent)
    : QWidget(parent)
    , speed(5)
    , bgColor(255, 255, 255)
    , colors({QColor("#F1B45B"), QColor("#F2765C"), QColor("#6D59EF"), QColor("#5C9EF2"), QColor("#5CE6F3"),
              QColor("#5DF25A"), QColor("#B8F458"), QColor("#F1DC5C")})
    , rotateAngle(0)
    , timer(nullptr)
    , running(true)
    , pinwheel(new RoundLogoPetals)
{
    setFont(QFont(QStringLiteral("Arial"), 9));

    ring.addEllipse(QPointF(0, 0), 99, 99);
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 37, 37);
    ring = ring.subtracted(hole);

    // A wedge: two straight sides meeting at a right angle in the corner p1, which lies on
    // the circle that rounds off the third side.  The corners sit on whole design units.
    const double outer = 99;
    const double inset = 15;
    const double shift = 3;
    const double base = -inset / (std::sqrt(2.0) - 1);
    const QPointF p1(int(-(outer - inset) - shift), int(base - shift));
    const QPointF p2(int(-(outer - inset) - shift), int(base - outer - shift));
    const QPointF p3(int(inset - shift), int(base - shift));
    QPainterPath triangle;
    triangle.moveTo(p1);
    triangle.lineTo(p2);
    triangle.lineTo(p3);
    triangle.closeSubpath();
    QPainterPath circle;
    const double radius = TwoPtDistance(QPointF(0, 0), p1);
    circle.addEllipse(QPointF(0, 0), radius, radius);
    petal = triangle.intersected(circle);

    timer = new ShownTimer(this);
    connect(timer, &QTimer::timeout, this, &RoundLogo::updateValue);
    followSpeed();
}

RoundLogo::~RoundLogo()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

void RoundLogo::followSpeed()
{
    // A 0 ms timer would spin a core; below 0 the pinwheel stands still.
    timer->setInterval(qMax(1, speed));
    if (running && speed >= 0) {
        timer->start();
    } else {
        timer->stop();
    }
}

void RoundLogo::updateValue()
{
    rotateAngle = (rotateAngle + 1) % 360;
    update();
}

void RoundLogo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A repaint at the same angle (an expose, an overlapping window) costs a blit; a tick
    // composes the petals once, over the ring, into the layer.
    pinwheel->draw(&painter, this, petal, colors, rotateAngle, [this](QPainter *p) {
        toDesignBox(p, this);
        drawBg(p);
    });
}

void RoundLogo::drawBg(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(bgColor);
    painter->drawPath(ring);
    painter->restore();
}

void RoundLogo::drawLogo(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->rotate(rotateAngle);
    const double step = 360.0 / colors.size();
    for (int i = 0; i < colors.size(); ++i) {
        painter->setBrush(colors.at(i));
        painter->drawPath(petal);
        if (i < colors.size() - 1) {
            painter->rotate(step);
        }
    }
    painter->restore();
}

double RoundLogo::TwoPtDistance(const QPointF &pt1, const QPointF &pt2)
{
    return std::hypot(pt2.x() - pt1.x(), pt2.y() - pt1.y());
}

int RoundLogo::getSpeed() const { return speed; }
QColor RoundLogo::getBgColor() const { return bgColor; }

QSize RoundLogo::sizeHint() const
{
    return QSize(200, 200);
}

QSize RoundLogo::minimumSizeHint() const
{
    return QSize(50, 50);
}

void RoundLogo::setSpeed(int speed)
{
    if (assignChanged(this->speed, speed)) {
        followSpeed();
    }
}

void RoundLogo::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        pinwheel->invalidateRing();
        update();
    }
}

void RoundLogo::setColors(const QList<QColor> &colors)
{
    this->colors = colors;
    pinwheel->invalidate();
    update();
}

void RoundLogo::start()
{
    running = true;
    followSpeed();
}

void RoundLogo::stop()
{
    running = false;
    followSpeed();
}
