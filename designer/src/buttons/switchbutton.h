#ifndef SWITCHBUTTON_H
#define SWITCHBUTTON_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QWidget>

#include <memory>

class FaceCache;
template <typename Key> class KeptPictures;
class ShownTimer;

// An on/off switch drawn with QPainter: a track whose colour shows the state and a slider
// at the right end while on and at the left end while off, jumping there or, with
// `animation` on, sliding in steps every 30 ms.  Any press toggles it.  Three looks: a
// rounded rectangle with a half-width slider, a capsule with a round slider inside, and a
// thin track with a large round knob; the first two can show a caption or a state circle.
class ZEBWIDGETS_EXPORT SwitchButton : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int space READ getSpace WRITE setSpace) // pixels between the slider and the edge of the track
    // corner radius of the track and slider (Rect style), of the track (CircleOut style)
    Q_PROPERTY(int rectRadius READ getRectRadius WRITE setRectRadius)
    Q_PROPERTY(bool checked READ getChecked WRITE setChecked)
    Q_PROPERTY(bool showText READ getShowText WRITE setShowText)
    Q_PROPERTY(bool showCircle READ getShowCircle WRITE setShowCircle)
    Q_PROPERTY(bool animation READ getAnimation WRITE setAnimation)
    Q_PROPERTY(ButtonStyle buttonStyle READ getButtonStyle WRITE setButtonStyle)

    Q_PROPERTY(QColor bgColorOff READ getBgColorOff WRITE setBgColorOff)
    Q_PROPERTY(QColor bgColorOn READ getBgColorOn WRITE setBgColorOn)
    Q_PROPERTY(QColor sliderColorOff READ getSliderColorOff WRITE setSliderColorOff)
    Q_PROPERTY(QColor sliderColorOn READ getSliderColorOn WRITE setSliderColorOn)
    Q_PROPERTY(QColor textColorOff READ getTextColorOff WRITE setTextColorOff)
    Q_PROPERTY(QColor textColorOn READ getTextColorOn WRITE setTextColorOn)

    Q_PROPERTY(QString textOff READ getTextOff WRITE setTextOff)
    Q_PROPERTY(QString textOn READ getTextOn WRITE setTextOn)

public:
    enum ButtonStyle : int {
        ButtonStyle_Rect = 0,     // rounded rectangle with a half-width slider
        ButtonStyle_CircleIn = 1, // capsule with a round slider inside
        ButtonStyle_CircleOut = 2 // thin track with a large round knob
    };
    Q_ENUM(ButtonStyle)

    explicit SwitchButton(QWidget *parent = nullptr);
    ~SwitchButton() override;

protected:
    void mousePressEvent(QMouseEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawSlider(QPainter *painter);

private:
    int space;
    int rectRadius;
    bool checked;
    bool showText;
    bool showCircle;
    bool animation;
    ButtonStyle buttonStyle;

    QColor bgColorOff;
    QColor bgColorOn;
    QColor sliderColorOff;
    QColor sliderColorOn;
    QColor textColorOff;
    QColor textColorOn;

    QString textOff;
    QString textOn;

    int step;   // pixels per slide tick; 0 until the first resize or toggle
    int startX; // left x of the slider as drawn
    int endX;   // left x of the slider at rest for the current state
    ShownTimer *timer;

    std::unique_ptr<FaceCache> face;             // track and caption
    std::unique_ptr<KeptPictures<bool>> sliders; // the slider at its rest on the left, by state

    int restPosition() const;
    void changeFace();

private Q_SLOTS:
    void change();
    void updateValue();

public:
    int getSpace() const;
    int getRectRadius() const;
    bool getChecked() const;
    bool getShowText() const;
    bool getShowCircle() const;
    bool getAnimation() const;
    ButtonStyle getButtonStyle() const;

    QColor getBgColorOff() const;
    QColor getBgColorOn() const;
    QColor getSliderColorOff() const;
    QColor getSliderColorOn() const;
    QColor getTextColorOff() const;
    QColor getTextColorOn() const;

    QString getTextOff() const;
    QString getTextOn() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setSpace(int space);
    void setRectRadius(int rectRadius);
    // Toggles like a press when the state differs, reporting it.  Before the first resize
    // (a form being set up) the state is taken at once too, so it reads back as set, and the
    // slider simply stands at its rest once laid out.
    void setChecked(bool checked);
    void setShowText(bool showText);
    void setShowCircle(bool showCircle);
    void setAnimation(bool animation);
    void setButtonStyle(const ButtonStyle &buttonStyle);

    void setBgColorOff(const QColor &bgColorOff);
    void setBgColorOn(const QColor &bgColorOn);
    void setSliderColorOff(const QColor &sliderColorOff);
    void setSliderColorOn(const QColor &sliderColorOn);
    void setTextColorOff(const QColor &textColorOff);
    void setTextColorOn(const QColor &textColorOn);

    void setTextOff(const QString &textOff);
    void setTextOn(const QString &textOn);

Q_SIGNALS:
    void checkedChanged(bool checked);
};

#endif // SWITCHBUTTON_H
