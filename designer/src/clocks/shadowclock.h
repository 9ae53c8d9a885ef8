#ifndef SHADOWCLOCK_H
#define SHADOWCLOCK_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QWidget>

#include <memory>

class QHideEvent;
class QPropertyAnimation;
class QRadialGradient;

// The time as three glowing rings that grow clockwise from twelve: hours outside (a full
// ring every twelve hours), minutes in the middle, seconds inside, each moving smoothly
// with the smaller units.  In the middle the date above the time to the millisecond, filled
// with a soft outline.  Repaints about twenty times a second.
class ZEBWIDGETS_EXPORT ShadowClock : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int radiusWidth READ getRadiusWidth WRITE setRadiusWidth)
    Q_PROPERTY(int shadowWidth READ getShadowWidth WRITE setShadowWidth)

    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor shadowColor READ getShadowColor WRITE setShadowColor)
    Q_PROPERTY(QColor hourColor READ getHourColor WRITE setHourColor)
    Q_PROPERTY(QColor minuteColor READ getMinuteColor WRITE setMinuteColor)
    Q_PROPERTY(QColor secondColor READ getSecondColor WRITE setSecondColor)

public:
    explicit ShadowClock(QWidget *parent = nullptr);
    ~ShadowClock() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void hideEvent(QHideEvent *event) override;
    // The drawing steps, under a painter set to the 200 x 200 design box: one ring whose solid
    // band ends at `radius`, swept `angle` degrees clockwise from twelve, and the date above the
    // time.  The paint shows what they draw; while the widget lies on whole device pixels it
    // shows pictures it keeps of the same, a few levels apart only at a ring's end and where
    // two glyphs' outlines meet.
    void drawArc(QPainter *painter, int radius, double angle, const QColor &color);
    void drawText(QPainter *painter);

private:
    QRadialGradient ringGlow(int radius, const QColor &color, double *clearTo) const;
    QString timeText(const QDateTime &now) const;
    void tick();

private:
    int radiusWidth;
    int shadowWidth;

    QColor textColor;
    QColor shadowColor;
    QColor hourColor;
    QColor minuteColor;
    QColor secondColor;

    QPropertyAnimation *ticker;

    // What the paints keep between frames: the three rings composed in a picture of the
    // widget (shadowrings_p.h), the outline and fill coverage of each glyph at its place
    // (shadowglyphs_p.h), and the moment shown on screen.
    struct Kept;
    std::unique_ptr<Kept> kept;

public:
    int getRadiusWidth() const;
    int getShadowWidth() const;

    QColor getTextColor() const;
    QColor getShadowColor() const;
    QColor getHourColor() const;
    QColor getMinuteColor() const;
    QColor getSecondColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // The solid width of each ring and the width of its glow on either side, in units of
    // the 200 x 200 design box; the glow width also outlines the texts.
    void setRadiusWidth(int radiusWidth);
    void setShadowWidth(int shadowWidth);

    void setTextColor(const QColor &textColor);
    // Colours all three rings; each can then be set on its own.  The colour is kept and
    // returned, but the drawing uses only the three ring colours.
    void setShadowColor(const QColor &shadowColor);
    void setHourColor(const QColor &hourColor);
    void setMinuteColor(const QColor &minuteColor);
    void setSecondColor(const QColor &secondColor);
};

#endif // SHADOWCLOCK_H
