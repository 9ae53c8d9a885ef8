#ifndef TEXTMOVEWIDGET_H
#define TEXTMOVEWIDGET_H

#include "zebwidgets_global.h"

#include <QDateTime>
#include <QWidget>

class ShownTimer;
class TextMoveLabel;

// A marquee: a one-line text glides across a solid strip, bouncing between the ends or
// running through in one direction and coming back in from the other side.  A static text
// can be shown centred for `sleep` seconds in place of the moving one, and with
// `mouseHoverStop` the text stops, underlined, while the mouse is over the strip.
class ZEBWIDGETS_EXPORT TextMoveWidget : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int step READ getStep WRITE setStep) // pixels moved per tick
    Q_PROPERTY(int interval READ getInterval WRITE setInterval) // milliseconds between ticks
    Q_PROPERTY(int sleep READ getSleep WRITE setSleep)
    Q_PROPERTY(QString staticText READ getStaticText WRITE setStaticText)
    Q_PROPERTY(QString text READ getText WRITE setText)
    Q_PROPERTY(int textSize READ getTextSize WRITE setTextSize)
    Q_PROPERTY(QColor foreground READ getForeground WRITE setForeground)
    Q_PROPERTY(QColor background READ getBackground WRITE setBackground)
    Q_PROPERTY(bool mouseHoverStop READ getMouseHoverStop WRITE setMouseHoverStop)
    Q_PROPERTY(MoveStyle moveStyle READ getMoveStyle WRITE setMoveStyle)

public:
    enum MoveStyle : int {
        MoveStyle_LeftAndRight = 0, // bounce between the ends
        MoveStyle_LeftToRight = 1,  // run to the right, come back in from the left
        MoveStyle_RightToLeft = 2   // run to the left, come back in from the right
    };
    Q_ENUM(MoveStyle)

    explicit TextMoveWidget(QWidget *parent = nullptr);
    ~TextMoveWidget() override;

protected:
    void changeEvent(QEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void enterEvent(QEvent *) override;
    void leaveEvent(QEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    int step;
    int interval;
    int sleep;
    QString staticText;
    QString text;
    int textSize;
    QColor foreground;
    QColor background;
    bool mouseHoverStop;
    MoveStyle moveStyle;

    bool hovering;
    bool moveRight;   // direction of the bounce
    int x;            // left edge of the moving label
    int y;            // top edge of the moving label
    TextMoveLabel *labText; // carries the moving text
    mutable int advance; // of the text in the strip's font, -1 until measured
    QDateTime staticTime; // when the static text was set
    ShownTimer *timer;

    int timerInterval() const;
    int textWidth() const;
    void resizeLabel();
    void styleLabel();

private Q_SLOTS:
    void updatePos();

public:
    int getStep() const;
    int getInterval() const;
    int getSleep() const;
    QString getStaticText() const;
    QString getText() const;
    int getTextSize() const;
    QColor getForeground() const;
    QColor getBackground() const;
    bool getMouseHoverStop() const;
    MoveStyle getMoveStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Pixels per tick; a negative step is refused (0 holds the text still).  The new step,
    // like a new move style, takes effect at the next tick from where the text stands.
    void setStep(int step);
    // Milliseconds between ticks, 0 taken as 1; a negative interval is refused.
    void setInterval(int interval);
    // Seconds for which a static text stays on show.
    void setSleep(int sleep);
    // Hides the moving text and shows `staticText` centred for `sleep` seconds from now,
    // even when it is the text already shown (an empty one shows the bare strip).
    void setStaticText(const QString &staticText);
    // Puts the text at its starting place for the move style: 0 when bouncing, just
    // outside the left end when running right, at the right end when running left.
    void setText(const QString &text);
    // Pixel size of the text; below 1 is refused, above 4096 held to 4096.
    void setTextSize(int textSize);
    void setForeground(const QColor &foreground);
    void setBackground(const QColor &background);
    void setMouseHoverStop(bool mouseHoverStop);
    void setMoveStyle(const MoveStyle &moveStyle);
};

#endif // TEXTMOVEWIDGET_H
