#ifndef NAVTITLE_H
#define NAVTITLE_H

#include "zebwidgets_global.h"

#include <QFont>
#include <QWidget>

// A title strip for a panel or a frameless window: flat background, a title, one icon-font
// glyph at the left and up to five at the right.  The right glyphs light up under the mouse
// and while pressed; presses and releases are reported by the index of the cell under the
// mouse (1 left, 2 to 6 right cells 1 to 5, 0 none), what an icon does is the caller's.
class ZEBWIDGETS_EXPORT NavTitle : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int leftIcon READ getLeftIcon WRITE setLeftIcon)
    Q_PROPERTY(int rightIcon1 READ getRightIcon1 WRITE setRightIcon1)
    Q_PROPERTY(int rightIcon2 READ getRightIcon2 WRITE setRightIcon2)
    Q_PROPERTY(int rightIcon3 READ getRightIcon3 WRITE setRightIcon3)
    Q_PROPERTY(int rightIcon4 READ getRightIcon4 WRITE setRightIcon4)
    Q_PROPERTY(int rightIcon5 READ getRightIcon5 WRITE setRightIcon5)

    Q_PROPERTY(int padding READ getPadding WRITE setPadding)
    Q_PROPERTY(int iconSize READ getIconSize WRITE setIconSize)
    Q_PROPERTY(bool textCenter READ getTextCenter WRITE setTextCenter)
    Q_PROPERTY(QString text READ getText WRITE setText)

    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor iconNormalColor READ getIconNormalColor WRITE setIconNormalColor)
    Q_PROPERTY(QColor iconHoverColor READ getIconHoverColor WRITE setIconHoverColor)
    Q_PROPERTY(QColor iconPressColor READ getIconPressColor WRITE setIconPressColor)

public:
    explicit NavTitle(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void leaveEvent(QEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void drawIcon(QPainter *painter, const QRect &rect, int icon);

private:
    int leftIcon;
    int rightIcon1;
    int rightIcon2;
    int rightIcon3;
    int rightIcon4;
    int rightIcon5;

    int padding;
    int iconSize;
    bool textCenter;
    QString text;

    QColor bgColor;
    QColor textColor;
    QColor borderColor;
    QColor iconNormalColor;
    QColor iconHoverColor;
    QColor iconPressColor;

    bool pressed;
    QPoint lastPoint;   // last press or move; (-1, -1) once the mouse has left
    QFont textFont;     // pixel size 15
    QFont iconFont;     // the icon font at iconSize - 5 pixels
    QRect cells[6];     // left cell, right cells 1 to 5; laid out on resize only

    int cellAt(const QPoint &point) const;
    void setIcon(int &icon, int value);

public:
    int getLeftIcon() const;
    int getRightIcon1() const;
    int getRightIcon2() const;
    int getRightIcon3() const;
    int getRightIcon4() const;
    int getRightIcon5() const;

    int getPadding() const;
    int getIconSize() const;
    bool getTextCenter() const;
    QString getText() const;

    QColor getBgColor() const;
    QColor getTextColor() const;
    QColor getBorderColor() const;
    QColor getIconNormalColor() const;
    QColor getIconHoverColor() const;
    QColor getIconPressColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setLeftIcon(int leftIcon);
    void setRightIcon1(int rightIcon1);
    void setRightIcon2(int rightIcon2);
    void setRightIcon3(int rightIcon3);
    void setRightIcon4(int rightIcon4);
    void setRightIcon5(int rightIcon5);

    // The cells keep their layout until the next resize; text offset and glyph size follow
    // at the next paint.
    void setPadding(int padding);
    void setIconSize(int iconSize);
    void setTextCenter(bool textCenter);
    void setText(const QString &text);

    void setBgColor(const QColor &bgColor);
    void setTextColor(const QColor &textColor);
    void setBorderColor(const QColor &borderColor);
    void setIconNormalColor(const QColor &iconNormalColor);
    void setIconHoverColor(const QColor &iconHoverColor);
    void setIconPressColor(const QColor &iconPressColor);

Q_SIGNALS:
    void mousePressed(int index);
    void mouseReleased(int index);
};

#endif // NAVTITLE_H
