/*
 * Declares a button whose look is a set of Qt properties, each backed by one private field with a
 * getter and a setter slot. The setters schedule a paint, and paintEvent turns the fields into a
 * picture through the protected draw helpers. The checked state is not stored here but read from
 * the base class, while hover is the one piece of state that the class tracks itself. No signals
 * are added, so callers listen to the clicked and toggled signals of QPushButton.
 */
#ifndef NAVBUTTON_H
#define NAVBUTTON_H

#include "zebwidgets_global.h"

#include <QPushButton>

// A checkable push button painted by hand as an entry of a navigation menu: a background,
// text colour and optional icon per state (normal, hovered, checked; checked wins), an
// accent line on one edge while checked and an optional triangle marker on one edge while
// hovered or checked.  Exclusivity between buttons is the caller's (a QButtonGroup).
class ZEBWIDGETS_EXPORT NavButton : public QPushButton
{
    Q_OBJECT

    Q_PROPERTY(int paddingLeft READ getPaddingLeft WRITE setPaddingLeft)
    Q_PROPERTY(int paddingRight READ getPaddingRight WRITE setPaddingRight)
    Q_PROPERTY(int paddingTop READ getPaddingTop WRITE setPaddingTop)
    Q_PROPERTY(int paddingBottom READ getPaddingBottom WRITE setPaddingBottom)
    Q_PROPERTY(TextAlign textAlign READ getTextAlign WRITE setTextAlign)

    Q_PROPERTY(bool showTriangle READ getShowTriangle WRITE setShowTriangle)
    Q_PROPERTY(int triangleLen READ getTriangleLen WRITE setTriangleLen)
    Q_PROPERTY(TrianglePosition trianglePosition READ getTrianglePosition WRITE setTrianglePosition)
    Q_PROPERTY(QColor triangleColor READ getTriangleColor WRITE setTriangleColor)

    Q_PROPERTY(bool showIcon READ getShowIcon WRITE setShowIcon)
    Q_PROPERTY(int iconSpace READ getIconSpace WRITE setIconSpace)
    Q_PROPERTY(QSize iconSize READ getIconSize WRITE setIconSize)
    Q_PROPERTY(QPixmap iconNormal READ getIconNormal WRITE setIconNormal)
    Q_PROPERTY(QPixmap iconHover READ getIconHover WRITE setIconHover)
    Q_PROPERTY(QPixmap iconCheck READ getIconCheck WRITE setIconCheck)

    Q_PROPERTY(bool showLine READ getShowLine WRITE setShowLine)
    Q_PROPERTY(int lineSpace READ getLineSpace WRITE setLineSpace)
    Q_PROPERTY(int lineWidth READ getLineWidth WRITE setLineWidth)
    Q_PROPERTY(LinePosition linePosition READ getLinePosition WRITE setLinePosition)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)

    Q_PROPERTY(QColor normalBgColor READ getNormalBgColor WRITE setNormalBgColor)
    Q_PROPERTY(QColor hoverBgColor READ getHoverBgColor WRITE setHoverBgColor)
    Q_PROPERTY(QColor checkBgColor READ getCheckBgColor WRITE setCheckBgColor)
    Q_PROPERTY(QColor normalTextColor READ getNormalTextColor WRITE setNormalTextColor)
    Q_PROPERTY(QColor hoverTextColor READ getHoverTextColor WRITE setHoverTextColor)
    Q_PROPERTY(QColor checkTextColor READ getCheckTextColor WRITE setCheckTextColor)

public:
    // The values are the bits of Qt::Alignment.
    enum TextAlign : int {
        TextAlign_Left = 0x0001,
        TextAlign_Right = 0x0002,
        TextAlign_Top = 0x0020,
        TextAlign_Bottom = 0x0040,
        // This is Qt::AlignHCenter, not Qt::AlignCenter (0x0084); drawText adds the vertical part,
        // 0x0080, itself.
        TextAlign_Center = 0x0004
    };
    // Registers the names with the meta-object system, so that property editors and form files can
    // use TextAlign_Left rather than a bare number.
    Q_ENUM(TextAlign)

    enum TrianglePosition : int {
        // The edges are numbered left, right, top, bottom in all the position enumerations here,
        // unlike NavBar::BarStyle, which goes clockwise from the top.
        TrianglePosition_Left = 0,
        TrianglePosition_Right = 1,
        TrianglePosition_Top = 2,
        TrianglePosition_Bottom = 3
    };
    Q_ENUM(TrianglePosition)

    // Part of the interface only: the icon always stands at the left.
    enum IconPosition : int {
        IconPosition_Left = 0,
        IconPosition_Right = 1,
        IconPosition_Top = 2,
        IconPosition_Bottom = 3
    };
    Q_ENUM(IconPosition)

    enum LinePosition : int {
        // Chooses the edge for the accent line and also the edge where the background stays
        // lineSpace pixels short.
        LinePosition_Left = 0,
        LinePosition_Right = 1,
        LinePosition_Top = 2,
        LinePosition_Bottom = 3
    };
    Q_ENUM(LinePosition)

    explicit NavButton(QWidget *parent = nullptr);

protected:
    // The enter and leave handlers are a pair: one sets hover, the other clears it, and each asks
    // for a repaint.
    void enterEvent(QEvent *) override;
    void leaveEvent(QEvent *) override;
    void paintEvent(QPaintEvent *) override;
    // The helpers expect a painter already open on this widget, as paintEvent provides, and leave
    // its state as they found it. They are not virtual, so a subclass changes the picture by
    // overriding paintEvent.
    void drawBg(QPainter *painter);
    void drawText(QPainter *painter);
    void drawIcon(QPainter *painter);
    void drawLine(QPainter *painter);
    void drawTriangle(QPainter *painter);

private:
    // Pixels kept free around the text. A value is bounded when drawn, not when stored, so the
    // getter may return a number larger than the one in effect.
    int paddingLeft;
    int paddingRight;
    int paddingTop;
    int paddingBottom;
    TextAlign textAlign;

    // A permission rather than a state: the triangle still waits for hover or checked.
    bool showTriangle;
    int triangleLen;
    TrianglePosition trianglePosition;
    QColor triangleColor;

    bool showIcon;
    int iconSpace;
    // The box a picture is fitted into, not its final size, as the proportions are kept.
    QSize iconSize;
    // One picture per state, null until set; a null one leaves its state without an icon.
    QPixmap iconNormal;
    QPixmap iconHover;
    QPixmap iconCheck;

    // A permission as well: the line still waits for the checked state.
    bool showLine;
    // Width of the unpainted strip beside the line's edge, kept in every state; it is independent
    // of lineWidth.
    int lineSpace;
    int lineWidth;
    LinePosition linePosition;
    QColor lineColor;

    // Background and text colours by state. A checked button uses the check pair even while
    // hovered.
    QColor normalBgColor;
    QColor hoverBgColor;
    QColor checkBgColor;
    QColor normalTextColor;
    QColor hoverTextColor;
    QColor checkTextColor;

    // A brush other than an empty Qt::NoBrush one replaces its state's background colour.
    QBrush normalBgBrush;
    QBrush hoverBgBrush;
    QBrush checkBgBrush;

    // True between enterEvent and leaveEvent; the checked state overrides it for background, text
    // and icon.
    bool hover;

public:
    int getPaddingLeft() const;
    int getPaddingRight() const;
    int getPaddingTop() const;
    int getPaddingBottom() const;
    TextAlign getTextAlign() const;

    bool getShowTriangle() const;
    int getTriangleLen() const;
    TrianglePosition getTrianglePosition() const;
    QColor getTriangleColor() const;

    bool getShowIcon() const;
    int getIconSpace() const;
    QSize getIconSize() const;
    QPixmap getIconNormal() const;
    QPixmap getIconHover() const;
    QPixmap getIconCheck() const;

    bool getShowLine() const;
    int getLineSpace() const;
    int getLineWidth() const;
    LinePosition getLinePosition() const;
    QColor getLineColor() const;

    QColor getNormalBgColor() const;
    QColor getHoverBgColor() const;
    QColor getCheckBgColor() const;
    QColor getNormalTextColor() const;
    QColor getHoverTextColor() const;
    QColor getCheckTextColor() const;

    // Both hints are constants, so a change of text, font or icon does not alter the space a
    // layout offers.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setPaddingLeft(int paddingLeft);
    void setPaddingRight(int paddingRight);
    void setPaddingTop(int paddingTop);
    void setPaddingBottom(int paddingBottom);
    // Both forms store without comparing and always repaint.
    void setPadding(int padding);
    // The order is left, right, top, bottom, not the left, top, right, bottom of Qt's margins:
    // setPadding(1, 2, 3, 4) puts 2 on the right and 3 on the top.
    void setPadding(int paddingLeft, int paddingRight, int paddingTop, int paddingBottom);
    void setTextAlign(const TextAlign &textAlign);

    void setShowTriangle(bool showTriangle);
    void setTriangleLen(int triangleLen);
    void setTrianglePosition(const TrianglePosition &trianglePosition);
    void setTriangleColor(const QColor &triangleColor);

    void setShowIcon(bool showIcon);
    void setIconSpace(int iconSpace);
    void setIconSize(const QSize &iconSize);
    // The icon setters repaint on each call, even when given the picture already held.
    void setIconNormal(const QPixmap &iconNormal);
    void setIconHover(const QPixmap &iconHover);
    void setIconCheck(const QPixmap &iconCheck);

    void setShowLine(bool showLine);
    void setLineSpace(int lineSpace);
    void setLineWidth(int lineWidth);
    void setLinePosition(const LinePosition &linePosition);
    void setLineColor(const QColor &lineColor);

    // A background colour shows only while the brush of the same state is empty; text colours have
    // no such rival.
    void setNormalBgColor(const QColor &normalBgColor);
    void setHoverBgColor(const QColor &hoverBgColor);
    void setCheckBgColor(const QColor &checkBgColor);
    void setNormalTextColor(const QColor &normalTextColor);
    void setHoverTextColor(const QColor &hoverTextColor);
    void setCheckTextColor(const QColor &checkTextColor);

    // The brushes allow gradients and textures. They have neither a property nor a getter, so they
    // are set from code and do not appear in a form.
    void setNormalBgBrush(const QBrush &normalBgBrush);
    void setHoverBgBrush(const QBrush &hoverBgBrush);
    void setCheckBgBrush(const QBrush &checkBgBrush);
};

#endif // NAVBUTTON_H
