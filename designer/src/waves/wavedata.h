#ifndef WAVEDATA_H
#define WAVEDATA_H

#include "zebwidgets_global.h"

#include <QVector>
#include <QWidget>

// Up to three series of float samples across the full width, each stretched to the full
// height between its own extremes, as lines, a smooth curve or bars.  An optional vertical
// cursor marks a position along a logical length; a press moves it and reports it.
class ZEBWIDGETS_EXPORT WaveData : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double deep READ getDeep WRITE setDeep)
    Q_PROPERTY(bool showLine READ getShowLine WRITE setShowLine)
    Q_PROPERTY(int lineWidth READ getLineWidth WRITE setLineWidth)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(QColor dataColor READ getDataColor WRITE setDataColor)
    Q_PROPERTY(QColor dataColor2 READ getDataColor2 WRITE setDataColor2)
    Q_PROPERTY(QColor dataColor3 READ getDataColor3 WRITE setDataColor3)
    Q_PROPERTY(WaveStyle waveStyle READ getWaveStyle WRITE setWaveStyle)

public:
    enum WaveStyle : int {
        WaveStyle_Line = 0,   // straight segments between neighbouring samples
        WaveStyle_Smooth = 1, // one smooth curve through all samples
        WaveStyle_Bar = 2     // one vertical bar per sample
    };
    Q_ENUM(WaveStyle)

    explicit WaveData(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawData(QPainter *painter, const QVector<float> &data, const QColor &color);
    void drawLine(QPainter *painter);

private:
    double deep;
    bool showLine;
    int lineWidth;
    QColor bgColor;
    QColor lineColor;
    QColor dataColor;
    QColor dataColor2;
    QColor dataColor3;
    WaveStyle waveStyle;

    int length;
    int position;
    QVector<float> data;
    QVector<float> data2;
    QVector<float> data3;

public:
    double getDeep() const;
    bool getShowLine() const;
    int getLineWidth() const;
    QColor getBgColor() const;
    QColor getLineColor() const;
    QColor getDataColor() const;
    QColor getDataColor2() const;
    QColor getDataColor3() const;
    WaveStyle getWaveStyle() const;

    int getLength() const;
    int getPosition() const;
    QVector<float> getData() const;
    QVector<float> getData2() const;
    QVector<float> getData3() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A margin that is not finite is ignored.
    void setDeep(double deep);
    void setShowLine(bool showLine);
    void setLineWidth(int lineWidth);
    void setBgColor(const QColor &bgColor);
    void setLineColor(const QColor &lineColor);
    void setDataColor(const QColor &dataColor);
    void setDataColor2(const QColor &dataColor2);
    void setDataColor3(const QColor &dataColor3);
    void setWaveStyle(const WaveStyle &waveStyle);

    // A new length puts the position back to 0.
    void setLength(int length);
    // Ignored beyond the length; emits nothing (only presses report the position).
    void setPosition(int position);

    void setData(const QVector<float> &data);
    void setData2(const QVector<float> &data);
    void setData3(const QVector<float> &data);
    // Empties the three series; position and length stay.
    void clearData();

Q_SIGNALS:
    void positionChanged(int position);
};

#endif // WAVEDATA_H
