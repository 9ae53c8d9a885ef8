#ifndef ADSWIDGET_H
#define ADSWIDGET_H

#include "zebwidgets_global.h"

#include <QWidget>

class AdsBackground;
class QLabel;
class QTimer;

// A plain advert banner: one picture of a list at a time, stretched over the whole control,
// changing to the next every `interval` ms without animation.  A row of small indicators at
// the bottom-left corner marks the shown picture; clicking one shows its picture.  Built
// from stock widgets: the picture is stretched over a background widget as a style sheet's
// border image would be, the indicators are labels.
class ZEBWIDGETS_EXPORT AdsWidget : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int interval READ getInterval WRITE setInterval) // milliseconds between automatic changes
    // The size of every indicator, each side held to 0..256 pixels when applied; the stored
    // value is the one given.
    Q_PROPERTY(QSize bannerFixedSize READ getBannerFixedSize WRITE setBannerFixedSize)
    Q_PROPERTY(QString imageNames READ getImageNames WRITE setImageNames)
    Q_PROPERTY(BannerStyle bannerStyle READ getBannerStyle WRITE setBannerStyle)

public:
    enum BannerStyle : int {
        BannerStyle_Min = 0, // plain coloured squares
        BannerStyle_Num = 1  // squares showing their 1-based number
    };
    Q_ENUM(BannerStyle)

    explicit AdsWidget(QWidget *parent = nullptr);
    ~AdsWidget() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int interval;
    QSize bannerFixedSize;
    QString imageNames;
    BannerStyle bannerStyle;

    int currentIndex;
    QTimer *timer;
    QList<QLabel *> labs;  // one indicator per picture name, in order
    QStringList names;     // split from imageNames on "|", empty parts kept
    AdsBackground *widgetBg; // shows the picture stretched over the control
    QWidget *widgetBanner; // the indicator row

    void fixLabelSize(QLabel *lab) const;
    // The style's sheets on the indicators, `current` marked as the shown one.
    void styleIndicators(const QLabel *current);

private Q_SLOTS:
    void initWidget();
    void initForm();
    void changedAds();
    void changedAds(QLabel *lab);

public:
    int getInterval() const;
    QSize getBannerFixedSize() const;
    QString getImageNames() const;
    BannerStyle getBannerStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Changes the period of the running timer; a negative interval is refused.
    void setInterval(int interval);
    // Resizes the existing indicators at once.
    void setBannerFixedSize(const QSize &bannerFixedSize);
    // Changes the indicator texts and colours at once; the shown picture stays.
    void setBannerStyle(const BannerStyle &bannerStyle);
    // Picture file or resource names joined by "|"; one indicator per name (an empty string
    // gives one indicator with no picture).  Advances once, as a timer tick does.  A picture
    // is read only from a resource or a regular file (a named pipe is never opened) and is
    // not decoded past 16384 pixels a side or 2^26 pixels in all: such a name shows no picture.
    // Each picture is read once, when first shown, and kept while its name is in the list
    // (reduced to the screen's size when larger): a file changed afterwards shows as it was
    // read until its name is left out of the list and given again.
    void setImageNames(const QString &imageNames);
};

#endif // ADSWIDGET_H
