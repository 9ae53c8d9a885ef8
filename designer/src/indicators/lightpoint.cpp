#include "lightpoint.h"

#include "cache/keptpictures.h"
#include "motion/shownmotion.h"
#include "values/assign.h"
#include "values/drawbounds.h"

#include <QPainter>
#include <QTimer>

LightPoint::LightPoint(QWidget *parent)
    : QWidget(parent)
    , step(10)
    , interval(100)
    , bgColor(255, 0, 0)
    , offset(0)
    , increasing(true)
    , frames(new KeptPictures<int>(CacheBounds::Frames))
{
    timer = new ShownTimer(this);
    connect(timer, &QTimer::timeout, this, QOverload<>::of(&QWidget::update));
    followInterval();
}

LightPoint::~LightPoint()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

void LightPoint::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawBg(&painter);
}

void LightPoint::drawBg(QPainter *painter)
{
    // Every paint, whatever asked for it, is one breath step.
    // Worked out wide and held to int: a step near the int limits saturates instead of
    // wrapping round.
    if (offset < 70 && increasing) {
        offset = DrawBounds::saturate(qint64(offset) + step);
    } else {
        increasing = false;
    }
    if (offset <= 0 || increasing) {
        increasing = true;
    } else {
        offset = DrawBounds::saturate(qint64(offset) - step);
    }

    // Past these bounds both translucent stops are clamped to the same alphas.
    const int glow = qBound(-100, offset, 205);
    frames->draw(painter, this, glow, [this, glow](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawGlow(p, glow);
    });
}

void LightPoint::drawGlow(QPainter *painter, int offset) const
{
    const int side = qMin(width(), height());
    const int radius = 99;
    // The stops take their alpha on copies: bgColor reads back as it was set.
    auto withAlpha = [this](int alpha) {
        QColor color = bgColor;
        color.setAlpha(qBound(0, alpha, 255));
        return color;
    };
    QRadialGradient gradient(0, 0, radius);
    gradient.setColorAt(0.1, withAlpha(255));
    gradient.setColorAt(0.3, withAlpha(offset + 100));
    gradient.setColorAt(0.6, withAlpha(offset + 50));
    gradient.setColorAt(1, withAlpha(0));

    painter->save();
    painter->translate(width() / 2, height() / 2);
    painter->scale(side / 200.0, side / 200.0);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(-radius, -radius, radius * 2, radius * 2);
    painter->restore();
}

void LightPoint::followInterval()
{
    // A 0 ms timer would spin a core; below 0 only other repaints move the breath.
    if (interval < 0) {
        timer->stop();
    } else {
        timer->start(qMax(1, interval));
    }
}

int LightPoint::getStep() const { return step; }
int LightPoint::getInterval() const { return interval; }
QColor LightPoint::getBgColor() const { return bgColor; }

QSize LightPoint::sizeHint() const
{
    return QSize(100, 100);
}

QSize LightPoint::minimumSizeHint() const
{
    return QSize(5, 5);
}

void LightPoint::setStep(int step)
{
    if (assignChanged(this->step, step)) {
        update();
    }
}

void LightPoint::setInterval(int interval)
{
    if (assignChanged(this->interval, interval)) {
        followInterval();
        update();
    }
}

void LightPoint::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        frames->clear();
        update();
    }
}
