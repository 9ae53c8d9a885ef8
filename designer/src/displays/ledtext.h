#ifndef LEDTEXT_H
#define LEDTEXT_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QWidget>

#include <memory>

class FaceCache;

// A line of text shown as a dot-matrix LED sign: the text is rendered into a one-bit
// picture of 160 x 16 pixels in the widget font, and every pixel of it becomes a round
// dot, `step` pixels from the next, lit in `foreground` where the text covers it and in
// `background` elsewhere, over black.  Display only: no input, no timer, no signal.
class ZEBWIDGETS_EXPORT LedText : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(QString text READ getText WRITE setText)
    Q_PROPERTY(int step READ getStep WRITE setStep) // pixels between neighbouring dots, across and down
    Q_PROPERTY(QColor foreground READ getForeground WRITE setForeground)
    Q_PROPERTY(QColor background READ getBackground WRITE setBackground)

public:
    explicit LedText(QWidget *parent = nullptr);
    ~LedText() override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString text;
    int step;
    QColor foreground;
    QColor background;

    std::unique_ptr<FaceCache> face; // the dots; they change only with a setting, the font or the size

    void drawDots(QPainter *painter);
    void changeFace();

public:
    QString getText() const;
    int getStep() const;
    QColor getForeground() const;
    QColor getBackground() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Text beyond the 160-pixel matrix is cut off.
    void setText(const QString &text);
    // Used as given: 0 piles every dot at the top-left corner, a negative step runs the
    // matrix off the widget.
    void setStep(int step);
    void setForeground(const QColor &foreground);
    void setBackground(const QColor &background);
};

#endif // LEDTEXT_H
