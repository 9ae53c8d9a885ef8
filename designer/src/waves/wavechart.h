#ifndef WAVECHART_H
#define WAVECHART_H

#include "zebwidgets_global.h"

#include <QFont>
#include <QLinearGradient>
#include <QPair>
#include <QWidget>

#include <memory>

class FaceCache;
template <typename Key>
class KeptPictures;

// A scrolling line chart for a stream of values: the newest value sits at the right edge of
// a framed box and older ones march left by `yStep` pixels per value until they fall off the
// box.  Around the box: a gradient background, dotted grid lines, scale labels and a title.
// `xStep` divides the vertical value scale; `yStep` spaces the points along the x axis.
class ZEBWIDGETS_EXPORT WaveChart : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double xStep READ getXStep WRITE setXStep) // value between neighbouring grid lines and scale labels
    Q_PROPERTY(double yStep READ getYStep WRITE setYStep) // pixels between neighbouring points along the x axis
    // the box starts this far from the left and top edges and ends half as far from the others
    Q_PROPERTY(double space READ getSpace WRITE setSpace)
    Q_PROPERTY(QString title READ getTitle WRITE setTitle)

    Q_PROPERTY(bool smooth READ getSmooth WRITE setSmooth)
    Q_PROPERTY(bool showHLine READ getShowHLine WRITE setShowHLine)
    Q_PROPERTY(bool showPoint READ getShowPoint WRITE setShowPoint)
    Q_PROPERTY(bool showPointBg READ getShowPointBg WRITE setShowPointBg)

    Q_PROPERTY(QColor bgColorStart READ getBgColorStart WRITE setBgColorStart)
    Q_PROPERTY(QColor bgColorEnd READ getBgColorEnd WRITE setBgColorEnd)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor pointColor READ getPointColor WRITE setPointColor)

public:
    explicit WaveChart(QWidget *parent = nullptr);
    ~WaveChart() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawBox(QPainter *painter);
    void drawText(QPainter *painter);
    void drawTitle(QPainter *painter);
    void drawPoint(QPainter *painter);

private:
    QVector<double> values; // newest first
    QRectF boxRect;         // the chart box of the last paint
    bool boxKnown;          // whether a paint has set boxRect yet

    double minValue;
    double maxValue;
    double xStep;
    double yStep;
    double space;
    QString title;

    bool smooth;
    bool showHLine;
    bool showPoint;
    bool showPointBg;

    QColor bgColorStart;
    QColor bgColorEnd;
    QColor textColor;
    QColor pointColor;

    QLinearGradient bgGradient;
    QFont titleFont;
    std::unique_ptr<FaceCache> face; // background, box, grid, labels and title
    // The dot of each place within a pixel seen (the value's height slides along with the
    // value), in the point colour, a bounded number of them.
    std::unique_ptr<KeptPictures<QPair<quint64, quint64>>> dots;
    void drawDot(QPainter *painter, const QPointF &point);

    QRectF boxFor(const QSize &size) const;
    int scaleBands() const;
    double valueY(double value) const;
    void trimToCapacity();
    void changeFace();

private Q_SLOTS:
    void updateData();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getXStep() const;
    double getYStep() const;
    double getSpace() const;
    QString getTitle() const;

    bool getSmooth() const;
    bool getShowHLine() const;
    bool getShowPoint() const;
    bool getShowPointBg() const;

    QColor getBgColorStart() const;
    QColor getBgColorEnd() const;
    QColor getTextColor() const;
    QColor getPointColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // The value becomes the newest; the oldest values that no longer fit the box are dropped.
    // Before the widget has been painted the box is unknown, so values are kept up to what
    // the widest box on the widget's screen could show; the first paint drops what does not
    // fit its box.
    void addData(double data);
    // Element 0 of `data` is the newest value.
    void setData(const QVector<double> &data);
    void clearData();

    // The number settings ignore a value that is not finite.
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);
    void setXStep(double xStep);
    void setYStep(double yStep);
    void setSpace(double space);
    void setTitle(const QString &title);

    void setSmooth(bool smooth);
    void setShowHLine(bool showHLine);
    void setShowPoint(bool showPoint);
    void setShowPointBg(bool showPointBg);

    void setBgColorStart(const QColor &bgColorStart);
    void setBgColorEnd(const QColor &bgColorEnd);
    void setTextColor(const QColor &textColor);
    void setPointColor(const QColor &pointColor);
};

#endif // WAVECHART_H
