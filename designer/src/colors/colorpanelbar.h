#ifndef COLORPANELBAR_H
#define COLORPANELBAR_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QWidget>

#include <memory>

class CacheHooks;
class FaceCache;
template <typename Key> class KeptPictures;

// A vertical colour fader: a tall rounded bar filled with a gradient from `topColor` to
// `bottomColor` (or, in `hsbMode`, the whole hue circle) and a translucent handle dragged
// up and down.  The handle's place is a percent, 0 at the bottom and 100 at the top, and a
// value of the range; the colour under it is read from a picture of the gradient.  Every
// press, drag step and release reports colour, value and percent through `colorChanged`.
class ZEBWIDGETS_EXPORT ColorPanelBar : public QWidget
{
    Q_OBJECT

    // autoHeight comes before the border width, whose setter lays the bar out and so sizes
    // the handle by it: a form sets its properties in this order.
    Q_PROPERTY(bool autoHeight READ getAutoHeight WRITE setAutoHeight)
    Q_PROPERTY(int borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(int borderRadius READ getBorderRadius WRITE setBorderRadius)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)

    Q_PROPERTY(int percentHeight READ getPercentHeight WRITE setPercentHeight)
    Q_PROPERTY(int percentBorder READ getPercentBorder WRITE setPercentBorder)
    Q_PROPERTY(int percentRadius READ getPercentRadius WRITE setPercentRadius)
    Q_PROPERTY(QColor percentColor READ getPercentColor WRITE setPercentColor)

    Q_PROPERTY(QColor topColor READ getTopColor WRITE setTopColor)
    Q_PROPERTY(QColor bottomColor READ getBottomColor WRITE setBottomColor)
    Q_PROPERTY(QColor disableColor READ getDisableColor WRITE setDisableColor)

    Q_PROPERTY(bool showOverlay READ getShowOverlay WRITE setShowOverlay)
    Q_PROPERTY(QColor overlayColor READ getOverlayColor WRITE setOverlayColor)

    Q_PROPERTY(bool staticMode READ getStaticMode WRITE setStaticMode)
    Q_PROPERTY(bool outMode READ getOutMode WRITE setOutMode)
    Q_PROPERTY(bool hsbMode READ getHSBMode WRITE setHSBMode)
    Q_PROPERTY(bool showValue READ getShowValue WRITE setShowValue)

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(double percent READ getPercent WRITE setPercent)
    Q_PROPERTY(QColor color READ getColor)

public:
    explicit ColorPanelBar(QWidget *parent = nullptr);
    ~ColorPanelBar() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void showEvent(QShowEvent *) override;
    void drawBg(QPainter *painter);
    void drawOverlay(QPainter *painter);
    void drawPercent(QPainter *painter);

private:
    int borderWidth;
    int borderRadius;
    QColor borderColor;

    bool autoHeight;
    int percentHeight;
    int percentBorder;
    int percentRadius;
    QColor percentColor;

    QColor topColor;
    QColor bottomColor;
    QColor disableColor;

    bool showOverlay;
    QColor overlayColor;

    bool staticMode;
    bool outMode;
    bool hsbMode;
    bool showValue;

    double minValue;
    double maxValue;
    double value;
    double percent;
    QColor color;

    QRect barRect;     // the bar, from the last resize
    qint64 travel;     // how far the handle's top edge moves; 0 or less when it cannot move
    // The gradient down the one column the colour under the handle is read from (the
    // gradients run down the bar, so that column is all a picture of the widget would
    // tell), and that column's x.
    QImage picture;
    int pictureColumn;
    // Its own picture, not a face: a colour lookup column read for the handle, never drawn.
    std::unique_ptr<CacheHooks> pictureHooks; // frees the picture while hidden
    QLinearGradient hueBrush;   // the hue circle along the bar
    QLinearGradient colorBrush; // topColor over bottomColor, down the widget
    QFont handleFont;

    // The bar stands still while the handle moves over it: it is painted once, and the
    // handle with its text is a sprite for each text it shows, moved to its place.
    std::unique_ptr<FaceCache> face;
    std::unique_ptr<KeptPictures<QPair<bool, QString>>> handles;
    QRect handleBox;       // the sprite's box for handleBoxText, at the top of the travel
    QString handleBoxText;
    QString shownText;     // the handle's text, showing textNumber
    double textNumber = 0;
    bool textIsValue = false;

    void layoutBar();
    void buildPicture();
    void changeFace();
    void changeHandle();
    const QString &handleText();
    void drawHandle(QPainter *painter, const QRect &handle, const QString &text);
    void initColor();
    void changeColorBrush();
    void handleMouse(QMouseEvent *event);
    double percentOf(double value) const;
    double valueOf(double percent) const;
    void takeRange(double minValue, double maxValue);

public:
    int getBorderWidth() const;
    int getBorderRadius() const;
    QColor getBorderColor() const;

    bool getAutoHeight() const;
    int getPercentHeight() const;
    int getPercentBorder() const;
    int getPercentRadius() const;
    QColor getPercentColor() const;

    QColor getTopColor() const;
    QColor getBottomColor() const;
    QColor getDisableColor() const;

    bool getShowOverlay() const;
    QColor getOverlayColor() const;

    bool getStaticMode() const;
    bool getOutMode() const;
    bool getHSBMode() const;
    bool getShowValue() const;

    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    double getPercent() const;
    QColor getColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Lays the bar out again and samples the colour under the handle anew, as do
    // setPercentHeight and setPercentBorder.
    void setBorderWidth(int borderWidth);
    void setBorderRadius(int borderRadius);
    void setBorderColor(const QColor &borderColor);

    // Takes effect at the next resize or show, as do outMode and hsbMode.
    void setAutoHeight(bool autoHeight);
    // With autoHeight on, the next layout replaces it with a thirteenth of the height.
    void setPercentHeight(int percentHeight);
    void setPercentBorder(int percentBorder);
    void setPercentRadius(int percentRadius);
    void setPercentColor(const QColor &percentColor);

    // Redraw the bar at once; the picture that the colour is read from follows only when
    // staticMode is off (otherwise at the next resize or show).  No signal.
    void setTopColor(const QColor &topColor);
    void setBottomColor(const QColor &bottomColor);
    void setDisableColor(const QColor &disableColor);

    void setShowOverlay(bool showOverlay);
    void setOverlayColor(const QColor &overlayColor);

    void setStaticMode(bool staticMode);
    void setOutMode(bool outMode);
    void setHSBMode(bool hsbMode);
    // Code that uic generates calls set<Property>(): the same setters under the property's name.
    void setHsbMode(bool hsbMode) { setHSBMode(hsbMode); }
    void setShowValue(bool showValue);

    // The minimum stays below the maximum: a bound set onto or past the other one pushes the
    // other to one unit beyond it (a minimum of 150 on 0..100 gives 150..151, as stepping up
    // to 150 does), and a bound that is not a finite number is refused.  This is the
    // library's own rule (QAbstractSlider lets the ends meet): the percent divides by the
    // span.  The value is pulled into the new range and the percent follows it.
    void setMinValue(double minValue);
    void setMinValue(int minValue);
    void setMaxValue(double maxValue);
    void setMaxValue(int maxValue);

    // A value outside the range is ignored, not clamped.  Moves the handle; the colour
    // follows at the next mouse event, resize or show.  No signal.
    void setValue(double value);
    void setValue(int value);

    // Clamped to 0..100.  Moves the handle like setValue.  No signal.
    void setPercent(double percent);
    void setPercent(int percent);

Q_SIGNALS:
    void colorChanged(const QColor &color, double value, double percent);
};

#endif // COLORPANELBAR_H
