#ifndef ROUNDWIDGET_H
#define ROUNDWIDGET_H

#include "zebwidgets_global.h"

#include <QHash>
#include <QWidget>

class ShownTimer;

// A decorative busy animation: six translucent coloured discs circle a point while the
// circle they run on breathes in and out.  The discs are child widgets drawn by their style
// sheets and moved by a 10 ms timer; the control itself paints nothing.
class ZEBWIDGETS_EXPORT RoundWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RoundWidget(QWidget *parent = nullptr);
    ~RoundWidget() override;

protected:
    void resizeEvent(QResizeEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    QHash<int, QWidget *> widgets; // the discs by index
    ShownTimer *timer;
    int radius;      // of a disc, and the orbit's smallest radius: a sixth of the smaller side
    int rotateAngle; // orbit angle in degrees
    int pulse;       // breathing offset, -300 .. 300

private Q_SLOTS:
    // Sizes the discs and puts them back at their starting places.
    void initWidget();
    void updateValue();

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

#endif // ROUNDWIDGET_H
