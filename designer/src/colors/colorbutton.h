#ifndef COLORBUTTON_H
#define COLORBUTTON_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <memory>

class DragMove;
class FaceCache;
class ScaledPicture;

// A painted push button: a rounded body with an outline, filled flat, in two halves or
// with a gradient, whose colours trade places while the left button holds it; a main
// caption and an optional second caption (the "super text"), each placed by one of nine
// alignments.  A background picture replaces the whole drawing.  Every press reports
// `clicked()`, and with `canMove` on the button can be dragged across its parent.
class ZEBWIDGETS_EXPORT ColorButton : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int borderRadius READ getBorderRadius WRITE setBorderRadius)
    Q_PROPERTY(int borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)

    Q_PROPERTY(bool showSuperText READ getShowSuperText WRITE setShowSuperText)
    Q_PROPERTY(QString superText READ getSuperText WRITE setSuperText)
    Q_PROPERTY(QFont superTextFont READ getSuperTextFont WRITE setSuperTextFont)
    Q_PROPERTY(TextAlign superTextAlign READ getSuperTextAlign WRITE setSuperTextAlign)
    Q_PROPERTY(QColor superTextColor READ getSuperTextColor WRITE setSuperTextColor)

    Q_PROPERTY(QString text READ getText WRITE setText)
    Q_PROPERTY(QFont textFont READ getTextFont WRITE setTextFont)
    Q_PROPERTY(TextAlign textAlign READ getTextAlign WRITE setTextAlign)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

    Q_PROPERTY(QColor normalColor READ getNormalColor WRITE setNormalColor)
    Q_PROPERTY(QColor pressedColor READ getPressedColor WRITE setPressedColor)

    Q_PROPERTY(bool canMove READ getCanMove WRITE setCanMove)
    Q_PROPERTY(QPixmap bgImage READ getBgImage WRITE setBgImage)
    Q_PROPERTY(ColorMode colorMode READ getColorMode WRITE setColorMode)

public:
    enum ColorMode : int {
        ColorMode_Normal = 0,  // flat fill
        ColorMode_Replace = 1, // upper and lower halves in different colours
        ColorMode_Shade = 2    // vertical gradient
    };
    Q_ENUM(ColorMode)

    enum TextAlign : int {
        TextAlign_Top_Left = 0,
        TextAlign_Top_Center = 1,
        TextAlign_Top_Right = 2,
        TextAlign_Center_Left = 3,
        TextAlign_Center_Center = 4,
        TextAlign_Center_Right = 5,
        TextAlign_Bottom_Left = 6,
        TextAlign_Bottom_Center = 7,
        TextAlign_Bottom_Right = 8
    };
    Q_ENUM(TextAlign)

    explicit ColorButton(QWidget *parent = nullptr);
    ~ColorButton() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawText(QPainter *painter);

private:
    int borderRadius;
    int borderWidth;
    QColor borderColor;

    bool showSuperText;
    QString superText;
    QFont superTextFont;
    TextAlign superTextAlign;
    QColor superTextColor;

    QString text;
    QFont textFont;
    TextAlign textAlign;
    QColor textColor;

    QColor normalColor;
    QColor pressedColor;

    bool canMove;
    QPixmap bgImage;
    ColorMode colorMode;

    bool isPressed; // the left button holds the button: the colours trade places
    std::unique_ptr<DragMove> drag;
    std::unique_ptr<ScaledPicture> picture; // bgImage, scaled for the body
    std::unique_ptr<FaceCache> face;        // the body and captions, until a setting or the press changes

    void changeFace();
    qint64 inset() const;
    QRect insetRect(qint64 dx, qint64 dy) const;

public:
    int getBorderRadius() const;
    int getBorderWidth() const;
    QColor getBorderColor() const;

    bool getShowSuperText() const;
    QString getSuperText() const;
    QFont getSuperTextFont() const;
    TextAlign getSuperTextAlign() const;
    QColor getSuperTextColor() const;

    QString getText() const;
    QFont getTextFont() const;
    TextAlign getTextAlign() const;
    QColor getTextColor() const;

    QColor getNormalColor() const;
    QColor getPressedColor() const;

    bool getCanMove() const;
    QPixmap getBgImage() const;
    ColorMode getColorMode() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setBorderRadius(int borderRadius);
    void setBorderWidth(int borderWidth);
    void setBorderColor(const QColor &borderColor);

    void setShowSuperText(bool showSuperText);
    void setSuperText(const QString &superText);
    void setSuperTextFont(const QFont &superTextFont);
    void setSuperTextAlign(const TextAlign &superTextAlign);
    void setSuperTextColor(const QColor &superTextColor);

    void setText(const QString &text);
    void setTextFont(const QFont &textFont);
    void setTextAlign(const TextAlign &textAlign);
    void setTextColor(const QColor &textColor);

    void setNormalColor(const QColor &normalColor);
    void setPressedColor(const QColor &pressedColor);

    void setCanMove(bool canMove);
    // A picture, kept centred and undistorted, in place of body and captions; a null
    // picture brings the painted look back.
    void setBgImage(const QPixmap &bgImage);
    void setColorMode(const ColorMode &colorMode);

Q_SIGNALS:
    // On every press of the enabled button, with any mouse button, before the release.
    void clicked();
};

#endif // COLORBUTTON_H
