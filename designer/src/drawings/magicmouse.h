#ifndef MAGICMOUSE_H
#define MAGICMOUSE_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QPainterPath>
#include <QWidget>

#include <memory>

class LookCache;

// A cartoon mouse seen from above (body, eyes with highlights, nose, ears and a curly tail)
// in the middle of the widget, turned by `angle` degrees clockwise.  It keeps still; an
// application turns it.
class ZEBWIDGETS_EXPORT MagicMouse : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int angle READ getAngle WRITE setAngle)
    Q_PROPERTY(QColor bodyColor READ getBodyColor WRITE setBodyColor)
    Q_PROPERTY(QColor eyeColor READ getEyeColor WRITE setEyeColor)
    Q_PROPERTY(QColor eyeballColor READ getEyeballColor WRITE setEyeballColor)
    Q_PROPERTY(QColor noseColor READ getNoseColor WRITE setNoseColor)
    Q_PROPERTY(QColor earColor READ getEarColor WRITE setEarColor)
    Q_PROPERTY(QColor tailColor READ getTailColor WRITE setTailColor)

public:
    explicit MagicMouse(QWidget *parent = nullptr);
    ~MagicMouse() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawMouse(QPainter *painter);

private:
    int angle;
    QColor bodyColor;
    QColor eyeColor;
    QColor eyeballColor;
    QColor noseColor;
    QColor earColor;
    QColor tailColor;

    QPainterPath tail; // fixed, in the 100 x 100 design box
    std::unique_ptr<LookCache> looks; // the mouse at the angles it was drawn at

    int turn() const;

    void changeFace();

public:
    int getAngle() const;
    QColor getBodyColor() const;
    QColor getEyeColor() const;
    QColor getEyeballColor() const;
    QColor getNoseColor() const;
    QColor getEarColor() const;
    QColor getTailColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Any angle, negative or beyond a turn, is taken as it is.
    void setAngle(int angle);
    void setBodyColor(const QColor &bodyColor);
    void setEyeColor(const QColor &eyeColor);
    void setEyeballColor(const QColor &eyeballColor);
    void setNoseColor(const QColor &noseColor);
    void setEarColor(const QColor &earColor);
    void setTailColor(const QColor &tailColor);
};

#endif // MAGICMOUSE_H
