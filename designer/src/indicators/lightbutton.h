#ifndef LIGHTBUTTON_H
#define LIGHTBUTTON_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QWidget>

#include <memory>

class DragMove;
class FaceCache;
class ShownTimer;

// A round indicator lamp: a graded outer and inner ring, a coloured body, an optional
// caption and a gloss highlight, or a plain rounded rectangle.  Nine slots switch it to
// preset colours, an alarm mode blinks it between `alarmColor` and `normalColor` every
// 500 ms, and with `canMove` on it can be dragged across its parent.
class ZEBWIDGETS_EXPORT LightButton : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(QString text READ getText WRITE setText)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor alarmColor READ getAlarmColor WRITE setAlarmColor)
    Q_PROPERTY(QColor normalColor READ getNormalColor WRITE setNormalColor)

    Q_PROPERTY(QColor borderOutColorStart READ getBorderOutColorStart WRITE setBorderOutColorStart)
    Q_PROPERTY(QColor borderOutColorEnd READ getBorderOutColorEnd WRITE setBorderOutColorEnd)
    Q_PROPERTY(QColor borderInColorStart READ getBorderInColorStart WRITE setBorderInColorStart)
    Q_PROPERTY(QColor borderInColorEnd READ getBorderInColorEnd WRITE setBorderInColorEnd)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)

    Q_PROPERTY(bool canMove READ getCanMove WRITE setCanMove)
    Q_PROPERTY(bool showRect READ getShowRect WRITE setShowRect)
    Q_PROPERTY(bool showOverlay READ getShowOverlay WRITE setShowOverlay)
    Q_PROPERTY(QColor overlayColor READ getOverlayColor WRITE setOverlayColor)

public:
    explicit LightButton(QWidget *parent = nullptr);
    ~LightButton() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void drawBorderOut(QPainter *painter);
    void drawBorderIn(QPainter *painter);
    void drawBg(QPainter *painter);
    void drawText(QPainter *painter);
    void drawOverlay(QPainter *painter);

private:
    QString text;
    QColor textColor;
    QColor alarmColor;
    QColor normalColor;

    QColor borderOutColorStart;
    QColor borderOutColorEnd;
    QColor borderInColorStart;
    QColor borderInColorEnd;
    QColor bgColor;

    bool canMove;
    bool showRect;
    bool showOverlay;
    QColor overlayColor;

    bool alarmShown; // the alarm colour is the one showing
    ShownTimer *timer;
    std::unique_ptr<DragMove> drag;
    std::unique_ptr<FaceCache> face; // the whole round lamp; it moves only with its colours

    void changeFace();
    void applyPreset(QRgb text, QRgb body);

public:
    QString getText() const;
    QColor getTextColor() const;
    QColor getAlarmColor() const;
    QColor getNormalColor() const;

    QColor getBorderOutColorStart() const;
    QColor getBorderOutColorEnd() const;
    QColor getBorderInColorStart() const;
    QColor getBorderInColorEnd() const;
    QColor getBgColor() const;

    bool getCanMove() const;
    bool getShowRect() const;
    bool getShowOverlay() const;
    QColor getOverlayColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setText(const QString &text);
    void setTextColor(const QColor &textColor);
    void setAlarmColor(const QColor &alarmColor);
    void setNormalColor(const QColor &normalColor);

    void setBorderOutColorStart(const QColor &borderOutColorStart);
    void setBorderOutColorEnd(const QColor &borderOutColorEnd);
    void setBorderInColorStart(const QColor &borderInColorStart);
    void setBorderInColorEnd(const QColor &borderInColorEnd);
    void setBgColor(const QColor &bgColor);

    void setCanMove(bool canMove);
    void setShowRect(bool showRect);
    void setShowOverlay(bool showOverlay);
    void setOverlayColor(const QColor &overlayColor);

    // Presets: each stores its caption colour (without a repaint of its own) and then sets
    // its body colour, which repaints only when the body colour changes.
    void setGreen();
    void setRed();
    void setYellow();
    void setBlack();
    void setGray();
    void setBlue();
    void setLightBlue();
    void setLightRed();
    void setLightGreen();

    // The blink writes its colours into textColor and bgColor, so a stopped alarm keeps
    // the colour of its last tick and a restarted one continues the alternation.
    void startAlarm();
    void stopAlarm();
    void alarm();
};

#endif // LIGHTBUTTON_H
