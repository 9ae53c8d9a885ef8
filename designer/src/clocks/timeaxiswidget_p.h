#ifndef TIMEAXISWIDGET_P_H
#define TIMEAXISWIDGET_P_H

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class FaceCache;

// One entry of the time axis: the time text and its description.
struct TimeAxisInfo
{
    QString time;
    QString info;
};

// The drawing inside TimeAxis: the title, the axis down the middle and the entries
// alternating right and left of it.  It fixes its own height to fit every entry, so the
// scroll area around it scrolls a long history.
class TimeAxisWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TimeAxisWidget(QWidget *parent = nullptr);
    ~TimeAxisWidget() override;

    int getItemMargin() const;
    int getItemHeight() const;
    int getInfoPadding() const;
    int getInfoHeight() const;
    QColor getBaseColor() const;
    QColor getLineColor() const;
    QString getTitle() const;
    QString getInfos() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void drawTitle(QPainter *painter);
    void drawLine(QPainter *painter);
    void drawInfo(QPainter *painter, const QRect &exposed);

private:
    int itemMargin;
    int itemHeight;
    int infoPadding;
    int infoHeight;
    QColor baseColor;
    QColor lineColor;
    QString title;
    QString infos;
    QList<TimeAxisInfo> itemInfos;
    std::unique_ptr<FaceCache> face; // the whole timeline as last drawn, when not too large

    qint64 startY() const;
    void updateHeight();
    void changeLook();

public Q_SLOTS:
    void setItemMargin(int itemMargin);
    void setItemHeight(int itemHeight);
    void setInfoPadding(int infoPadding);
    void setInfoHeight(int infoHeight);
    void setBaseColor(const QColor &baseColor);
    void setLineColor(const QColor &lineColor);
    void setTitle(const QString &title);
    // "time,description" entries separated by "|"; a part that does not split into exactly
    // two pieces on "," is skipped.
    void setInfos(const QString &infos);
    void setItemInfos(const QList<TimeAxisInfo> &itemInfos);
};

#endif // TIMEAXISWIDGET_P_H
