#ifndef ZEB_OWNSHEET_H
#define ZEB_OWNSHEET_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStyleOptionViewItem>

class QWidget;

// A control's own style sheet never meets the one a user sets on the control.  Qt keeps one
// sheet per widget: a user's sheet set on a control that styled itself would take the place of
// the control's (Designer and uic set it before the control is shown), and the control's, set
// again by a setter (a `qproperty-` rule of the user's sheet runs one), the place of the
// user's.  So the control's rules go where a user's sheet does not reach:
// - on the widgets the control is made of (its parts: buttons, labels, panes, a scroll bar),
//   where a sheet set on the control still reaches what the part's own rules leave unset;
// - for what Qt draws of the control itself (a slider's groove and handle, a view's items), on
//   a hidden twin of the control's stock class, whose style draws them in the control's place.
// The control's `styleSheet` is then the user's alone: read back, saved in a form and set
// again, it holds only what the user wrote.
namespace OwnSheet {

// Gives `part`, a widget `control` is made of (or its twin), the sheet `sheet`.  Qt reads a
// changed sheet again only for a polished widget (an unpolished one keeps the rules it read
// first, even once it is shown), so the control and the part are polished first: a sheet set
// before the control is shown, as a form does, on the part by a setter or on the control by a
// user, reaches every widget below it at once.
void set(QWidget *control, QWidget *part, const QString &sheet);

} // namespace OwnSheet

// A hidden widget of the control's stock class that holds the control's own rules for what Qt
// draws of the control itself.  It is a child of the control, so that the sheets above the
// control (the application's, its window's, a user's on the control) reach it as they reach the
// control, under its own rules.
class SheetTwin : public QObject
{
public:
    // The object name by which the twin is found among the control's children.
    static const char *const Name;

    // `twin` is a new widget of the control's stock class (a QSlider for a slider); it becomes a
    // hidden child of `control`.
    SheetTwin(QWidget *control, QWidget *twin);
    ~SheetTwin();
    SheetTwin(const SheetTwin &) = delete;
    SheetTwin &operator=(const SheetTwin &) = delete;

    QWidget *widget() const { return twin; }
    // The control's own rules.  When the twin draws the control, the control hears of them as of
    // a new style: it measures and lays itself out again, and forgets what it kept drawn.
    void setSheet(const QString &sheet);

    // Makes the options a view gives its delegate (from its viewOptions()) those of its twin: the
    // items are then drawn and measured, and the widgets set on them placed, as the twin's rules
    // for items say, with the colours they give; a sheet a user sets on the view reaches them
    // there.  Changed in place: a copy of the options would read enumerations that a property
    // written from outside may have left holding no enumerator.
    void giveItemsTo(QStyleOptionViewItem &option) const;

    // From now on the control's style answers whatever Qt asks it about the control (how to draw
    // it, its parts' places and sizes, where a press falls) as the twin's style answers it for
    // the twin.  A sheet a user sets on the control goes over that: its rules draw what they
    // name, the twin's style draws the rest; one that styles the control's own box (a
    // background, a border) draws the whole box.  A style set on the control itself with
    // setStyle() replaces all this, as it replaces the look of a stock widget.
    //
    // A scroll area's own background is then painted by its style, as a sheet's would be, under
    // a viewport that shows it through; and its viewport hears of the mouse coming over it, for
    // the items' hover look.
    void styleControl();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A style sheet's style answers for a widget of another style sheet's style with no rules at
    // all, as the stock style would: the twin takes the style of the sheet over the control (a
    // user's, a window's or the application's), with its own rules as before.
    void followSheetStyle();

    QWidget *const control;
    QPointer<QWidget> twin;
    bool stylesControl = false;
};

#endif // ZEB_OWNSHEET_H
