#ifndef IMAGEPOWER_H
#define IMAGEPOWER_H

#include "zebwidgets_global.h"

#include <QImage>
#include <QWidget>

#include <memory>

class ScaledPicture;

// A power level of 0 to 5 bars, drawn from the embedded level pictures (or a picture the
// application gives) fitted into the widget with its aspect ratio kept and centred.
class ZEBWIDGETS_EXPORT ImagePower : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(QImage image READ getImage WRITE setImage)
    Q_PROPERTY(int imageValue READ getImageValue WRITE setImageValue)
    Q_PROPERTY(int value READ getValue WRITE setValue)

public:
    explicit ImagePower(QWidget *parent = nullptr);
    ~ImagePower() override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int imageValue;
    int value;
    std::unique_ptr<ScaledPicture> picture; // holds the `image` property

public:
    QImage getImage() const;
    int getImageValue() const;
    int getValue() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Replaces the level picture until the next level change.
    void setImage(const QImage &image);
    // Stored only.
    void setImageValue(int imageValue);
    // Levels outside 0..5 are ignored.
    void setValue(int value);
};

#endif // IMAGEPOWER_H
