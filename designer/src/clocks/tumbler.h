#ifndef TUMBLER_H
#define TUMBLER_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

// A drum-roll picker over a list of strings: the selected item large in the middle, its
// neighbours smaller above and below (left and right when `horizontal`), two separator
// lines between the rows.  Dragging turns the drum item by item and the release settles on
// one item; a wheel notch moves the selection by one.  Every selection change emits
// currentIndexChanged and then currentValueChanged.
class ZEBWIDGETS_EXPORT Tumbler : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int currentIndex READ getCurrentIndex WRITE setCurrentIndex)
    Q_PROPERTY(QString currentValue READ getCurrentValue WRITE setCurrentValue)
    Q_PROPERTY(bool horizontal READ getHorizontal WRITE setHorizontal)

    Q_PROPERTY(QColor foreground READ getForeground WRITE setForeground)
    Q_PROPERTY(QColor background READ getBackground WRITE setBackground)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

public:
    explicit Tumbler(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawLine(QPainter *painter);
    void drawText(QPainter *painter, int index, int offset);

private:
    QStringList listValue;
    int currentIndex;
    QString currentValue;
    bool horizontal;

    QColor foreground;
    QColor background;
    QColor lineColor;
    QColor textColor;

    const int visibleRows;
    int offset;     // the drum's displacement from rest along its axis, toward the bottom (right)
    bool pressed;
    int pressedPos; // where along the axis the current drag is anchored
    int currentPos; // leading edge of the selected item's text, as last painted
    int lastIndex;  // the index a drag last reported

    int side() const;
    int axisPos(const QMouseEvent *event) const;
    void emitSelection();
    void checkPosition();

public:
    int getCurrentIndex() const;
    QString getCurrentValue() const;
    bool getHorizontal() const;

    QColor getForeground() const;
    QColor getBackground() const;
    QColor getLineColor() const;
    QColor getTextColor() const;

    QStringList getListValue() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // An empty list is ignored; otherwise the first item is selected (both signals fire
    // twice: once for the index, once for the value).
    void setListValue(const QStringList &listValue);

    // Selects the item at the index, or the first item with the text; an index outside
    // the list or a text that is not an item is ignored.  Selecting the item already
    // selected emits again.
    void setCurrentIndex(int currentIndex);
    void setCurrentValue(const QString &currentValue);
    void setHorizontal(bool horizontal);

    void setForeground(const QColor &foreground);
    void setBackground(const QColor &background);
    void setLineColor(const QColor &lineColor);
    void setTextColor(const QColor &textColor);

Q_SIGNALS:
    void currentIndexChanged(int currentIndex);
    void currentValueChanged(const QString &currentValue);
};

#endif // TUMBLER_H
