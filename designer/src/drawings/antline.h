#ifndef ANTLINE_H
#define ANTLINE_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QVector>
#include <QWidget>

#include <memory>

template <typename Key> class KeptPictures;
class ShownTimer;

// A dashed outline (rectangle, rounded rectangle, ellipse or circle) whose dashes crawl
// along it like the marching ants of a selection frame: on every tick the first dash and
// the first gap of the pen's pattern are reshaped, so the whole pattern shifts a little.
class ZEBWIDGETS_EXPORT AntLine : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int lineLen READ getLineLen WRITE setLineLen)
    Q_PROPERTY(int lineWidth READ getLineWidth WRITE setLineWidth)
    Q_PROPERTY(int lineStep READ getLineStep WRITE setLineStep) // growth of the moving dash or gap per tick of lineSpeed ms
    Q_PROPERTY(int lineSpeed READ getLineSpeed WRITE setLineSpeed)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(LineStyle lineStyle READ getLineStyle WRITE setLineStyle)

public:
    enum LineStyle : int {
        LineStyle_Rect = 0,        // the widget's rectangle
        LineStyle_RoundedRect = 1, // the same with corners of 5 px
        LineStyle_Ellipse = 2,     // the ellipse filling the widget
        LineStyle_Circle = 3       // a circle on the smaller side, centred horizontally
    };
    Q_ENUM(LineStyle)

    explicit AntLine(QWidget *parent = nullptr);
    ~AntLine() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawLine(QPainter *painter);

private:
    int lineLen;
    int lineWidth;
    int lineStep;
    int lineSpeed;
    QColor lineColor;
    LineStyle lineStyle;

    int dashLen;            // length of the first dash, in pen widths
    int spaceLen;           // length of the first gap, in pen widths
    QVector<qreal> dashes;  // the pen's pattern: dash, gap, dash, gap ...
    ShownTimer *timer;
    // One per dash and gap length of the cycle: the crawl shows a dozen looks with the
    // default settings, each drawn once.
    std::unique_ptr<KeptPictures<QPair<int, int>>> frames;

    void fillDashes();
    void changeFrames();
    void followSpeed();

private Q_SLOTS:
    void updateValue();

public:
    int getLineLen() const;
    int getLineWidth() const;
    int getLineStep() const;
    int getLineSpeed() const;
    QColor getLineColor() const;
    LineStyle getLineStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A length below 1 is ignored: the pattern would have nothing to show.  A new length
    // restarts the crawl from a whole pattern.
    void setLineLen(int lineLen);
    // The pen is held to 0 (a one-pixel line) .. 32767 pixels when drawn.
    void setLineWidth(int lineWidth);
    // A step of 0 or less is ignored: the dashes would stop crawling.
    void setLineStep(int lineStep);
    // The timer's interval in ms, at least 1; a negative speed stops the crawl where it is.
    void setLineSpeed(int lineSpeed);
    void setLineColor(const QColor &lineColor);
    void setLineStyle(const LineStyle &lineStyle);
};

#endif // ANTLINE_H
