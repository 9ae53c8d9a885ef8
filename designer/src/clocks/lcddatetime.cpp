/*
 * Shows the current time as text on an LCD number widget. A timer started through start() drives
 * setDateTime(), which formats the system time and hands the text to display(). The format and the
 * blink setting are only stored by their setters, and the next refresh reads them.
 */
#include "lcddatetime.h"

#include "motion/shownmotion.h"
#include "systemservices.h"
#include "values/assign.h"

#include <QTimer>

LcdDateTime::LcdDateTime(QWidget *parent)
    : QLCDNumber(parent)
    , dotHide(false)
    , formatDigitCount(19)
    , dotsBlanked(false)
{
    setDotHide(false);
    // Has to precede start(), whose immediate refresh already formats the time with it.
    setFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    setSegmentStyle(QLCDNumber::Flat);

    timer = new ShownTimer(this);
    timer->setCatchUp(true);
    connect(timer, &QTimer::timeout, this, &LcdDateTime::setDateTime);
    start(1000);
}

LcdDateTime::~LcdDateTime()
{
    timer->stop();
}

bool LcdDateTime::getDotHide() const { return dotHide; }
QString LcdDateTime::getFormat() const { return format; }
int LcdDateTime::getDigitCount() const { return formatDigitCount; }

QSize LcdDateTime::sizeHint() const
{
    return QSize(300, 50);
}

QSize LcdDateTime::minimumSizeHint() const
{
    return QSize(10, 10);
}

void LcdDateTime::start(int interval)
{
    setDateTime();
    // A 0 ms timer would spin a core; below 0 the display keeps the time read now.
    if (interval < 0) {
        timer->stop();
    } else {
        timer->start(qMax(1, interval));
    }
}

void LcdDateTime::setDateTime()
{
    QString text = SystemServices::now().toString(format);
    if (dotHide) {
        // With dotsBlanked false, this refresh shows "12 30 45" and the next "12:30:45"; a space
        // for each colon keeps the text's length.
        if (!dotsBlanked) {
            text.replace(QLatin1Char(':'), QLatin1Char(' '));
        }
        dotsBlanked = !dotsBlanked;
    }
    display(text);
}

void LcdDateTime::setDotHide(bool dotHide)
{
    assignChanged(this->dotHide, dotHide);
}

void LcdDateTime::setFormat(const QString &format)
{
    if (!assignChanged(this->format, format)) {
        return;
    }
    if (format == QLatin1String("yyyy-MM-dd HH:mm:ss")) {
        formatDigitCount = 19;
    } else if (format == QLatin1String("yyyy-MM-dd")) {
        formatDigitCount = 10;
    } else if (format == QLatin1String("HH:mm:ss")) {
        formatDigitCount = 8;
    }
    // Also runs for unrecognised formats, putting back the last recognised count over one written
    // through setDigitCount().
    QLCDNumber::setDigitCount(formatDigitCount);
}
