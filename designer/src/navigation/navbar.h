#ifndef NAVBAR_H
#define NAVBAR_H

#include "zebwidgets_global.h"

#include <QFont>
#include <QPair>
#include <QRectF>
#include <QVector>
#include <QWidget>

#include <array>
#include <memory>

template <typename Key> class KeyedFace;
class ShownTimer;

// A strip of text items in equal cells (a row or a column) over a gradient background; a
// highlight bar marks the current item and slides to a newly chosen one, decelerating, in
// 10 ms ticks.  Items are chosen by a mouse press, by the move slots and, with keyMove on,
// by the arrow keys; every move reports currentItemChanged at once.
class ZEBWIDGETS_EXPORT NavBar : public QWidget
{
    Q_OBJECT

    // flat comes before the colours: a form sets its properties in this order, and flat
    // sets the end colours, so an end colour chosen while flat must come after it.
    Q_PROPERTY(bool flat READ getFlat WRITE setFlat) // the end colours take the start colours, and come back when off
    Q_PROPERTY(QColor bgColorStart READ getBgColorStart WRITE setBgColorStart)
    Q_PROPERTY(QColor bgColorEnd READ getBgColorEnd WRITE setBgColorEnd)
    Q_PROPERTY(QColor barColorStart READ getBarColorStart WRITE setBarColorStart)
    Q_PROPERTY(QColor barColorEnd READ getBarColorEnd WRITE setBarColorEnd)
    Q_PROPERTY(QColor textNormalColor READ getTextNormalColor WRITE setTextNormalColor)
    Q_PROPERTY(QColor textSelectColor READ getTextSelectColor WRITE setTextSelectColor)

    // uic sets the two strings after the index, QUiLoader in this order and both again after
    // everything: the index waits for its items, and the text leaves the index on the very
    // item among equal texts.
    Q_PROPERTY(QString items READ getItems WRITE setItems)
    Q_PROPERTY(int currentIndex READ getCurrentIndex WRITE setCurrentIndex)
    Q_PROPERTY(QString currentItem READ getCurrentItem WRITE setCurrentItem)

    Q_PROPERTY(int bgRadius READ getBgRadius WRITE setBgRadius)
    Q_PROPERTY(int barRadius READ getBarRadius WRITE setBarRadius)
    Q_PROPERTY(int space READ getSpace WRITE setSpace) // pixels added to the length of every item's cell

    Q_PROPERTY(int lineWidth READ getLineWidth WRITE setLineWidth)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(BarStyle barStyle READ getBarStyle WRITE setBarStyle)

    Q_PROPERTY(bool keyMove READ getKeyMove WRITE setKeyMove)
    Q_PROPERTY(bool horizontal READ getHorizontal WRITE setHorizontal)

public:
    enum BarStyle : int {
        BarStyle_Rect = 0,        // a filled rounded rectangle
        BarStyle_Line_Top = 1,    // outlined, with a line along its top edge
        BarStyle_Line_Right = 2,
        BarStyle_Line_Bottom = 3,
        BarStyle_Line_Left = 4
    };
    Q_ENUM(BarStyle)

    explicit NavBar(QWidget *parent = nullptr);
    ~NavBar() override;

protected:
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawBar(QPainter *painter);
    void drawText(QPainter *painter);

private:
    QColor bgColorStart;
    QColor bgColorEnd;
    QColor barColorStart;
    QColor barColorEnd;
    QColor textNormalColor;
    QColor textSelectColor;

    QString items;
    int currentIndex;
    QString currentItem;
    int waitingIndex; // an index past the items, kept for the next items; -1 when none

    int bgRadius;
    int barRadius;
    int space;

    int lineWidth;
    QColor lineColor;
    BarStyle barStyle;

    bool keyMove;
    bool horizontal;
    bool flat;

    QVector<QPair<QString, QRectF>> listItem; // text and cell of every item
    QRectF barRect;
    bool isFirstPaint; // the bar goes onto the current cell once the cells exist

    double targetPos;  // left (row) or top (column) edge of the cell the bar slides to
    int step;
    bool forward;      // sliding toward larger coordinates
    ShownTimer *timer;

    QColor oldBgColorEnd;  // restored by setFlat(false)
    QColor oldBarColorEnd;

    QFont textFont;     // the widget font in bold
    int cellLength;     // cell length without `space`; -1 until measured

    // The whole picture, kept while the bar rests and the same item is current.
    std::unique_ptr<KeyedFace<std::array<double, 5>>> picture;
    void changePicture();

    void layoutCells();
    void invalidateCells();
    void placeBarOnCurrent();
    void takeItem(int index);
    static int initStep(int distance);

private Q_SLOTS:
    void slide();

public:
    QColor getBgColorStart() const;
    QColor getBgColorEnd() const;
    QColor getBarColorStart() const;
    QColor getBarColorEnd() const;
    QColor getTextNormalColor() const;
    QColor getTextSelectColor() const;

    QString getItems() const;
    int getCurrentIndex() const;
    QString getCurrentItem() const;

    int getBgRadius() const;
    int getBarRadius() const;
    int getSpace() const;

    int getLineWidth() const;
    QColor getLineColor() const;
    BarStyle getBarStyle() const;

    bool getKeyMove() const;
    bool getHorizontal() const;
    bool getFlat() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void clearItem();

    void setBgColorStart(const QColor &bgColorStart);
    void setBgColorEnd(const QColor &bgColorEnd);
    void setBarColorStart(const QColor &barColorStart);
    void setBarColorEnd(const QColor &barColorEnd);
    void setTextNormalColor(const QColor &textNormalColor);
    void setTextSelectColor(const QColor &textSelectColor);

    // Split on "|", empty parts kept.  The current item keeps its place, pulled back onto the
    // last item, and takes the text the new list has there; an index set past the old items
    // (see setCurrentIndex) takes its item now.  A current item that moves or gets a new text
    // is reported.  A shown bar stands on the current cell as laid out anew at once.
    void setItems(const QString &items);
    // moveTo(index); an index past the items is kept and taken by the next setItems, as a
    // form compiled by uic sets the items after the index.  Any move drops it.
    void setCurrentIndex(int index);
    // moveTo(item), but a text the current item has already leaves the current one, so
    // that among equal texts the index keeps its very item.
    void setCurrentItem(const QString &item);

    void setBgRadius(int bgRadius);
    void setBarRadius(int barRadius);
    // This and setHorizontal put the bar on the current cell as laid out anew at once, ending
    // a slide; neither reports a move.
    void setSpace(int space);

    void setLineWidth(int lineWidth);
    void setLineColor(const QColor &lineColor);
    void setBarStyle(const BarStyle &barStyle);

    void setKeyMove(bool keyMove);
    void setHorizontal(bool horizontal);
    void setFlat(bool flat);

    void moveFirst();
    void moveLast();
    void movePrevious();
    void moveNext();
    // Before the cells are laid out (first paint) a valid index or text is taken as the
    // current item, reported, and the bar starts on its cell.
    void moveTo(int index);
    void moveTo(const QString &item);
    void moveTo(const QPointF &point);

Q_SIGNALS:
    void currentItemChanged(int index, const QString &item);
};

#endif // NAVBAR_H
