#ifndef TILEDBG_H
#define TILEDBG_H

#include "zebwidgets_global.h"

#include <QPixmap>
#include <QWidget>

// Fills its whole area with a repeated tile: by default a 64-pixel checkerboard of two
// colours, as shown behind transparent pictures, or a picture the application hands in.
class ZEBWIDGETS_EXPORT TiledBg : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(QColor color1 READ getColor1 WRITE setColor1)
    Q_PROPERTY(QColor color2 READ getColor2 WRITE setColor2)
    Q_PROPERTY(QPixmap bgPix READ getBgPix WRITE setBgPix)

public:
    explicit TiledBg(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
    // Repaints the tile in its own size: the ground colour, and two 32-pixel squares of
    // the second colour at (0, 0) and (32, 32).
    void drawBg();

private:
    QColor color1;
    QColor color2;
    QPixmap bgPix;

public:
    QColor getColor1() const;
    QColor getColor2() const;
    QPixmap getBgPix() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setColor1(const QColor &color1);
    void setColor2(const QColor &color2);
    // Tiled as it stands; a later colour change paints the pattern over it, at its size.
    void setBgPix(const QPixmap &bgPix);
};

#endif // TILEDBG_H
