#ifndef IMAGECLOCK_H
#define IMAGECLOCK_H

#include "zebwidgets_global.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>

class ClockHands;
template <typename Key> class KeptPictures;

// An analogue wall clock of 130 x 130 pixels put together from six pictures per look: a
// face, the hour, minute and second hands, a centre cap and a glass highlight.  The right
// click menu picks one of four looks and cycles the second hand's movement (tick, spring
// past the mark and back, sweep, hidden).  The clock can also set the computer's date and
// time through the library's platform layer.
class ZEBWIDGETS_EXPORT ImageClock : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(ClockStyle clockStyle READ getClockStyle WRITE setClockStyle)
    Q_PROPERTY(SecondStyle secondStyle READ getSecondStyle WRITE setSecondStyle)

public:
    enum ClockStyle : int {
        ClockStyle_Trad = 0,
        ClockStyle_System = 1,
        ClockStyle_Modern = 2,
        ClockStyle_Flower = 3
    };
    Q_ENUM(ClockStyle)

    enum SecondStyle : int {
        SecondStyle_Normal = 0,
        SecondStyle_Spring = 1,
        SecondStyle_Continue = 2,
        SecondStyle_Hide = 3
    };
    Q_ENUM(SecondStyle)

    explicit ImageClock(QWidget *parent = nullptr);
    ~ImageClock() override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawHour(QPainter *painter);
    void drawMin(QPainter *painter);
    void drawSec(QPainter *painter);
    void drawDot(QPainter *painter);

private:
    ClockStyle clockStyle;
    SecondStyle secondStyle;

    QStringList imageNames; // picture names in the order of ClockStyle
    QImage bgImage;
    QImage hourImage;
    QImage minImage;
    QImage secImage;
    QImage dotImage;
    QImage highlightsImage;

    std::unique_ptr<ClockHands> hands;                  // the time, the tick and the second hand's movement
    std::unique_ptr<KeptPictures<int>> picture;         // the clock as last drawn
    std::unique_ptr<KeptPictures<int>> under;           // the face with the hour hand
    std::unique_ptr<KeptPictures<qint64>> handPictures; // second hands by angle, the cap
    double shownAngles[3] = {}; // of its hands, the second hand's not a number when hidden

    void loadImages();
    void drawHand(QPainter *painter, const QImage &image, double angle);

private Q_SLOTS:
    void doAction();
    void updateTime();
    void updateSpring();

public:
    ClockStyle getClockStyle() const;
    SecondStyle getSecondStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Values that are not enumerators are ignored.
    void setClockStyle(const ClockStyle &clockStyle);
    void setSecondStyle(const SecondStyle &secondStyle);

    // Sets the computer's clock.  Every field must be one or more decimal digits, or nothing
    // happens; no field can reach a shell or add an option.  Whether the clock changes is
    // up to the system and the user's rights; nothing is reported back.
    void setSystemDateTime(const QString &year, const QString &month, const QString &day,
                           const QString &hour, const QString &min, const QString &sec);
};

#endif // IMAGECLOCK_H
