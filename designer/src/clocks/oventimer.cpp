#include "oventimer.h"

#include "cache/facecache.h"
#include "drawing/readableink.h"
#include "motion/shownmotion.h"
#include "systemservices.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QRadialGradient>
#include <QTimer>
#include <QtMath>

#include <cmath>

namespace {

const int maxSeconds = 45 * 60;
const double degreesPerMinute = 7;
const double degreesPerSecond = degreesPerMinute / 60;

// The dial's shading is fixed in window units, so each brush is made once.
const QBrush &faceBrush()
{
    static const QBrush brush = [] {
        QConicalGradient face(0, 0, -90);
        face.setColorAt(0, Qt::darkGray);
        face.setColorAt(0.5, Qt::white);
        face.setColorAt(1, Qt::darkGray);
        return QBrush(face);
    }();
    return brush;
}

const QBrush &hubBrush()
{
    static const QBrush brush = [] {
        QRadialGradient hub(0, 0, 20, 0, 0);
        hub.setColorAt(0, Qt::lightGray);
        hub.setColorAt(0.8, Qt::darkGray);
        hub.setColorAt(0.9, Qt::white);
        hub.setColorAt(1, Qt::black);
        return QBrush(hub);
    }();
    return brush;
}

const QBrush &knobBrush()
{
    static const QBrush brush = [] {
        QLinearGradient knob(-7, -25, 7, -25);
        knob.setColorAt(0, Qt::black);
        knob.setColorAt(0.3, Qt::lightGray);
        knob.setColorAt(0.8, Qt::white);
        knob.setColorAt(1, Qt::black);
        return QBrush(knob);
    }();
    return brush;
}

} // namespace

OvenTimer::OvenTimer(QWidget *parent)
    : QWidget(parent)
    , finishTime(SystemServices::now())
    , face(new FaceCache)
    , turning(new KeyedFace<double>(true))
{
    updateTimer = new ShownTimer(this);
    updateTimer->setCatchUp(true);
    connect(updateTimer, &QTimer::timeout, this, qOverload<>(&OvenTimer::update));

    // The signal goes out before the repaints stop.
    finishTimer = new QTimer(this);
    finishTimer->setSingleShot(true);
    connect(finishTimer, &QTimer::timeout, this, &OvenTimer::timeout);
    connect(finishTimer, &QTimer::timeout, updateTimer, &ShownTimer::stop);

    setFont(QFont(QStringLiteral("Arial"), 8));
}

OvenTimer::~OvenTimer()
{
    updateTimer->stop();
    finishTimer->stop();
}

int OvenTimer::getDuration() const
{
    const qint64 secs = SystemServices::now().msecsTo(finishTime) / 1000;
    return secs > 0 ? int(qMin(secs, qint64(maxSeconds))) : 0;
}

QSize OvenTimer::sizeHint() const
{
    return QSize(200, 200);
}

QSize OvenTimer::minimumSizeHint() const
{
    return QSize(50, 50);
}

void OvenTimer::setDuration(int secs)
{
    secs = qBound(0, secs, maxSeconds);
    finishTime = SystemServices::now().addSecs(secs);
    if (secs > 0) {
        updateTimer->start(1000);
        finishTimer->start(secs * 1000);
    } else {
        updateTimer->stop();
        finishTimer->stop();
    }
    update();
}

void OvenTimer::mousePressEvent(QMouseEvent *event)
{
    // The angle of the click around the centre, 0 straight below, +90 to the left, -90 to
    // the right, 180 above; the dial turns by that angle's worth of seconds.
    const QPointF p = QPointF(event->pos() - rect().center());
    const double theta = qRadiansToDegrees(std::atan2(-p.x(), p.y()));
    setDuration(getDuration() + int(std::trunc(theta / degreesPerSecond)));
}

// The marker, the face and the hub never move: they are kept in one picture, the knob and
// the scale in another that is drawn again when the seconds left change, so a dial at rest
// repaints by two blits.  The two pictures stand in for draw: drawFace, then drawTurning.
void OvenTimer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    face->draw(&painter, this, [this](QPainter *p) {
        toDial(p);
        drawFace(p);
    });
    const int duration = shownDuration();
    turning->draw(&painter, this, duration, [this, duration](QPainter *p) {
        toDial(p);
        drawTurning(p, duration);
    });
}

void OvenTimer::toDial(QPainter *painter) const
{
    const int side = qMin(width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setViewport((width() - side) / 2, (height() - side) / 2, side, side);
    painter->setWindow(-50, -50, 100, 100);
}

int OvenTimer::shownDuration() const
{
    // Once the end is signalled the dial shows 0, though a timer may fire a little before the
    // clock reaches the end.  Reading the local time looks the time zone up again on every
    // call: a stopped dial shows 0 without asking.
    return finishTimer->isActive() ? getDuration() : 0;
}

// What the paint shows, which it keeps in two pictures.
void OvenTimer::draw(QPainter *painter)
{
    drawFace(painter);
    drawTurning(painter, shownDuration());
}

namespace {

QPen ovenThickPen(const QBrush &ink)
{
    return QPen(ink, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QPen ovenThinPen(const QBrush &ink)
{
    return QPen(ink, 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The marker and the dial's rim lie on the window, where the palette's window text reads.
// The scale and its numbers lie on the face, whose shading is fixed, from dark grey at the
// bottom to white at the top: they keep the palette's ink where it reads as marks on the
// whole face (the numbers grow with the dial), and turn black where it does not (a dark
// palette's light text would vanish on the silver).  Which of the two is decided on the
// active colours, so a disabled dial greys its scale as the palette greys its text: with the
// palette's own disabled ink, or with the black or white at half strength, still seen on the
// whole face but plainly fainter than the enabled marks.
QBrush scaleInk(const QPalette &palette)
{
    const QColor active = palette.color(QPalette::Active, QPalette::WindowText);
    const QColor ink = ReadableInk::on(active, {QColor(Qt::darkGray), QColor(Qt::white)}, ReadableInk::MarkContrast);
    if (ink == active) {
        return palette.windowText();
    }
    QColor replaced = ink;
    if (palette.currentColorGroup() == QPalette::Disabled) {
        replaced.setAlphaF(0.5);
    }
    return QBrush(replaced);
}

} // namespace

void OvenTimer::drawFace(QPainter *painter)
{
    static const QPointF marker[3] = {QPointF(-2, -49), QPointF(2, -49), QPointF(0, -47)};

    const QBrush ink = palette().windowText();
    painter->save();

    // The marker stays at the top.
    painter->setPen(ovenThinPen(ink));
    painter->setBrush(ink);
    painter->drawPolygon(marker, 3, Qt::OddEvenFill);

    // Light at the top, dark at the bottom.
    painter->setBrush(faceBrush());
    painter->drawEllipse(-46, -46, 92, 92);

    painter->setPen(Qt::NoPen);
    painter->setBrush(hubBrush());
    painter->drawEllipse(-20, -20, 40, 40);

    painter->restore();
}

void OvenTimer::drawTurning(QPainter *painter, int duration)
{
    const QBrush ink = scaleInk(palette());
    const QPen thickPen = ovenThickPen(ink);
    const QPen thinPen = ovenThinPen(ink);

    painter->save();

    // The knob and the scale turn with the time left, so the remaining minutes stand under
    // the marker.
    painter->rotate(duration * degreesPerSecond);

    painter->setPen(Qt::NoPen);
    painter->setBrush(knobBrush());
    painter->drawRoundedRect(-7, -25, 14, 50, 10, 10, Qt::AbsoluteSize);

    for (int i = 0; i <= 45; ++i) {
        painter->save();
        painter->rotate(-degreesPerMinute * i);
        if (i % 5 == 0) {
            painter->setPen(thickPen);
            painter->drawLine(0, -41, 0, -44);
            painter->drawText(-15, -41, 30, 30, Qt::AlignHCenter | Qt::AlignTop, QString::number(i));
        } else {
            painter->setPen(thinPen);
            painter->drawLine(0, -42, 0, -44);
        }
        painter->restore();
    }

    painter->restore();
}
