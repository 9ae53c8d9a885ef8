#ifndef XSLIDER_H
#define XSLIDER_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QSlider>

#include <array>
#include <memory>

template <typename Key> class KeyedFace;
class SheetTwin;

// A slider dressed by a style sheet built from its properties: a rounded groove coloured
// from the minimum to the handle, and a large round handle with a ringed rim on which the
// value is written.  The sheet is kept on a twin of the slider, which draws the groove and the
// handle in its place, so a sheet set on the slider goes over it rather than replacing it.  A
// press makes the value jump to the pressed place.  The range never spans more than INT_MAX,
// which the styles can place a handle on: a minimum or maximum that would widen it further
// brings the other end along.
class ZEBWIDGETS_EXPORT XSlider : public QSlider
{
    Q_OBJECT

    // The groove's thickness, held to 0..1000 pixels in the style sheet; the stored value is
    // the one given.
    Q_PROPERTY(int sliderHeight READ getSliderHeight WRITE setSliderHeight)
    Q_PROPERTY(QColor normalColor READ getNormalColor WRITE setNormalColor)
    Q_PROPERTY(QColor grooveColor READ getGrooveColor WRITE setGrooveColor)
    Q_PROPERTY(QColor handleBorderColor READ getHandleBorderColor WRITE setHandleBorderColor)
    Q_PROPERTY(QColor handleColor READ getHandleColor WRITE setHandleColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

public:
    explicit XSlider(QWidget *parent = nullptr);
    ~XSlider() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void sliderChange(SliderChange change) override;

private:
    int sliderHeight;
    QColor normalColor;
    QColor grooveColor;
    QColor handleBorderColor;
    QColor handleColor;
    QColor textColor;

    // The range as it stood before the latest change: the range never spans more than
    // INT_MAX, and when a change would widen it further the end that moved stays.
    int heldMinimum;
    int heldMaximum;

    std::unique_ptr<SheetTwin> twin; // holds the style sheet, draws the groove and the handle
    std::unique_ptr<KeyedFace<std::array<double, 13>>> look; // the whole picture while the mouse is elsewhere
    void drawText(QPainter *painter);
    // The least thickness the sheet asks for, across the orientation.
    void applyLeastThickness();

private Q_SLOTS:
    void initForm();
    void initStyle();

public:
    int getSliderHeight() const;
    QColor getNormalColor() const;
    QColor getGrooveColor() const;
    QColor getHandleBorderColor() const;
    QColor getHandleColor() const;
    QColor getTextColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // The groove's thickness in pixels; every size of the style sheet follows from it.
    void setSliderHeight(int sliderHeight);
    void setNormalColor(const QColor &normalColor);
    void setGrooveColor(const QColor &grooveColor);
    void setHandleBorderColor(const QColor &handleBorderColor);
    void setHandleColor(const QColor &handleColor);
    void setTextColor(const QColor &textColor);

Q_SIGNALS:
    // A press moved the value to where it was pressed.
    void clicked();
};

#endif // XSLIDER_H
