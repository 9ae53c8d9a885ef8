#ifndef GAUGECLOUD_H
#define GAUGECLOUD_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

template <typename Key> class KeyedFace;
class QTimer;

// A round control pad for a pan-tilt camera head: eight arrow glyphs in a ring round a centre
// button glyph.  The glyph under the pointer lights up, a pressed one takes the press colour,
// and presses are reported as positions 0 to 7 (clockwise from the bottom) and 8 (the centre),
// repeated while the button is held when autoRepeat is on.  Five colour styles are built in.
class ZEBWIDGETS_EXPORT GaugeCloud : public QWidget
{
    Q_OBJECT

    // The style comes before the colours it presets: a form sets its properties in this
    // order, so a colour chosen after the style stays chosen.
    Q_PROPERTY(CloudStyle cloudStyle READ getCloudStyle WRITE setCloudStyle)
    Q_PROPERTY(QColor baseColor READ getBaseColor WRITE setBaseColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor arcColor READ getArcColor WRITE setArcColor)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor enterColor READ getEnterColor WRITE setEnterColor)
    Q_PROPERTY(QColor pressColor READ getPressColor WRITE setPressColor)

    Q_PROPERTY(QString iconText READ getIconText WRITE setIconText)
    Q_PROPERTY(QString centerText READ getCenterText WRITE setCenterText)

    Q_PROPERTY(bool autoRepeat READ getAutoRepeat WRITE setAutoRepeat)
    Q_PROPERTY(int autoRepeatDelay READ getAutoRepeatDelay WRITE setAutoRepeatDelay)
    Q_PROPERTY(int autoRepeatInterval READ getAutoRepeatInterval WRITE setAutoRepeatInterval)

public:
    enum CloudStyle : int {
        CloudStyle_Black = 0,
        CloudStyle_White = 1,
        CloudStyle_Blue = 2,
        CloudStyle_Purple = 3,
        CloudStyle_Custom = 4
    };
    Q_ENUM(CloudStyle)

    explicit GaugeCloud(QWidget *parent = nullptr);
    ~GaugeCloud() override;

protected:
    void enterEvent(QEvent *) override;
    void leaveEvent(QEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void drawCircle(QPainter *painter, int radius, const QBrush &brush);
    void drawCircles(QPainter *painter);
    void drawText(QPainter *painter);

private:
    QColor baseColor;
    QColor bgColor;
    QColor arcColor;
    QColor borderColor;
    QColor textColor;
    QColor enterColor;
    QColor pressColor;

    QString iconText;
    QString centerText;
    CloudStyle cloudStyle;

    bool autoRepeat;
    int autoRepeatDelay;
    int autoRepeatInterval;

    bool hover;           // the pointer is over the pad
    bool pressed;         // a button is held since a press on the pad
    bool areaPressed;     // that press, or a move while it lasted, hit an area
    bool repeating;       // the repeat delay has passed with the button held
    QPoint lastPoint;     // the pointer's last place, in widget pixels
    int position;         // the area of the current or last press
    QTimer *delayTimer;   // from the press to the first repetition
    QTimer *timer;        // the repetitions
    std::unique_ptr<KeyedFace<double>> picture; // everything, until the lit glyph changes

    int areaAt(const QPointF &point) const;
    int litArea() const;
    static QString glyph(const QString &code);
    void changeFace();

private Q_SLOTS:
    void checkPressed();

public:
    QColor getBaseColor() const;
    QColor getBgColor() const;
    QColor getArcColor() const;
    QColor getBorderColor() const;
    QColor getTextColor() const;
    QColor getEnterColor() const;
    QColor getPressColor() const;

    QString getIconText() const;
    QString getCenterText() const;
    CloudStyle getCloudStyle() const;

    bool getAutoRepeat() const;
    int getAutoRepeatDelay() const;
    int getAutoRepeatInterval() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setBgColor(const QColor &bgColor);
    void setBaseColor(const QColor &baseColor);
    void setArcColor(const QColor &arcColor);
    void setBorderColor(const QColor &borderColor);
    void setTextColor(const QColor &textColor);
    void setEnterColor(const QColor &enterColor);
    void setPressColor(const QColor &pressColor);

    // A glyph's code in hexadecimal, with or without "0x"; stored as given.
    void setIconText(const QString &iconText);
    void setCenterText(const QString &centerText);

    // Sets the colours of the style; the custom style keeps the colours as they are.  A
    // value that is not an enumerator is ignored.
    void setCloudStyle(const CloudStyle &cloudStyle);

    void setAutoRepeat(bool autoRepeat);
    // Milliseconds; a negative time is stored and runs as 0.
    void setAutoRepeatDelay(int autoRepeatDelay);
    void setAutoRepeatInterval(int autoRepeatInterval);

Q_SIGNALS:
    void mousePressed(int position);
    // For every release; after a press beside every area it carries the last area pressed.
    void mouseReleased(int position);
};

#endif // GAUGECLOUD_H
