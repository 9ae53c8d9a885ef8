#ifndef ZEB_WAVEBACKGROUND_P_H
#define ZEB_WAVEBACKGROUND_P_H

#include <QColor>
#include <QLinearGradient>
#include <QPainter>

// The top-to-bottom background gradient that the bars, lines and charts of this family fill
// their whole widget with.  The gradient is set in bounding-box units, so it does not depend
// on the widget size and is built only when one of its colours changes.
namespace WaveBackground {

inline QLinearGradient gradient(const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

inline void draw(QPainter *painter, const QRect &rect, const QLinearGradient &gradient)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRect(rect);
    painter->restore();
}

} // namespace WaveBackground

#endif // ZEB_WAVEBACKGROUND_P_H
