#ifndef BUTTONGROUP_H
#define BUTTONGROUP_H

#include "zebwidgets_global.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QVariantAnimation;

// A row or column of exclusive checkable buttons, like a tab strip, with an indicator bar
// on one side that slides from the previously chosen button to the new one.  The buttons
// are styled by a style sheet built from the colours; the control paints only the
// indicator.  Every choice is reported twice: by index and by button.
class ZEBWIDGETS_EXPORT ButtonGroup : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int interval READ getInterval WRITE setInterval) // milliseconds the indicator takes to slide
    Q_PROPERTY(int lineLen READ getLineLen WRITE setLineLen)
    // uic sets the texts after the index, QUiLoader in this order and again after everything:
    // new texts keep the index, and an index past the buttons waits for them.
    Q_PROPERTY(int index READ getIndex WRITE setIndex)
    Q_PROPERTY(QString texts READ getTexts WRITE setTexts)
    Q_PROPERTY(LinePosition linePosition READ getLinePosition WRITE setLinePosition)

    // A form sets its properties in this order: the base colour comes before the colours it
    // presets, so what is chosen after it stays.
    Q_PROPERTY(QColor baseColor READ getBaseColor WRITE setBaseColor)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(QColor btnNormalColor READ getBtnNormalColor WRITE setBtnNormalColor)
    Q_PROPERTY(QColor btnHoverColor READ getBtnHoverColor WRITE setBtnHoverColor)
    Q_PROPERTY(QColor btnDarkColor READ getBtnDarkColor WRITE setBtnDarkColor)
    Q_PROPERTY(QColor textNormalColor READ getTextNormalColor WRITE setTextNormalColor)
    Q_PROPERTY(QColor textHoverColor READ getTextHoverColor WRITE setTextHoverColor)
    Q_PROPERTY(QColor textDarkColor READ getTextDarkColor WRITE setTextDarkColor)

public:
    enum LinePosition : int {
        LinePosition_Left = 0,
        LinePosition_Right = 1,
        LinePosition_Top = 2,
        LinePosition_Bottom = 3
    };
    Q_ENUM(LinePosition)

    explicit ButtonGroup(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *) override;
    void showEvent(QShowEvent *) override;
    // A new layout direction moves the buttons: the indicator goes with the chosen one.
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    int interval;
    int lineLen;
    int index;
    QString texts;
    LinePosition linePosition;

    QColor lineColor;
    QColor btnNormalColor;
    QColor btnHoverColor;
    QColor btnDarkColor;
    QColor textNormalColor;
    QColor textHoverColor;
    QColor textDarkColor;
    QColor baseColor;

    QList<QAbstractButton *> btns;
    QButtonGroup *btnGroup;
    QBoxLayout *boxLayout;

    int waitingIndex;       // an index past the buttons, kept for the next texts; -1 when none
    int previousIndex;
    int offset;             // indicator's x (top, bottom) or y (left, right)
    QSize btnSize;          // indicator size: the first button's, taken by init()
    QVariantAnimation *animation; // frame ticker of the slide; writes no property

    void makeLayout();
    void setStripMargin();
    void placeIndicator();
    void makeButtons(const QStringList &texts);
    void dropButtons();
    QString buttonStyleSheet() const;
    int slideDuration() const;
    int along(int position) const;
    void setColor(QColor &color, const QColor &value); // store, restyle the buttons, repaint

private Q_SLOTS:
    void onButtonClicked(int id);
    void onValueChanged(const QVariant &value);

public:
    int getInterval() const;
    int getLineLen() const;
    int getIndex() const;
    QString getTexts() const;
    LinePosition getLinePosition() const;

    QColor getLineColor() const;
    QColor getBtnNormalColor() const;
    QColor getBtnHoverColor() const;
    QColor getBtnDarkColor() const;
    QColor getTextNormalColor() const;
    QColor getTextHoverColor() const;
    QColor getTextDarkColor() const;
    QColor getBaseColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // The id is looked up in the group and the button's place in the list is its index, so
    // ids other than 0, 1, 2... in order of adding do no harm.
    void addButton(QAbstractButton *btn, int id);
    void clearButton();
    // A stretch after the buttons: they keep their size hints and gather at the start.  The
    // indicator goes with the chosen button at once.
    void addFinsh();
    void setBtnStyle();
    // Takes the indicator size from the first button and clicks the button at `index`
    // (the first one when `index` names none).
    void init();

    void setInterval(int interval);
    // Also the strip the layout leaves free for the indicator: the buttons move at once, and
    // the indicator with the chosen one.
    void setLineLen(int lineLen);
    // Clicks the button at `index`.  An index past the buttons is kept and taken by the next
    // setTexts, as a form compiled by uic sets the texts after the index.
    void setIndex(int index);
    // Split on ";", empty parts kept; an empty string or the current one is ignored.  The
    // buttons are made anew and the index stays, pulled back onto the last button; the
    // chosen button is clicked once the event loop runs.
    void setTexts(const QString &texts);
    void setLinePosition(const LinePosition &linePosition);

    void setLineColor(const QColor &lineColor);
    void setBtnNormalColor(const QColor &btnNormalColor);
    void setBtnHoverColor(const QColor &btnHoverColor);
    void setBtnDarkColor(const QColor &btnDarkColor);
    void setTextNormalColor(const QColor &textNormalColor);
    void setTextHoverColor(const QColor &textHoverColor);
    void setTextDarkColor(const QColor &textDarkColor);
    // Derives the indicator, hover and pressed colours (and with `normal` the button
    // background) from one colour.
    void setBaseColor(const QColor &baseColor, bool normal = false);

Q_SIGNALS:
    void buttonClicked(int index);
    void buttonClicked(QAbstractButton *btn);
};

#endif // BUTTONGROUP_H
