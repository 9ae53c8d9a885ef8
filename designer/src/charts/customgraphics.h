#ifndef CUSTOMGRAPHICS_H
#define CUSTOMGRAPHICS_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QVector>
#include <QWidget>

// An interactive polygon editor.  Clicks add points one after another while a rubber-band
// line follows the mouse from the last one; releasing close to the first point closes the
// figure into a filled polygon.  A press inside a finished polygon selects it, and dragging
// then moves it whole, or moves one vertex when the press was on one of its vertices.  A
// right-button release throws the unfinished figure away.
class ZEBWIDGETS_EXPORT CustomGraphics : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(bool selectDotVisible READ getSelectDotVisible WRITE setSelectDotVisible)
    Q_PROPERTY(int dotRadius READ getDotRadius WRITE setDotRadius)
    Q_PROPERTY(int lineWidth READ getLineWidth WRITE setLineWidth)

    Q_PROPERTY(QColor dotColor READ getDotColor WRITE setDotColor)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(QColor polygonColor READ getPolygonColor WRITE setPolygonColor)
    Q_PROPERTY(QColor selectColor READ getSelectColor WRITE setSelectColor)

public:
    // A finished polygon: its vertices in the order they were clicked, in widget pixels.
    struct Polygon
    {
        QVector<QPoint> points;
        bool selected = false;
    };

    explicit CustomGraphics(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void drawPolygon(QPainter *painter, const Polygon &polygon);
    void drawLines(QPainter *painter, const QList<QPoint> &points, bool closed);

private:
    bool selectDotVisible;
    int dotRadius;
    int lineWidth;

    QColor dotColor;
    QColor lineColor;
    QColor polygonColor;
    QColor selectColor;

    QPoint lastPoint;           // the mouse, for the rubber-band line
    QList<QPoint> tempPoints;   // the figure being drawn
    QList<Polygon> polygons;    // oldest first, so later ones are drawn on top
    bool pressed;
    QPoint pressPoint;          // global position of the last press
    QPoint grabbedPoint;        // where the grabbed vertex was at the press
    int selectedDotIndex;       // the grabbed vertex of the selected polygon, or -1
    Polygon tempPolygon;        // the selected polygon as it was when selected
    int selectedIndex;          // the selected polygon, or -1

    static double length(const QPoint &p1, const QPoint &p2);
    static bool checkPoint(const QVector<QPoint> &points, int x, int y);
    QPen outlinePen() const;

public:
    bool getSelectDotVisible() const;
    int getDotRadius() const;
    int getLineWidth() const;

    QColor getDotColor() const;
    QColor getLineColor() const;
    QColor getPolygonColor() const;
    QColor getSelectColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setSelectDotVisible(bool selectDotVisible);
    void setDotRadius(int dotRadius);
    void setLineWidth(int lineWidth);

    void setDotColor(const QColor &dotColor);
    void setLineColor(const QColor &lineColor);
    void setPolygonColor(const QColor &polygonColor);
    void setSelectColor(const QColor &selectColor);

    // Throws the unfinished figure away.
    void clearTemp();
    // Removes every polygon and the selection, and the unfinished figure.
    void clearAll();
};

#endif // CUSTOMGRAPHICS_H
