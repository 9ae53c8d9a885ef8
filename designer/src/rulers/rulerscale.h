#ifndef RULERSCALE_H
#define RULERSCALE_H

#include "zebwidgets_global.h"

#include <QFont>
#include <QWidget>

#include <memory>

class FaceCache;
template <typename Key> class KeyedFace;

namespace CurvedScale {
struct Layout;
}

// A gently curved scale: ticks and numbers along an arc of a circle solved to fit the
// widget, a needle from the circle's centre to the value, a disc over the needle's root, a
// border strip along the bottom and the value in large figures.  The steps adapt to the room
// the numbers need unless fixed; a tall widget shows the scale turned by a quarter turn.
// A widget too small for any arc shows nothing.
class ZEBWIDGETS_EXPORT RulerScale : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(int value READ getValue WRITE setValue)

    Q_PROPERTY(int borderWidth READ getBorderWidth WRITE setBorderWidth)
    // value between major ticks; 0 chooses one that leaves room for the numbers
    Q_PROPERTY(int scaleMajor READ getScaleMajor WRITE setScaleMajor)
    Q_PROPERTY(int scaleMinor READ getScaleMinor WRITE setScaleMinor) // minor intervals per major step; 0 chooses them

    Q_PROPERTY(QColor scaleColor READ getScaleColor WRITE setScaleColor)
    Q_PROPERTY(QColor scaleNumColor READ getScaleNumColor WRITE setScaleNumColor)
    Q_PROPERTY(QColor pointerColor READ getPointerColor WRITE setPointerColor)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor coverColor READ getCoverColor WRITE setCoverColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

public:
    explicit RulerScale(QWidget *parent = nullptr);
    ~RulerScale() override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int minValue;
    int maxValue;
    int value;

    int borderWidth;
    int scaleMajor;
    int scaleMinor;

    QColor scaleColor;
    QColor scaleNumColor;
    QColor pointerColor;
    QColor borderColor;
    QColor coverColor;
    QColor textColor;

    Qt::Orientations orientation;

    QFont valueFont; // the value in large figures: the default family at 20 px
    std::unique_ptr<CurvedScale::Layout> solved; // for the settings, font and size of the last paint
    QFont solvedFont;                            // the font it was measured in
    std::unique_ptr<FaceCache> face;             // ticks and numbers
    std::unique_ptr<KeyedFace<double>> cover;    // border strip, cover disc and value text, over the needle

    const CurvedScale::Layout &layout();
    void drawTicks(QPainter *painter, const CurvedScale::Layout &scale);
    void drawNumbers(QPainter *painter, const CurvedScale::Layout &scale);
    void drawNeedle(QPainter *painter, const CurvedScale::Layout &scale);
    void drawCover(QPainter *painter, const CurvedScale::Layout &scale);
    void changeFace();

public:
    int getMinValue() const;
    int getMaxValue() const;
    int getValue() const;

    int getBorderWidth() const;
    int getScaleMajor() const;
    int getScaleMinor() const;

    QColor getScaleColor() const;
    QColor getScaleNumColor() const;
    QColor getPointerColor() const;
    QColor getBorderColor() const;
    QColor getCoverColor() const;
    QColor getTextColor() const;

    Qt::Orientations getOrientation() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range whose minimum is not below its maximum is ignored; otherwise the value is
    // pulled into the new range through setValue (signal included).
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does; at the edge
    // of the int range, with no unit left, it is refused.  This is the library's own rule
    // (QAbstractSlider lets the ends meet): the range never empties, as drawing divides by
    // its span.
    void setRange(int minValue, int maxValue);
    void setMinValue(int minValue);
    void setMaxValue(int maxValue);

    // Clamps into the range and emits valueChanged with the stored value.  The equality test
    // comes before clamping.
    void setValue(int value);

    // The margin around the scale and the thickness of the border strip.
    void setBorderWidth(int borderWidth);
    // A major step in value units and the minor intervals in it; 0 or less is ignored, so
    // once set neither returns to the automatic choice.
    void setScaleMajor(int scaleMajor);
    void setScaleMinor(int scaleMinor);

    void setScaleColor(const QColor &scaleColor);
    void setScaleNumColor(const QColor &scaleNumColor);
    void setPointerColor(const QColor &pointerColor);
    void setBorderColor(const QColor &borderColor);
    void setCoverColor(const QColor &coverColor);
    void setTextColor(const QColor &textColor);

    // Exactly one flag fixes the direction (Qt::Vertical alone turns the scale); both, the
    // default, or neither let a widget taller than wide turn it.
    void setOrientation(const Qt::Orientations &orientation);

Q_SIGNALS:
    void valueChanged(int value);
};

#endif // RULERSCALE_H
