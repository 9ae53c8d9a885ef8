#ifndef ICONEDITOR_H
#define ICONEDITOR_H

#include "zebwidgets_global.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <memory>

class CacheHooks;
class KeptImage;
class PixelPlace;

// A magnified pixel editor for a small icon: every pixel of a 32-bit ARGB picture shows as
// a square of `zoomFactor` screen pixels, with grid lines between them from a factor of 3
// on.  The left button paints pixels in the pen colour, the right button erases them to
// full transparency, dragging paints or erases along the way.
class ZEBWIDGETS_EXPORT IconEditor : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int zoomFactor READ getZoomFactor WRITE setZoomFactor)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(QColor penColor READ getPenColor WRITE setPenColor)
    Q_PROPERTY(QImage iconImage READ getIconImage WRITE setIconImage)

public:
    explicit IconEditor(QWidget *parent = nullptr);
    ~IconEditor() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // A checkerboard of 30-pixel squares over the whole control, for subclasses that want
    // one behind the picture; the editor itself lets its parent show through.
    void drawBg(QPainter *painter);
    void drawIcon(QPainter *painter, QPaintEvent *event);

private:
    int zoomFactor;
    QColor lineColor;
    QColor penColor;
    QImage iconImage; // always QImage::Format_ARGB32

    // The grid and the squares as drawn, over what the picture covers of the widget: a
    // paint blits it, and an edit draws again only the square it changed (where squares end
    // on whole pixels).
    std::unique_ptr<KeptImage> layer;
    QRegion stale; // squares edited since the layer was drawn, in widget pixels
    // Its own picture, not a kept face: an edit repaints one square of it in place.
    std::unique_ptr<CacheHooks> layerHooks; // forgets the layer on a look change, frees it while hidden

    void changeLayer();
    QSize layerSize() const;
    void drawLayer(const QRect &area);
    bool drawWholeLayer(const PixelPlace &place);

    // Paints (true) or erases (false) the picture pixel under a widget position.
    void setImagePixel(const QPoint &pos, bool opaque);
    // The screen square of picture pixel (i, j), less the grid line above and left of it.
    QRect pixelRect(int i, int j) const;

public:
    int getZoomFactor() const;
    QColor getLineColor() const;
    QColor getPenColor() const;
    QImage getIconImage() const;

    // The picture's size times the factor, one more with the grid, each side at most 4096.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A factor below 1 counts as 1.
    void setZoomFactor(int zoomFactor);
    void setLineColor(const QColor &lineColor);
    void setPenColor(const QColor &penColor);
    // Stored as QImage::Format_ARGB32; the size hint follows the picture.
    void setIconImage(const QImage &iconImage);
    // A file that does not load gives a null picture, as does a name that is not a regular
    // file (a named pipe is never opened, so it cannot block the editor) and a picture of
    // more than 16384 pixels a side or 2^26 pixels in all, which is not decoded.
    void setIconImage(const QString &iconFile);

    // Saves the picture; the format is the part of the name after its last dot.  Returns
    // whether the file was written.  Only a regular file or a new name is written to: a
    // named pipe or a device is refused.  The picture goes to a new file beside the name,
    // which takes its place only once all of it is written and flushed: a full disk, or a
    // folder where no file can be made, leaves an existing file as it was and returns false.
    // Being a new file, it is not seen through another hard link to the old one (which keeps
    // the old picture), belongs to whoever saved it, and replaces a link that leads round in
    // a loop by a plain file; a link to a file is followed, and the link stays.
    bool saveIcon(const QString &file);
    // Saves what the editor shows (grid, squares and what shows behind them), the format
    // taken from the name and the file written as saveIcon does.  Returns whether the file
    // was written.
    bool saveBg(const QString &file);
};

#endif // ICONEDITOR_H
