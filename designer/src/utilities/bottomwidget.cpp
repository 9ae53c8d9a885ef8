/*
 * Builds a one-row status bar and keeps its texts current. The texts and options are plain members
 * that wait until the first start() turns them into labels, separators and a layout; from then on
 * the text setters refresh their label through the show methods, while one timer drives showTime.
 * The label pointers are null before that build, so each show method checks its label first, and
 * labTitle also tells start() whether the row exists.
 */
#include "bottomwidget.h"

#include "systemservices.h"
#include "values/assign.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>

BottomWidget::BottomWidget(QWidget *parent)
    : QWidget(parent)
    , title(QStringLiteral("管理平台"))
    , version(QStringLiteral("V1.0"))
    , author(QStringLiteral("某某科技有限公司"))
    , currentUserName(QStringLiteral("admin"))
    , currentUserType(QStringLiteral("管理员"))
    , fontName(QStringLiteral("Microsoft Yahei"))
    , fontSize(9)
    , lineFixedWidth(false)
    , labTitleVisible(true)
    , labAuthorVisible(true)
    , labUserVisible(true)
    , labLiveVisible(true)
    , labDateTimeVisible(true)
    , day(0)
    , hour(0)
    , minute(0)
    , second(0)
    , timer(new QTimer(this))
    , labTitle(nullptr)
    , labAuthor(nullptr)
    , labUser(nullptr)
    , labLive(nullptr)
    , labDateTime(nullptr)
{
    // The timer is only wired up here and stays idle until start() reaches runClock.
    connect(timer, &QTimer::timeout, this, &BottomWidget::showTime);
}

void BottomWidget::paintEvent(QPaintEvent *)
{
    // A plain QWidget subclass does not draw its style sheet background by itself; the option
    // carries the bar's rectangle, palette and state to the style, which draws it.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void BottomWidget::showTitle()
{
    // Before start() there is no label: the new text is just kept in the member, and start() calls
    // this again once the label exists.
    if (labTitle) {
        // Both values go in with one arg() call, so a title that itself contains "%2" is shown as
        // it is and not filled with the version.
        labTitle->setText(QStringLiteral("欢迎使用%1 %2").arg(title, version));
    }
}

void BottomWidget::showAuthor()
{
    if (labAuthor) {
        labAuthor->setText(QStringLiteral("版权所有: %1").arg(author));
    }
}

void BottomWidget::showUser()
{
    if (labUser) {
        labUser->setText(QStringLiteral("当前用户: %1【%2】").arg(currentUserName, currentUserType));
    }
}

void BottomWidget::showTime()
{
    // The carries run from seconds up to days so that one tick can pass through all of them: 0
    // days 23:59:59 becomes second 60, minute 60, hour 24 and ends as 1 day 00:00:00.
    ++second;
    if (second == 60) {
        ++minute;
        second = 0;
    }
    if (minute == 60) {
        ++hour;
        minute = 0;
    }
    if (hour == 24) {
        ++day;
        hour = 0;
    }

    if (labLive) {
        labLive->setText(QStringLiteral("已运行: %1天%2时%3分%4秒")
                             .arg(QString::number(day), QString::number(hour), QString::number(minute),
                                  QString::number(second)));
    }
    // The date and time are read afresh from SystemServices at each tick, so unlike the running
    // time they do not depend on the timer's interval.
    if (labDateTime) {
        labDateTime->setText(SystemServices::now().toString(QStringLiteral("当前时间: yyyy年MM月dd日 HH:mm:ss")));
    }
}

void BottomWidget::start(int interval)
{
    if (labTitle) {
        runClock(interval);
        return;
    }

    // Every label and line belongs to the bar, also those of sections left out of the row:
    // those stay hidden, and are released with the bar.
    labTitle = new QLabel(this);
    labAuthor = new QLabel(this);
    labUser = new QLabel(this);
    labLive = new QLabel(this);
    labDateTime = new QLabel(this);
    showTitle();
    showAuthor();
    showUser();
    // The date label takes the spare width of the row, which keeps the other sections near the
    // width of their texts.
    labDateTime->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    showTime();

    QFrame *lines[4];
    // The loop variable is a reference to the pointer, so each new frame is stored in the array
    // that the sections below read.
    for (QFrame *&line : lines) {
        line = new QFrame(this);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        if (lineFixedWidth) {
            line->setFixedWidth(1);
        }
    }

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(6, 6, 6, 6);
    // Each separator goes with the label on its left. With labUserVisible false, the user label
    // and lines[2] both stay out, and the author section's lines[1] stands directly before the
    // running time.
    const struct {
        QWidget *label;
        QWidget *line;
        bool visible;
    } sections[] = {
        {labTitle, lines[0], labTitleVisible},
        {labAuthor, lines[1], labAuthorVisible},
        {labUser, lines[2], labUserVisible},
        {labLive, lines[3], labLiveVisible},
        {labDateTime, nullptr, labDateTimeVisible},
    };
    for (const auto &section : sections) {
        for (QWidget *part : {section.label, section.line}) {
            if (!part) {
                continue;
            }
            if (section.visible) {
                layout->addWidget(part);
            } else {
                // A child left out of the layout would otherwise appear with the bar, at its top
                // left corner over the first section.
                part->hide();
            }
        }
    }

    QFont font(fontName);
    if (fontSize > 0) {
        // The size is in pixels, not points, so the default of 9 means 9 pixels.
        font.setPixelSize(fontSize);
    }
    for (QLabel *label : {labTitle, labAuthor, labUser, labLive, labDateTime}) {
        label->setFont(font);
    }

    runClock(interval);
}

void BottomWidget::runClock(int interval)
{
    // The clock counts the running time by its ticks, shown or not.  A 0 ms timer would spin
    // a core; below 0 the clock stands.
    if (interval < 0) {
        // Stopping leaves the four counters alone, so a later start() with a valid interval counts
        // on from the same running time.
        timer->stop();
    } else {
        timer->start(qMax(1, interval));
    }
}

void BottomWidget::setFontName(const QString &fontName)
{
    this->fontName = fontName;
}

void BottomWidget::setFontSize(int fontSize)
{
    this->fontSize = fontSize;
}

void BottomWidget::setLineFixedWidth(bool lineFixedWidth)
{
    this->lineFixedWidth = lineFixedWidth;
}

void BottomWidget::setLabTitleVisible(bool labTitleVisible)
{
    this->labTitleVisible = labTitleVisible;
}

void BottomWidget::setLabAuthorVisible(bool labAuthorVisible)
{
    this->labAuthorVisible = labAuthorVisible;
}

void BottomWidget::setLabUserVisible(bool labUserVisible)
{
    this->labUserVisible = labUserVisible;
}

void BottomWidget::setLabLiveVisible(bool labLiveVisible)
{
    this->labLiveVisible = labLiveVisible;
}

void BottomWidget::setLabDateTimeVisible(bool labDateTimeVisible)
{
    this->labDateTimeVisible = labDateTimeVisible;
}

void BottomWidget::setTitle(const QString &title)
{
    // The label is rewritten only when the assignment reports a change.
    if (assignChanged(this->title, title)) {
        showTitle();
    }
}

void BottomWidget::setVersion(const QString &version)
{
    if (assignChanged(this->version, version)) {
        showTitle();
    }
}

void BottomWidget::setAuthor(const QString &author)
{
    if (assignChanged(this->author, author)) {
        showAuthor();
    }
}

void BottomWidget::setCurrentUserName(const QString &currentUserName)
{
    // Name and role share one label, so changing both takes two calls, and after the first the
    // label pairs the new value with the old other one.
    if (assignChanged(this->currentUserName, currentUserName)) {
        showUser();
    }
}

void BottomWidget::setCurrentUserType(const QString &currentUserType)
{
    if (assignChanged(this->currentUserType, currentUserType)) {
        showUser();
    }
}
