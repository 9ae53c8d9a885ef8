#ifndef COLORPANELFADER_H
#define COLORPANELFADER_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QList>
#include <QWidget>

class ColorPanelBar;
class QHBoxLayout;
class QSpacerItem;

// A colour picker of nine fader bars in three groups side by side: hue, saturation and
// brightness; cyan, magenta and yellow; red, green and blue.  Dragging any bar moves the
// bars of the other two groups so that all three describe the same colour, and the fader
// reports that colour with its hue, saturation and brightness.  While one bar is held, the
// bars of the other two groups are disabled.
class ZEBWIDGETS_EXPORT ColorPanelFader : public QWidget
{
    Q_OBJECT

    // The layout's spacing between neighbouring bars, held to 0..256 pixels when it is
    // applied (below 0 the style's spacing); the stored value is the one given.
    Q_PROPERTY(int barSpace READ getBarSpace WRITE setBarSpace)
    // The width of the two gaps between the groups, held to 0..256 pixels when applied.
    Q_PROPERTY(int groupSpace READ getGroupSpace WRITE setGroupSpace)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)

public:
    explicit ColorPanelFader(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    int barSpace;
    int groupSpace;
    QColor bgColor;

    QHBoxLayout *box;
    QSpacerItem *spacer1;
    QSpacerItem *spacer2;
    QList<ColorPanelBar *> bars; // H, S, B, C, M, Y, R, G, B

    void setGroupEnabled(int held, bool enabled);
    void applySpacing();

private Q_SLOTS:
    // Fed by the bars: brings the other groups into step with the one that moved.
    void colorChanged(const QColor &color, double value, double percent);

public:
    int getBarSpace() const;
    int getGroupSpace() const;
    QColor getBgColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setBarSpace(int barSpace);
    void setGroupSpace(int groupSpace);
    void setBgColor(const QColor &bgColor);

Q_SIGNALS:
    // The colour of the red, green and blue bars, the hue in degrees (0 to 360) and the
    // saturation and brightness in percent.
    void colorChanged(const QColor &color, double hue, double sat, double bright);
};

#endif // COLORPANELFADER_H
