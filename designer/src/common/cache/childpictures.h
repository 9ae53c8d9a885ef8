#ifndef ZEB_CHILDPICTURES_H
#define ZEB_CHILDPICTURES_H

#include "cache/cachewatch.h"
#include "cache/keptimage.h"

#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVector>

class QPainter;
class QRegion;
class QWidget;

// The styled children of a control (swatch buttons, captioned panes, seat buttons) painted
// once into pictures and blitted from them while nothing they show changed.  A style sheet
// resolves its rules and draws its rounded borders and text layouts at every paint of every
// child; a control made of many such children spends most of each frame there although they
// look the same from frame to frame.
//
// A child's picture holds what its paint event draws (the background Qt paints for it before
// the event is left out) and is made while its parent paints, just before the child's turn.
// It is blitted while the child's look is the one it was painted in: its size, the pixel
// ratio painted at, its text, picture and state (enabled, focus, hover, pressed, checked...).
// Changes that reach a child as events (style sheet, font, palette, layout direction, window
// activation) forget its picture; a child that paints in any other look paints itself, as
// does one that starts between two pixels (at a ratio such as 1.5).
//
// Only children whose look follows from those (labels, buttons, line edits while they are not
// being edited, LCD numbers, with no children of their own) are kept.  All pictures together
// take at most one picture of the control's size: the ones painted longest ago make room, and
// a child that finds none paints itself.  They are forgotten when the control's font, palette
// or style changes and freed when it is hidden, and a child's when the child is hidden.
//
// A child whose look the control's own paint sets (a read-out that follows the value the
// control draws) is kept to be painted after the control's paint, which asks for it: a
// picture made before would show the last frame's look.
class ChildPictures : public QObject, public WatchedCache
{
public:
    explicit ChildPictures(QWidget *control);
    ~ChildPictures() override;

    enum class Made {
        BeforeControl, // when the control's paint begins
        AfterControl,  // when the control's paint asks, with paintedControl()
    };

    // From now on `child`, a label, a button, a line edit, an LCD number or a plain widget of
    // the control, paints from its picture.  It stops when the child is deleted.
    void keep(QWidget *child, Made made = Made::BeforeControl);

    // What `child` shows changed in a way its look does not tell: its picture goes.
    void changed(QWidget *child);

    // The control's paint with `painter` is done: the stale pictures of the children kept to
    // be made after it are made now.
    void paintedControl(QPainter *painter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void lookChanged() override { clear(); }
    void hidden() override { clear(); }

private:
    // What a child's picture shows besides what reaches the child as events.
    struct Look
    {
        QSize size;
        qreal ratio = 0;
        uint states = 0;
        QString text;
        qint64 picture = 0; // cache key of an icon or pixmap
        int alignment = 0;
        int indent = 0;
        int margin = 0;
        int frameStyle = 0;
        int lineWidth = 0;
        int midLineWidth = 0;
        QSize iconSize;
        QString placeholder;
        QVector<double> values; // of an editor or a read-out

        bool operator==(const Look &other) const;
        bool operator!=(const Look &other) const { return !(*this == other); }
    };

    struct Picture
    {
        KeptImage picture; // null while the child has none
        Look look;
        quint64 used = 0; // when it was last blitted or made
        Made made = Made::BeforeControl;
    };

    // Whether `child` can be kept as it is now (a label showing a movie cannot).
    static bool keepable(const QWidget *child);
    static Look lookOf(const QWidget *child, qreal ratio);

    // Makes the pictures of the kept children of `parent` that the parent's paint of `region`
    // is about to show and that are stale.
    void refresh(QWidget *parent, const QRegion &region);
    // Makes the picture of `child` when it is stale, its parent painted with `probe`.
    void refreshChild(QWidget *child, Picture *picture, const QPainter *probe, qreal ratio);
    void paintPicture(QWidget *child, Picture *picture, qreal ratio);
    void drop(Picture *picture);
    // Blits the picture of `child` when it shows the child's look; false when the child must
    // paint itself.
    bool blit(QWidget *child);
    // Frees pictures painted before this frame, oldest first, until `bytes` more fit.
    bool makeRoom(qint64 bytes, qreal ratio);
    void forget(QObject *child);
    void clear();

    QWidget *const control;
    QWidget *viewport = nullptr; // of a scrolled control
    QHash<const QObject *, Picture> pictures; // every kept child, with or without its picture
    qint64 keptBytes = 0;
    quint64 clock = 0;     // counts blits and paints, for the age of pictures
    quint64 frameStart = 0; // the clock when the current parent paint began
    QWidget *painting = nullptr; // the child whose picture is being painted
};

#endif // ZEB_CHILDPICTURES_H
