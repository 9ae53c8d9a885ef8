/*
 * Turns the local time into hand angles and switches the second hand between its movements. Each
 * read() stores the time that the angles are worked out from, and in the spring style it also
 * starts the short timer that unspring() stops again. The menu entry's text doubles as state:
 * setStyle() writes the next caption and styleOfAction() finds the style by comparing text, so the
 * captions must stay distinct.
 */
#include "motion/clockhands.h"

#include "motion/shownmotion.h"
#include "systemservices.h"

#include <QAction>
#include <QTimer>
#include <QWidget>

#include <iterator>

namespace {

const char *const captions[] = {"普通效果", "弹簧效果", "连续效果", "隐藏效果"};
constexpr int styleCount = int(std::size(captions));
constexpr int springStyle = 1;
constexpr int sweepStyle = 2;
constexpr int hiddenStyle = 3;

} // namespace

ClockHands::ClockHands(QWidget *clock)
{
    timer = new ShownTimer(clock, 1000);
    timer->setCatchUp(true);
    timer->start();

    springTimer = new ShownTimer(clock, 30);

    action = new QAction(caption(springStyle), clock);
}

ClockHands::~ClockHands()
{
    // The timers belong to the clock, which is being destroyed with this.
    timer->stop();
    springTimer->stop();
}

QString ClockHands::caption(int style)
{
    return QString::fromUtf8(captions[style]);
}

bool ClockHands::setStyle(int style)
{
    this->style = style;
    timer->setInterval(style == sweepStyle ? 100 : 1000);
    // The last style wraps round: for 3, (3 + 1) % 4 names style 0.
    action->setText(caption((style + 1) % styleCount));
    return style == 0;
}

int ClockHands::styleOfAction() const
{
    for (int i = 0; i < styleCount; ++i) {
        if (action->text() == caption(i)) {
            return i;
        }
    }
    return -1;
}

void ClockHands::read()
{
    const QTime now = SystemServices::now().time();
    hour = now.hour();
    min = now.minute();
    sec = now.second();
    msec = now.msec();

    if (style != hiddenStyle) {
        // Six degrees a second: 15 s 500 ms gives 93, or 98 while sprung.
        secondAngle = (sec + msec / 1000.0) * 6;
        if (style == springStyle) {
            secondAngle += 5;
            springTimer->start();
        }
    }
}

void ClockHands::unspring()
{
    // Works from the time read() stored, so the hand returns to that tick's mark.
    secondAngle = (sec + msec / 1000.0) * 6;
    springTimer->stop();
}
