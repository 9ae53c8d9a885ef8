#ifndef PANELITEM_H
#define PANELITEM_H

#include "zebwidgets_global.h"

#include <QFont>
#include <QWidget>

#include <array>
#include <memory>

template <typename Key> class KeyedFace;
class ShownTimer;

// A framed panel with a coloured title band across its top, holding whatever widgets are
// placed in it (it lays out nothing).  Raising the alarm makes the frame and band blink
// between two colours; disabling the panel greys them and disables every widget inside.
class ZEBWIDGETS_EXPORT PanelItem : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int titleHeight READ getTitleHeight WRITE setTitleHeight)
    Q_PROPERTY(QString titleText READ getTitleText WRITE setTitleText)
    Q_PROPERTY(QFont titleFont READ getTitleFont WRITE setTitleFont)
    Q_PROPERTY(Alignment titleAlignment READ getTitleAlignment WRITE setTitleAlignment)
    Q_PROPERTY(QColor titleColor READ getTitleColor WRITE setTitleColor)
    Q_PROPERTY(QColor titleDisableColor READ getTitleDisableColor WRITE setTitleDisableColor)

    Q_PROPERTY(int borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(int borderRadius READ getBorderRadius WRITE setBorderRadius)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor borderDisableColor READ getBorderDisableColor WRITE setBorderDisableColor)

    Q_PROPERTY(int alarmInterval READ getAlarmInterval WRITE setAlarmInterval)
    Q_PROPERTY(QColor alarmTextColor READ getAlarmTextColor WRITE setAlarmTextColor)
    Q_PROPERTY(QColor alarmDarkColor READ getAlarmDarkColor WRITE setAlarmDarkColor)
    Q_PROPERTY(QColor alarmNormalColor READ getAlarmNormalColor WRITE setAlarmNormalColor)

    Q_PROPERTY(bool isAlarm READ getIsAlarm WRITE setAlarm)
    Q_PROPERTY(bool isEnable READ getIsEnable WRITE setEnable)

public:
    // Horizontal placement of the title.
    enum Alignment : int {
        Alignment_Left = 0,
        Alignment_Center = 1,
        Alignment_Right = 2
    };
    Q_ENUM(Alignment)

    explicit PanelItem(QWidget *parent = nullptr);
    ~PanelItem() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBorder(QPainter *painter);
    void drawTitle(QPainter *painter);

private:
    int titleHeight;
    QString titleText;
    QFont titleFont;
    Alignment titleAlignment;
    QColor titleColor;
    QColor titleDisableColor;

    int borderWidth;
    int borderRadius;
    QColor borderColor;
    QColor borderDisableColor;

    int alarmInterval;
    QColor alarmTextColor;
    QColor alarmDarkColor;
    QColor alarmNormalColor;

    bool isAlarm;
    bool isEnable;

    QColor frameColor;  // what the frame and band are drawn in now
    bool alarmDark;     // the blink shows the dark colour
    ShownTimer *alarmTimer;

    // The frame and the title band, kept while their colours stay (a blink repaints them).
    std::unique_ptr<KeyedFace<std::array<double, 6>>> face;
    void changeFace();

private Q_SLOTS:
    void checkAlarm();

public:
    int getTitleHeight() const;
    QString getTitleText() const;
    QFont getTitleFont() const;
    Alignment getTitleAlignment() const;
    QColor getTitleColor() const;
    QColor getTitleDisableColor() const;

    int getBorderWidth() const;
    int getBorderRadius() const;
    QColor getBorderColor() const;
    QColor getBorderDisableColor() const;

    int getAlarmInterval() const;
    QColor getAlarmTextColor() const;
    QColor getAlarmDarkColor() const;
    QColor getAlarmNormalColor() const;

    bool getIsAlarm() const;
    bool getIsEnable() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Raising starts the blink at the dark colour (also when it already blinks); clearing
    // stops it.  A disabled panel raises no alarm, but one cleared while disabled stays
    // cleared.
    void setAlarm(bool alarm);
    // Greys the frame and title and disables every widget inside, at any depth, or enables
    // them all again; the panel blinks again if its alarm is still raised.
    void setEnable(bool enable);
    // Code that uic generates calls set<Property>(): the same setters under the property's name.
    void setIsAlarm(bool alarm) { setAlarm(alarm); }
    void setIsEnable(bool enable) { setEnable(enable); }

    void setTitleHeight(int titleHeight);
    void setTitleText(const QString &titleText);
    void setTitleFont(const QFont &titleFont);
    void setTitleAlignment(const Alignment &titleAlignment);
    void setTitleColor(const QColor &titleColor);
    void setTitleDisableColor(const QColor &titleDisableColor);

    void setBorderWidth(int borderWidth);
    void setBorderRadius(int borderRadius);
    // Both re-apply the enable state to the widgets inside, as setEnable does.
    void setBorderColor(const QColor &borderColor);
    void setBorderDisableColor(const QColor &borderDisableColor);

    // In milliseconds; below 100 is refused.
    void setAlarmInterval(int alarmInterval);
    void setAlarmTextColor(const QColor &alarmTextColor);
    // Both restart a running blink at the dark colour.
    void setAlarmDarkColor(const QColor &alarmDarkColor);
    void setAlarmNormalColor(const QColor &alarmNormalColor);
};

#endif // PANELITEM_H
