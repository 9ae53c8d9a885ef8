#ifndef ZEB_TELPARTS_P_H
#define ZEB_TELPARTS_P_H

// The visible pieces of the contact list: the letter index down its right edge, the letter
// header above each group, the contact row and the large letter bubble.  Internal to the
// library; the contact list builds them and passes its appearance settings on to them.

#include "cache/scaledpicture.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>

// A column of letters, one band of height / count pixels each from the top.  Pressing or
// dragging over it picks the letter under the mouse, highlights it and reports it with the
// top of its band; the top and bottom 30 pixels pick nothing, so a drag that runs off the
// ends does not jump to the first or last letter.
class TelLetter : public QWidget
{
    Q_OBJECT

public:
    explicit TelLetter(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    QString letters;
    QString highLetter;
    QColor normalColor;
    QColor highColor;

    bool pressed;
    // The widget font in bold, for the highlighted letter.
    QFont boldFont;

    // 0 when there is no letter or the widget is shorter than its letters: then nothing is
    // drawn and nothing picked.
    int bandHeight() const;
    void selectLetter(const QPoint &pos);

public:
    QString getLetters() const;
    QString getHighLetter() const;
    QColor getNormalColor() const;
    QColor getHighColor() const;

public Q_SLOTS:
    void setLetters(const QString &letters);
    void setHighLetter(const QString &highLetter);
    void setNormalColor(const QColor &normalColor);
    void setHighColor(const QColor &highColor);

Q_SIGNALS:
    void letterClicked(const QString &letter, int letterY);
};

// The header of a group: a filled band (or, in line mode, a line along its top edge) with
// the group's letter near its left end.
class TelBanner : public QWidget
{
    Q_OBJECT

public:
    explicit TelBanner(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    bool line;
    int padding;
    int fontSize;
    QString text;
    QColor textColor;
    QColor bgColor;
    QColor lineColor;

    QFont textFont; // the widget font at fontSize pixels

public:
    bool getLine() const;
    int getPadding() const;
    int getFontSize() const;
    QString getText() const;
    QColor getTextColor() const;
    QColor getBgColor() const;
    QColor getLineColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setLine(bool line);
    void setPadding(int padding);
    void setFontSize(int fontSize);
    void setText(const QString &text);
    void setTextColor(const QColor &textColor);
    void setBgColor(const QColor &bgColor);
    void setLineColor(const QColor &lineColor);
};

// A contact: its picture in a square box two thirds of the row's height, the name beside
// it and the type below the name.  It reports a press, and a release only at the very
// point of the press; both events go on to the parents, so the list under it can still be
// dragged.
class TelButton : public QWidget
{
    Q_OBJECT

public:
    explicit TelButton(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    bool pixVisible;
    int padding;
    int space;
    QPixmap pixmap;
    QString name;
    QString type;
    QString tel;
    QColor bgColor;
    QColor nameColor;
    QColor typeColor;

    bool pressed;
    QPoint pressPoint;

    ScaledPicture picture;
    QFont typeFont; // the widget font, 2 pixels smaller

public:
    bool getPixVisible() const;
    int getPadding() const;
    int getSpace() const;
    QPixmap getPixmap() const;
    QString getName() const;
    QString getType() const;
    QString getTel() const;
    QColor getBgColor() const;
    QColor getNameColor() const;
    QColor getTypeColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setPixVisible(bool pixVisible);
    void setPadding(int padding);
    void setSpace(int space);
    void setPixmap(const QPixmap &pixmap);
    void setName(const QString &name);
    void setType(const QString &type);
    // Carried for the click report, not drawn.
    void setTel(const QString &tel);
    void setBgColor(const QColor &bgColor);
    void setNameColor(const QColor &nameColor);
    void setTypeColor(const QColor &typeColor);

Q_SIGNALS:
    void btnPressed();
    void btnRelease();
};

// The bubble that shows the chosen letter large: a disc, or a picture in its place.
class TelHigh : public QWidget
{
    Q_OBJECT

public:
    explicit TelHigh(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    int fontSize;
    QPixmap bgImage;
    QColor bgColor;
    QString text;
    QColor textColor;

    ScaledPicture picture;
    QFont textFont; // the widget font at fontSize pixels

public:
    int getFontSize() const;
    QPixmap getBgImage() const;
    QColor getBgColor() const;
    QString getText() const;
    QColor getTextColor() const;

public Q_SLOTS:
    void setFontSize(int fontSize);
    void setBgImage(const QPixmap &bgImage);
    void setBgColor(const QColor &bgColor);
    void setText(const QString &text);
    void setTextColor(const QColor &textColor);
};

#endif // ZEB_TELPARTS_P_H
