#ifndef IMAGESWITCH_H
#define IMAGESWITCH_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class ScaledPicture;

// An on/off switch drawn from embedded pictures in three styles, fitted into the widget
// with their aspect ratio kept and centred.  A press toggles it; it emits no signal.
class ZEBWIDGETS_EXPORT ImageSwitch : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(bool isChecked READ getChecked WRITE setChecked)
    Q_PROPERTY(ButtonStyle buttonStyle READ getButtonStyle WRITE setButtonStyle)

public:
    enum ButtonStyle : int {
        ButtonStyle_1 = 0,
        ButtonStyle_2 = 1,
        ButtonStyle_3 = 2
    };
    Q_ENUM(ButtonStyle)

    explicit ImageSwitch(QWidget *parent = nullptr);
    ~ImageSwitch() override;

protected:
    void mousePressEvent(QMouseEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    bool isChecked;
    ButtonStyle buttonStyle;

    QString imgOffFile;
    QString imgOnFile;
    QString imgFile; // the picture drawn
    std::unique_ptr<ScaledPicture> picture;

    void showPicture(const QString &file);

public:
    bool getChecked() const;
    ButtonStyle getButtonStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setChecked(bool isChecked);
    // Code that uic generates calls set<Property>(): the same setters under the property's name.
    void setIsChecked(bool isChecked) { setChecked(isChecked); }
    // Also resizes the switch to the style's picture size (87 x 28, 87 x 28, 96 x 38).
    void setButtonStyle(const ButtonStyle &buttonStyle);
};

#endif // IMAGESWITCH_H
