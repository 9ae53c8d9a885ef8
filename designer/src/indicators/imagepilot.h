#ifndef IMAGEPILOT_H
#define IMAGEPILOT_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class ScaledPicture;

// A pilot lamp in one of five colours, drawn from an embedded picture fitted into the
// widget with its aspect ratio kept and centred.
class ZEBWIDGETS_EXPORT ImagePilot : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(PilotStyle pilotStyle READ getPilotStyle WRITE setPilotStyle)

public:
    enum PilotStyle : int {
        PilotStyle_Blue = 0,
        PilotStyle_Gray = 1,
        PilotStyle_Green = 2,
        PilotStyle_Red = 3,
        PilotStyle_Yellow = 4
    };
    Q_ENUM(PilotStyle)

    explicit ImagePilot(QWidget *parent = nullptr);
    ~ImagePilot() override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    PilotStyle pilotStyle;
    QString imgFile;
    std::unique_ptr<ScaledPicture> picture;

public:
    PilotStyle getPilotStyle() const;
    QString getImgFile() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A value outside the enumeration is stored but keeps the current picture.
    void setPilotStyle(const PilotStyle &pilotStyle);
    // Any picture the image loader reads from a resource or a regular file, up to 16384
    // pixels a side and 2^26 pixels in all (a named pipe is never opened, a larger picture is
    // not decoded: both leave no picture); a later colour change replaces it again.
    void setImage(const QString &imgFile);
};

#endif // IMAGEPILOT_H
