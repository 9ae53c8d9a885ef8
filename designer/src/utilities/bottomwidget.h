#ifndef BOTTOMWIDGET_H
#define BOTTOMWIDGET_H

#include "zebwidgets_global.h"

#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

// A ready-made status bar for the bottom of a main window: a welcome text with the
// application's title and version, the rights holder, the current user and role, how long
// the application has been running and the current date and time, in one row separated by
// thin vertical lines.  Set the texts and options, then call start(), which builds the row
// and starts the clock.  The texts can change at any time; the options only before start().
class ZEBWIDGETS_EXPORT BottomWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BottomWidget(QWidget *parent = nullptr);

protected:
    // Paints the background a style sheet on the bar asks for.
    void paintEvent(QPaintEvent *) override;

private:
    QString title;
    QString version;
    QString author;
    QString currentUserName;
    QString currentUserType;
    QString fontName;
    int fontSize;
    bool lineFixedWidth;

    bool labTitleVisible;
    bool labAuthorVisible;
    bool labUserVisible;
    bool labLiveVisible;
    bool labDateTimeVisible;

    // Running time, as counted by showTime.
    int day;
    int hour;
    int minute;
    int second;

    QTimer *timer;
    QLabel *labTitle;
    QLabel *labAuthor;
    QLabel *labUser;
    QLabel *labLive;
    QLabel *labDateTime;

    void showTitle();
    void showAuthor();
    void showUser();
    void runClock(int interval);

private Q_SLOTS:
    // Counts one second of running time and refreshes the running time and the clock.
    void showTime();

public Q_SLOTS:
    // Read by start(); they change nothing in a row already built.  A font size below 1
    // leaves the labels at the default size.
    void setFontName(const QString &fontName);
    void setFontSize(int fontSize);
    void setLineFixedWidth(bool lineFixedWidth);
    void setLabTitleVisible(bool labTitleVisible);
    void setLabAuthorVisible(bool labAuthorVisible);
    void setLabUserVisible(bool labUserVisible);
    void setLabLiveVisible(bool labLiveVisible);
    void setLabDateTimeVisible(bool labDateTimeVisible);

    // Shown at once when the row is built already.
    void setTitle(const QString &title);
    void setVersion(const QString &version);
    void setAuthor(const QString &author);
    void setCurrentUserName(const QString &currentUserName);
    void setCurrentUserType(const QString &currentUserType);

    // Builds the row and starts the clock, one counted second every `interval` ms.  Once
    // the row is built, a later call only restarts the clock with the new interval.  An
    // interval of 0 is taken as 1; a negative one leaves the clock standing.
    void start(int interval = 1000);
};

#endif // BOTTOMWIDGET_H
