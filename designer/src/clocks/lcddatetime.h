#ifndef LCDDATETIME_H
#define LCDDATETIME_H

#include "zebwidgets_global.h"

#include <QLCDNumber>

class ShownTimer;

// A digital clock on a flat seven-segment display: shows the current date and time in
// `format` and refreshes every second (or as often as start() asks).  With `dotHide` the
// colons blink: every other refresh shows them as blanks.
class ZEBWIDGETS_EXPORT LcdDateTime : public QLCDNumber
{
    Q_OBJECT

    Q_PROPERTY(bool dotHide READ getDotHide WRITE setDotHide)
    Q_PROPERTY(QString format READ getFormat WRITE setFormat)
    // Writing goes straight to the display's own digit count; reading gives the count that
    // the last recognised format chose.
    Q_PROPERTY(int digitCount READ getDigitCount WRITE setDigitCount)

public:
    explicit LcdDateTime(QWidget *parent = nullptr);
    ~LcdDateTime() override;

private:
    bool dotHide;
    QString format;
    int formatDigitCount; // named apart from QLCDNumber::digitCount(), the count shown

    bool dotsBlanked; // the last refresh showed the colons as blanks
    ShownTimer *timer;

public:
    bool getDotHide() const;
    QString getFormat() const;
    int getDigitCount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Refreshes at once, then every `interval` milliseconds (0 taken as 1); a negative
    // interval refreshes only now.
    void start(int interval = 1000);
    // Shows the current date and time.
    void setDateTime();
    // Takes effect at the next refresh.
    void setDotHide(bool dotHide);
    // "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd" and "HH:mm:ss" set 19, 10 and 8 digits; any other
    // format keeps the digit count.  Takes effect at the next refresh.
    void setFormat(const QString &format);
};

#endif // LCDDATETIME_H
