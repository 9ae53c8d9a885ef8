#ifndef ADSWIDGET2_H
#define ADSWIDGET2_H

#include "zebwidgets_global.h"

#include <QFont>
#include <QWidget>

#include <memory>
#include <vector>

class QHBoxLayout;
class QLabel;
class QParallelAnimationGroup;
class QPropertyAnimation;
class QSpacerItem;
class QTimer;
class ScaledPicture;

// An advert carousel: one picture of a list at a time, sliding to the next every `interval`
// ms, with a caption over each picture and a row of indicators along the bottom edge.  The
// indicator of the shown picture takes the highlight colour and widens; clicking an
// indicator slides to its picture.  The rotation can pause while the mouse is over it.
class ZEBWIDGETS_EXPORT AdsWidget2 : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(bool hoverStop READ getHoverStop WRITE setHoverStop)
    // The style comes before the indicator settings it presets: a form sets its properties
    // in this order, so a setting chosen after the style stays chosen.
    Q_PROPERTY(NavStyle navStyle READ getNavStyle WRITE setNavStyle)
    Q_PROPERTY(bool showNumber READ getShowNumber WRITE setShowNumber)
    Q_PROPERTY(int minHeight READ getMinHeight WRITE setMinHeight)
    Q_PROPERTY(int minWidth READ getMinWidth WRITE setMinWidth)
    Q_PROPERTY(int maxWidth READ getMaxWidth WRITE setMaxWidth)
    Q_PROPERTY(int interval READ getInterval WRITE setInterval) // milliseconds between automatic changes
    Q_PROPERTY(int navRadius READ getNavRadius WRITE setNavRadius)
    Q_PROPERTY(QColor navColor READ getNavColor WRITE setNavColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor tipColor READ getTipColor WRITE setTipColor)
    Q_PROPERTY(QColor darkColor READ getDarkColor WRITE setDarkColor)
    Q_PROPERTY(QString imageNames READ getImageNames WRITE setImageNames)
    Q_PROPERTY(QString imageTips READ getImageTips WRITE setImageTips)
    Q_PROPERTY(NavPosition navPosition READ getNavPosition WRITE setNavPosition)

public:
    enum NavPosition : int {
        NavPosition_Left = 0,
        NavPosition_Center = 1,
        NavPosition_Right = 2
    };
    Q_ENUM(NavPosition)

    enum NavStyle : int {
        NavStyle_Ellipse = 0,
        NavStyle_Circle = 1,
        NavStyle_Rect = 2,
        NavStyle_Dot = 3,
        NavStyle_LongRect = 4
    };
    Q_ENUM(NavStyle)

    explicit AdsWidget2(QWidget *parent = nullptr);
    ~AdsWidget2() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *) override;
    void leaveEvent(QEvent *) override;
    void showEvent(QShowEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:

    bool hoverStop;
    bool showNumber;
    int minHeight;
    int minWidth;
    int maxWidth;
    int interval;
    int navRadius;
    QColor navColor;
    QColor textColor;
    QColor tipColor;
    QColor darkColor;
    QString imageNames;
    QString imageTips;
    NavPosition navPosition;
    NavStyle navStyle;

    QStringList names;    // split from imageNames on "|", empty parts kept
    QStringList tips;     // split from imageTips the same way
    QList<QLabel *> labs; // one indicator per picture name, in order
    std::vector<std::unique_ptr<ScaledPicture>> pictures; // one per picture name, loaded once

    bool leftToRight;  // the incoming picture enters from the left
    int offset;        // slide offset of the outgoing picture, pixels
    int previousIndex; // the outgoing picture
    int currentIndex;  // the incoming (then shown) picture
    QString qssNormal;
    QString qssCurrent;
    QFont tipFont;

    QTimer *timer;
    QHBoxLayout *navLayout;
    QSpacerItem *spacerLeft;
    QSpacerItem *spacerRight;
    QWidget *widgetNav;
    QParallelAnimationGroup *animationGroup;
    QPropertyAnimation *animationImage; // the slide
    QPropertyAnimation *animationMin;   // the current indicator widens
    QPropertyAnimation *animationMax;   // the one before narrows

    void rebuildIndicators();
    void showFirst();
    int timerInterval() const;
    void fixLabelSize(QLabel *lab, int width) const;
    void drawPicture(QPainter *painter, int index, qint64 x);
    void drawTip(QPainter *painter, int index, qint64 x);

private Q_SLOTS:
    void initWidget();
    void initForm();
    void initQss();
    void changedAds();
    void changedAds(QLabel *lab);
    void changedImage(const QVariant &value);
    void changedMin(const QVariant &value);
    void changedMax(const QVariant &value);

public:
    bool getHoverStop() const;
    bool getShowNumber() const;
    int getMinHeight() const;
    int getMinWidth() const;
    int getMaxWidth() const;
    int getInterval() const;
    int getNavRadius() const;
    QColor getNavColor() const;
    QColor getTextColor() const;
    QColor getTipColor() const;
    QColor getDarkColor() const;
    QString getImageNames() const;
    QString getImageTips() const;
    NavPosition getNavPosition() const;
    NavStyle getNavStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Stored; the indicators take them when they are next rebuilt, the widths at the next show.
    void setHoverStop(bool hoverStop);
    void setShowNumber(bool showNumber);
    void setMinHeight(int minHeight);
    void setMinWidth(int minWidth);
    void setMaxWidth(int maxWidth);
    // A running timer keeps running with the new period, 0 taken as 1; a negative interval
    // is refused.
    void setInterval(int interval);

    // Rebuild the indicator sheets; the indicators take them at the next change of picture.
    void setNavRadius(int navRadius);
    void setNavColor(const QColor &navColor);
    void setTextColor(const QColor &textColor);
    void setTipColor(const QColor &tipColor);
    void setDarkColor(const QColor &darkColor);

    // Names and captions joined by "|"; an empty string is ignored.  A picture is read only
    // from a resource or a regular file (a named pipe is never opened) and is not decoded past
    // 16384 pixels a side or 2^26 pixels in all: such a name shows no picture.
    void setImageNames(const QString &imageNames);
    void setImageTips(const QString &imageTips);

    // Rebuild the indicators and restart the rotation from the first picture.
    void setNavPosition(const NavPosition &navPosition);
    void setNavStyle(const NavStyle &navStyle);
};

#endif // ADSWIDGET2_H
