#ifndef CUSTOMRING_H
#define CUSTOMRING_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QWidget>

#include <memory>

class FaceCache;

// Two concentric percentage rings (an outer and an inner doughnut) on a rounded panel, with
// a title at the top left and a two-column legend at the bottom: the outer ring's entries
// on the left, the inner ring's on the right.  The slice under the mouse grows outward by a
// translucent band and its legend entry turns bold in the highlight colour.
class ZEBWIDGETS_EXPORT CustomRing : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(bool showTitle READ getShowTitle WRITE setShowTitle)
    Q_PROPERTY(int titleHeight READ getTitleHeight WRITE setTitleHeight)
    Q_PROPERTY(int titleFontSize READ getTitleFontSize WRITE setTitleFontSize)
    Q_PROPERTY(QString title READ getTitle WRITE setTitle)

    Q_PROPERTY(bool showLegend READ getShowLegend WRITE setShowLegend)
    Q_PROPERTY(int legendHeight READ getLegendHeight WRITE setLegendHeight)
    Q_PROPERTY(int legendFontSize READ getLegendFontSize WRITE setLegendFontSize)

    Q_PROPERTY(int hoverOffset READ getHoverOffset WRITE setHoverOffset)
    Q_PROPERTY(int hoverAlpha READ getHoverAlpha WRITE setHoverAlpha)

    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor highColor READ getHighColor WRITE setHighColor)
    Q_PROPERTY(QColor flagColor READ getFlagColor WRITE setFlagColor)

    Q_PROPERTY(QColor outCircleColor READ getOutCircleColor WRITE setOutCircleColor)
    Q_PROPERTY(QColor midCircleColor READ getMidCircleColor WRITE setMidCircleColor)
    Q_PROPERTY(QColor inCircleColor READ getInCircleColor WRITE setInCircleColor)

    Q_PROPERTY(QString outPieInfos READ getOutPieInfos WRITE setOutPieInfos)
    Q_PROPERTY(QString inPieInfos READ getInPieInfos WRITE setInPieInfos)

public:
    // One slice of a ring.
    struct RingData
    {
        int offset = 0;                    // hover growth in design units, 0 when not hovered
        int percent = 0;                   // share of the full circle
        QColor color = QColor(0, 192, 133);
        QString text;                      // the slice's name in the legend
        QPainterPath path;                 // hover region in widget pixels, rebuilt by painting
    };

    explicit CustomRing(QWidget *parent = nullptr);
    ~CustomRing() override;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawOutCircle(QPainter *painter);
    void drawOutPie(QPainter *painter, double scale, QPoint center);
    void drawMidCircle(QPainter *painter);
    void drawInPie(QPainter *painter, double scale, QPoint center);
    void drawInCircle(QPainter *painter);
    void drawTitle(QPainter *painter);
    void drawLegendText(QPainter *painter, double scale);

private:
    bool showTitle;
    int titleHeight;
    int titleFontSize;
    QString title;

    bool showLegend;
    int legendHeight;
    int legendFontSize;

    int hoverOffset;
    int hoverAlpha;

    QColor bgColor;
    QColor textColor;
    QColor highColor;
    QColor flagColor;

    QColor outCircleColor;
    QColor midCircleColor;
    QColor inCircleColor;

    QString outPieInfos;
    QString inPieInfos;

    QList<RingData> outPieData;
    QList<RingData> inPieData;
    QList<QColor> outPieColors;
    QList<QColor> inPieColors;

    std::unique_ptr<FaceCache> face; // everything: it changes only with the hovered slice

    void paintFace(QPainter *painter);
    void drawRingPie(QPainter *painter, QList<RingData> &ring, int radius, double scale, QPoint center);
    void drawDisc(QPainter *painter, const QColor &color, int radius);
    void drawLegendColumn(QPainter *painter, const QList<RingData> &ring, int x, int y, int lineHeight);
    static bool hover(QList<RingData> &ring, const QPoint &pos, int hoverOffset);
    static QList<RingData> parse(const QString &infos, const QList<QColor> &palette);
    void changeFace();

public:
    bool getShowTitle() const;
    int getTitleHeight() const;
    int getTitleFontSize() const;
    QString getTitle() const;

    bool getShowLegend() const;
    int getLegendHeight() const;
    int getLegendFontSize() const;

    int getHoverOffset() const;
    int getHoverAlpha() const;

    QColor getBgColor() const;
    QColor getTextColor() const;
    QColor getHighColor() const;
    QColor getFlagColor() const;

    QColor getOutCircleColor() const;
    QColor getMidCircleColor() const;
    QColor getInCircleColor() const;

    QString getOutPieInfos() const;
    QString getInPieInfos() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setShowTitle(bool showTitle);
    void setTitleHeight(int titleHeight);
    // Point sizes; the text is drawn at no less than 1 and no more than 1000 points.
    void setTitleFontSize(int titleFontSize);
    void setTitle(const QString &title);

    void setShowLegend(bool showLegend);
    void setLegendHeight(int legendHeight);
    void setLegendFontSize(int legendFontSize);

    // Applies to slices hovered from now on.
    void setHoverOffset(int hoverOffset);
    // Drawn held to 0..255.
    void setHoverAlpha(int hoverAlpha);

    void setBgColor(const QColor &bgColor);
    void setTextColor(const QColor &textColor);
    void setHighColor(const QColor &highColor);
    void setFlagColor(const QColor &flagColor);

    void setOutCircleColor(const QColor &outCircleColor);
    void setMidCircleColor(const QColor &midCircleColor);
    void setInCircleColor(const QColor &inCircleColor);

    // "name,percent" items separated by "|"; the percent is an integer, 0 when it is not one.
    // Item i takes colour i of the ring's palette (an item without exactly one comma is
    // skipped but still uses up its colour).  Ignored when equal to the stored text.
    void setOutPieInfos(const QString &outPieInfos);
    void setInPieInfos(const QString &inPieInfos);

    // Slices already made keep their colours: a palette applies to texts set afterwards.
    void setOutPieColors(const QList<QColor> &outPieColors);
    void setInPieColors(const QList<QColor> &inPieColors);

    // The stored texts stay.
    void clearOutPie();
    void clearInPie();

    void appendOutPie(const CustomRing::RingData &data);
    void appendInPie(const CustomRing::RingData &data);
};

#endif // CUSTOMRING_H
