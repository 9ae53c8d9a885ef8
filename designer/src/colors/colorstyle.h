#ifndef COLORSTYLE_H
#define COLORSTYLE_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QFont>
#include <QWidget>

// A square tile for choosing a theme colour: a block of `bgColor`, a double frame while
// the mouse is over it, and, while checked, a round badge with a check mark in its
// lower-right corner.  A press toggles the check; becoming checked reports the colour.
class ZEBWIDGETS_EXPORT ColorStyle : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor signColor READ getSignColor WRITE setSignColor)
    Q_PROPERTY(int signSize READ getSignSize WRITE setSignSize)
    Q_PROPERTY(bool checked READ getChecked WRITE setChecked)
    Q_PROPERTY(bool hovered READ getHovered WRITE setHovered)

public:
    explicit ColorStyle(QWidget *parent = nullptr);

protected:
    void enterEvent(QEvent *) override;
    void leaveEvent(QEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawSign(QPainter *painter);

private:
    QColor bgColor;
    QColor signColor;
    int signSize;
    bool checked;
    bool hovered;

    bool isHover; // the mouse is over the tile
    QFont iconFont;

public:
    QColor getBgColor() const;
    QColor getSignColor() const;
    int getSignSize() const;
    bool getChecked() const;
    bool getHovered() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setBgColor(const QColor &bgColor);
    void setSignColor(const QColor &signColor);
    // Side of the square in the lower-right corner that holds the badge.
    void setSignSize(int signSize);
    // Becoming checked emits selected(bgColor).
    void setChecked(bool checked);
    // Shows the hover frame whether or not the mouse is over the tile.
    void setHovered(bool hovered);

Q_SIGNALS:
    void selected(const QColor &bgColor);
};

#endif // COLORSTYLE_H
