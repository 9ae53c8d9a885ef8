#ifndef COLORPANELBTN_H
#define COLORPANELBTN_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class ChildPictures;
class QGridLayout;
class QPushButton;

// A palette of colour swatches: a grid of flat push buttons, one per colour of a list, with
// a coloured frame around the swatch under the mouse.  Pressing a swatch reports its colour
// at once.  The look comes from style sheets alone, the swatches' own.
class ZEBWIDGETS_EXPORT ColorPanelBtn : public QWidget
{
    Q_OBJECT

    // The grid's spacing between swatches, held when it is applied to 0..256 pixels and to
    // 2048 pixels for all the gaps along the longest row or column (below 0 the style's
    // spacing); the stored value is the one given.
    Q_PROPERTY(int space READ getSpace WRITE setSpace) // pixels between the swatches
    Q_PROPERTY(int columnCount READ getColumnCount WRITE setColumnCount)
    Q_PROPERTY(int borderRadius READ getBorderRadius WRITE setBorderRadius)
    Q_PROPERTY(int borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)

public:
    explicit ColorPanelBtn(QWidget *parent = nullptr);
    ~ColorPanelBtn() override;

private:
    int space;
    int columnCount;
    int borderRadius;
    int borderWidth;
    QColor borderColor;

    QStringList colors;
    QList<QPushButton *> btns; // one per colour, in list order
    QGridLayout *gridLayout;
    // The swatches look the same from frame to frame: they paint from kept pictures.
    std::unique_ptr<ChildPictures> swatchPictures;

    void applySpace();
    QString swatchSheet(const QString &color) const;

private Q_SLOTS:
    void initStyle();
    void initBtn();
    void btnClicked();

public:
    QStringList getColors() const;
    int getSpace() const;
    int getColumnCount() const;
    int getBorderRadius() const;
    int getBorderWidth() const;
    QColor getBorderColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Each entry is a colour name that style sheets and QColor both read, normally
    // "#RRGGBB".  The swatches are built anew; the old ones are deleted once control
    // returns to the event loop, so this may be called from a slot of colorChanged.
    void setColors(const QStringList &colors);
    void setSpace(int space);
    // A count below 1 is ignored.
    void setColumnCount(int columnCount);
    void setBorderRadius(int borderRadius);
    void setBorderWidth(int borderWidth);
    void setBorderColor(const QColor &borderColor);

Q_SIGNALS:
    void colorChanged(const QColor &color);
};

#endif // COLORPANELBTN_H
