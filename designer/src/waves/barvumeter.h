#ifndef BARVUMETER_H
#define BARVUMETER_H

#include "zebwidgets_global.h"

#include <QLinearGradient>
#include <QWidget>

#include <array>
#include <memory>

class FaceCache;
template <typename Key> class KeyedFace;

// A two-channel VU meter: a framed panel with a left and a right bar shading from
// `colorLow` at the bottom to `colorHigh` at the top, each covered from the top down to its
// level and cut into 60 segments, the levels as numbers above and "左" / "右" below.  All
// geometry lives in a 100 x 540 window stretched onto the widget.
class ZEBWIDGETS_EXPORT BarVUMeter : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double leftValue READ getLeftValue WRITE setLeftValue)
    Q_PROPERTY(double rightValue READ getRightValue WRITE setRightValue)
    Q_PROPERTY(QColor colorBg READ getColorBg WRITE setColorBg)
    Q_PROPERTY(QColor colorValue READ getColorValue WRITE setColorValue)
    Q_PROPERTY(QColor colorLow READ getColorLow WRITE setColorLow)
    Q_PROPERTY(QColor colorHigh READ getColorHigh WRITE setColorHigh)

public:
    explicit BarVUMeter(QWidget *parent = nullptr);
    ~BarVUMeter() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBorder(QPainter *painter);
    void drawBar(QPainter *painter);
    void drawValue(QPainter *painter);

private:
    double minValue;
    double maxValue;
    double leftValue;
    double rightValue;
    QColor colorBg;
    QColor colorValue;
    QColor colorLow;
    QColor colorHigh;

    // In the logical window, so they depend on the colours only.
    QLinearGradient frameGradient;
    QLinearGradient panelGradient;
    QLinearGradient barGradient;

    // Everything but the covers and the level numbers depends on the colours, the font and
    // the size only: the frame, the full bars and the empty number boxes are kept in `face`;
    // the covers, the segment lines over them and the numbers in `levels`, a layer of the
    // bars and boxes only, drawn again when a level changes.
    std::unique_ptr<FaceCache> face;
    std::unique_ptr<KeyedFace<std::array<double, 4>>> levels;
    // The captions and the level numbers, which may have to be drawn as outlines.
    struct Texts;
    std::unique_ptr<Texts> texts;

    void changeGradients();
    void changeFace();
    void toWindow(QPainter *painter) const;
    void drawFullBars(QPainter *painter);
    void drawCovers(QPainter *painter);
    void drawSegments(QPainter *painter);
    void drawBoxes(QPainter *painter);
    void drawNumbers(QPainter *painter);
    double litHeight(double level) const;
    // Pulls both levels into the range, reporting each one that moves.
    void clampLevels();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getLeftValue() const;
    double getRightValue() const;
    QColor getColorBg() const;
    QColor getColorValue() const;
    QColor getColorLow() const;
    QColor getColorHigh() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // The range may be empty: a bound set past the other one takes the other along onto
    // itself, as QAbstractSlider does, so a form, which sets the minimum first, loads any
    // range.  Levels outside the new range are pulled into it.  A bound that is not finite is
    // ignored.
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);
    // Clamp into the range; the change signal follows a stored level that changed.  A level
    // that is not finite is ignored.
    void setLeftValue(double leftValue);
    void setRightValue(double rightValue);
    void setColorBg(const QColor &colorBg);
    void setColorValue(const QColor &colorValue);
    void setColorLow(const QColor &colorLow);
    void setColorHigh(const QColor &colorHigh);

Q_SIGNALS:
    void valueLChanged(double value);
    void valueRChanged(double value);
};

#endif // BARVUMETER_H
