#include "navbar.h"

#include "cache/facecache.h"
#include "motion/shownmotion.h"
#include "values/assign.h"
#include "values/enumvalue.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <limits>

NavBar::NavBar(QWidget *parent)
    : QWidget(parent)
    , bgColorStart(121, 121, 121)
    , bgColorEnd(78, 78, 78)
    , barColorStart(46, 132, 243)
    , barColorEnd(39, 110, 203)
    , textNormalColor(230, 230, 230)
    , textSelectColor(255, 255, 255)
    , currentIndex(-1)
    , waitingIndex(-1)
    , bgRadius(0)
    , barRadius(0)
    , space(25)
    , lineWidth(3)
    , lineColor(255, 107, 107)
    , barStyle(BarStyle_Rect)
    , keyMove(false)
    , horizontal(true)
    , flat(false)
    , isFirstPaint(true)
    , targetPos(0)
    , step(0)
    , forward(true)
    , oldBgColorEnd(bgColorEnd)
    , oldBarColorEnd(barColorEnd)
    , cellLength(-1)
    , picture(new KeyedFace<std::array<double, 5>>)
{
    timer = new ShownTimer(this);
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, &NavBar::slide);

    textFont = font();
    textFont.setBold(true);

    setItems(QStringLiteral("主界面|系统设置|防区管理|警情查询|视频预览"));
}

NavBar::~NavBar()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

void NavBar::resizeEvent(QResizeEvent *)
{
    if (listItem.isEmpty()) {
        return;
    }

    // No current item yet: the first one.  The index, not the text, says which item is
    // current, as texts may repeat or be empty.
    if (currentIndex < 0 || currentIndex >= listItem.count()) {
        currentIndex = 0;
        currentItem = listItem.at(0).first;
    }

    // Before the first paint the current item is only taken, without a signal; the first
    // paint puts the bar on it.
    if (isFirstPaint) {
        return;
    }

    int index = currentIndex;
    if (listItem.at(index).first != currentItem) {
        index = 0;
        for (int i = 0; i < listItem.count(); ++i) {
            if (listItem.at(i).first == currentItem) {
                index = i;
                break;
            }
        }
    }
    moveTo(index);
}

void NavBar::mousePressEvent(QMouseEvent *event)
{
    moveTo(QPointF(event->pos()));
}

void NavBar::keyPressEvent(QKeyEvent *event)
{
    if (!keyMove) {
        return;
    }

    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        movePrevious();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveNext();
        break;
    default:
        break;
    }
}

void NavBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        textFont = font();
        textFont.setBold(true);
        invalidateCells();
        // The cells take the new text's length: the bar sits on the current one again at the
        // next paint, as on the first, instead of gliding from where the old cells put it.
        timer->stop();
        isFirstPaint = true;
    }
    QWidget::changeEvent(event);
}

void NavBar::paintEvent(QPaintEvent *)
{
    // The cells are laid out before the bar is drawn, so the bar shows from the first paint.
    layoutCells();
    if (isFirstPaint && !listItem.isEmpty()) {
        const int index = (currentIndex >= 0 && currentIndex < listItem.count()) ? currentIndex : 0;
        barRect = listItem.at(index).second;
        isFirstPaint = false;
    }

    // Settings repaint it whole; between them only the bar and the current item change it.
    QPainter painter(this);
    picture->draw(&painter, this,
                  {barRect.x(), barRect.y(), barRect.width(), barRect.height(), double(currentIndex)},
                  [this](QPainter *p) {
                      p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
                      drawBg(p);
                      drawBar(p);
                      drawText(p);
                  });
}

void NavBar::changePicture()
{
    picture->invalidate();
    update();
}

void NavBar::drawBg(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, height()));
    gradient.setColorAt(0.0, bgColorStart);
    gradient.setColorAt(1.0, bgColorEnd);
    painter->setBrush(gradient);
    painter->drawRoundedRect(rect(), bgRadius, bgRadius);
    painter->restore();
}

void NavBar::drawBar(QPainter *painter)
{
    // No bar before it has been placed on a cell (no items before the first paint): an
    // outlined empty rectangle would still leave a dot of pen at the corner.
    if (barRect.isNull()) {
        return;
    }

    painter->save();
    QLinearGradient gradient(barRect.topLeft(), barRect.bottomLeft());
    gradient.setColorAt(0.0, barColorStart);
    gradient.setColorAt(1.0, barColorEnd);
    painter->setBrush(gradient);

    if (barStyle == BarStyle_Rect) {
        painter->setPen(Qt::NoPen);
        painter->drawRoundedRect(barRect, barRadius, barRadius);
        painter->restore();
        return;
    }

    QPen pen(QBrush(gradient), lineWidth);
    painter->setPen(pen);
    painter->drawRoundedRect(barRect, barRadius, barRadius);

    pen.setColor(lineColor);
    painter->setPen(pen);

    // Truncated toward zero, and held within int for a bar laid out absurdly far away.
    auto whole = [](double v) {
        return int(qBound(double(std::numeric_limits<int>::min()), v, double(std::numeric_limits<int>::max())));
    };
    const double inset = lineWidth / 2.0;
    const double left = barRect.left();
    const double top = barRect.top();
    const double right = barRect.right();
    const double bottom = barRect.bottom();
    switch (barStyle) {
    case BarStyle_Line_Top:
        painter->drawLine(whole(left), whole(top + inset), whole(right), whole(top + inset));
        break;
    case BarStyle_Line_Right:
        painter->drawLine(whole(right - inset), whole(top), whole(right - inset), whole(bottom));
        break;
    case BarStyle_Line_Bottom:
        painter->drawLine(whole(left), whole(bottom - inset), whole(right), whole(bottom - inset));
        break;
    case BarStyle_Line_Left:
        painter->drawLine(whole(left + inset), whole(top), whole(left + inset), whole(bottom));
        break;
    default:
        break;
    }
    painter->restore();
}

void NavBar::drawText(QPainter *painter)
{
    painter->save();
    painter->setFont(FaceCache::widgetFont(this, textFont));
    painter->setBrush(Qt::NoBrush);

    // An index that names no item (before the first move, or after clearItem) highlights none.
    for (int i = 0; i < listItem.count(); ++i) {
        painter->setPen(i == currentIndex ? textSelectColor : textNormalColor);
        painter->drawText(listItem.at(i).second, Qt::AlignCenter, listItem.at(i).first);
    }
    painter->restore();
}

void NavBar::layoutCells()
{
    if (cellLength < 0) {
        const QFontMetrics metrics(textFont, this);
        if (horizontal) {
            // The longest text by character count (the first of equal ones) sets the length.
            QString longest;
            for (const QString &text : items.split(QLatin1Char('|'))) {
                if (text.length() > longest.length()) {
                    longest = text;
                }
            }
            cellLength = metrics.horizontalAdvance(longest);
        } else {
            cellLength = metrics.height();
        }
    }

    // Real coordinates: a huge `space` must not overflow the running offset.
    const double length = double(cellLength) + space;
    double offset = 0;
    for (auto &item : listItem) {
        item.second = horizontal ? QRectF(offset, 0, length, height())
                                 : QRectF(0, offset, width(), length);
        offset += length;
    }
}

void NavBar::invalidateCells()
{
    cellLength = -1;
    changePicture();
}

// The cells took a new length, direction or text: the bar stands on the current cell as they
// are now laid out (the first one while none is current, as on the first paint), at once,
// ending any slide toward a cell that is no longer where it was.  A bar not yet placed waits
// for the first paint as before.
void NavBar::placeBarOnCurrent()
{
    timer->stop();
    if (!isFirstPaint && !listItem.isEmpty()) {
        layoutCells();
        const int index = (currentIndex >= 0 && currentIndex < listItem.count()) ? currentIndex : 0;
        barRect = listItem.at(index).second;
    }
    changePicture();
}

void NavBar::takeItem(int index)
{
    currentIndex = index;
    currentItem = listItem.at(index).first;
    waitingIndex = -1;
}

int NavBar::initStep(int distance)
{
    qint64 n = 1;
    while (n * n <= distance) {
        ++n;
    }
    return int(n * 1.4);
}

void NavBar::slide()
{
    if (step > 1) {
        --step;
    }

    double pos = horizontal ? barRect.left() : barRect.top();
    if (forward) {
        pos += step;
        if (pos >= targetPos) {
            pos = targetPos;
            timer->stop();
        }
    } else {
        pos -= step;
        if (pos <= targetPos) {
            pos = targetPos;
            timer->stop();
        }
    }

    if (horizontal) {
        barRect = QRectF(QPointF(pos, 0), QPointF(pos + barRect.width(), height()));
    } else {
        barRect = QRectF(QPointF(0, pos), QPointF(width(), pos + barRect.height()));
    }
    update();
}

QColor NavBar::getBgColorStart() const
{
    return bgColorStart;
}

QColor NavBar::getBgColorEnd() const
{
    return bgColorEnd;
}

QColor NavBar::getBarColorStart() const
{
    return barColorStart;
}

QColor NavBar::getBarColorEnd() const
{
    return barColorEnd;
}

QColor NavBar::getTextNormalColor() const
{
    return textNormalColor;
}

QColor NavBar::getTextSelectColor() const
{
    return textSelectColor;
}

QString NavBar::getItems() const
{
    return items;
}

int NavBar::getCurrentIndex() const
{
    return currentIndex;
}

QString NavBar::getCurrentItem() const
{
    return currentItem;
}

int NavBar::getBgRadius() const
{
    return bgRadius;
}

int NavBar::getBarRadius() const
{
    return barRadius;
}

int NavBar::getSpace() const
{
    return space;
}

int NavBar::getLineWidth() const
{
    return lineWidth;
}

QColor NavBar::getLineColor() const
{
    return lineColor;
}

NavBar::BarStyle NavBar::getBarStyle() const
{
    return barStyle;
}

bool NavBar::getKeyMove() const
{
    return keyMove;
}

bool NavBar::getHorizontal() const
{
    return horizontal;
}

bool NavBar::getFlat() const
{
    return flat;
}

QSize NavBar::sizeHint() const
{
    return QSize(400, 30);
}

QSize NavBar::minimumSizeHint() const
{
    return QSize(30, 30);
}

void NavBar::clearItem()
{
    listItem.clear();
    changePicture();
}

void NavBar::setBgColorStart(const QColor &bgColorStart)
{
    if (assignChanged(this->bgColorStart, bgColorStart)) {
        changePicture();
    }
}

void NavBar::setBgColorEnd(const QColor &bgColorEnd)
{
    if (assignChanged(this->bgColorEnd, bgColorEnd)) {
        oldBgColorEnd = bgColorEnd;
        changePicture();
    }
}

void NavBar::setBarColorStart(const QColor &barColorStart)
{
    if (assignChanged(this->barColorStart, barColorStart)) {
        changePicture();
    }
}

void NavBar::setBarColorEnd(const QColor &barColorEnd)
{
    if (assignChanged(this->barColorEnd, barColorEnd)) {
        oldBarColorEnd = barColorEnd;
        changePicture();
    }
}

void NavBar::setTextNormalColor(const QColor &textNormalColor)
{
    if (assignChanged(this->textNormalColor, textNormalColor)) {
        changePicture();
    }
}

void NavBar::setTextSelectColor(const QColor &textSelectColor)
{
    if (assignChanged(this->textSelectColor, textSelectColor)) {
        changePicture();
    }
}

void NavBar::setItems(const QString &items)
{
    this->items = items;
    listItem.clear();
    for (const QString &text : items.split(QLatin1Char('|'))) {
        listItem.append(qMakePair(text, QRectF()));
    }
    invalidateCells();

    // An index set before these items was meant for them.  Otherwise the place stays, and
    // index and text agree again: a pair no form could set would load as another item.
    int index = currentIndex;
    if (waitingIndex >= 0 && waitingIndex < listItem.count()) {
        index = waitingIndex;
    }
    waitingIndex = -1;
    bool changed = false;
    if (index >= 0) {
        index = qMin(index, listItem.count() - 1);
        changed = index != currentIndex || listItem.at(index).first != currentItem;
        currentIndex = index;
        currentItem = listItem.at(index).first;
    }
    placeBarOnCurrent();
    if (changed) {
        Q_EMIT currentItemChanged(currentIndex, currentItem);
    }
}

void NavBar::setCurrentIndex(int index)
{
    if (index >= listItem.count()) {
        waitingIndex = index;
        return;
    }
    moveTo(index);
}

void NavBar::setCurrentItem(const QString &item)
{
    if (currentIndex >= 0 && currentIndex < listItem.count() && listItem.at(currentIndex).first == item) {
        moveTo(currentIndex);
        return;
    }
    moveTo(item);
}

void NavBar::setBgRadius(int bgRadius)
{
    if (assignChanged(this->bgRadius, bgRadius)) {
        changePicture();
    }
}

void NavBar::setBarRadius(int barRadius)
{
    if (assignChanged(this->barRadius, barRadius)) {
        changePicture();
    }
}

void NavBar::setSpace(int space)
{
    if (assignChanged(this->space, space)) {
        placeBarOnCurrent();
    }
}

void NavBar::setLineWidth(int lineWidth)
{
    if (assignChanged(this->lineWidth, lineWidth)) {
        changePicture();
    }
}

void NavBar::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        changePicture();
    }
}

void NavBar::setBarStyle(const BarStyle &barStyle)
{
    if (assignEnumerator(this->barStyle, barStyle)) {
        changePicture();
    }
}

void NavBar::setKeyMove(bool keyMove)
{
    if (assignChanged(this->keyMove, keyMove)) {
        setFocusPolicy(keyMove ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void NavBar::setHorizontal(bool horizontal)
{
    if (assignChanged(this->horizontal, horizontal)) {
        invalidateCells();
        placeBarOnCurrent();
    }
}

void NavBar::setFlat(bool flat)
{
    if (this->flat == flat) {
        return;
    }

    if (flat) {
        bgColorEnd = bgColorStart;
        barColorEnd = barColorStart;
    } else {
        bgColorEnd = oldBgColorEnd;
        barColorEnd = oldBarColorEnd;
    }
    this->flat = flat;
    changePicture();
}

void NavBar::moveFirst()
{
    if (currentIndex != 0) {
        moveTo(0);
    }
}

void NavBar::moveLast()
{
    const int count = listItem.count();
    if (currentIndex + 1 != count) {
        moveTo(count - 1);
    }
}

void NavBar::movePrevious()
{
    if (currentIndex > 0) {
        moveTo(currentIndex - 1);
    }
}

void NavBar::moveNext()
{
    if (currentIndex < listItem.count() - 1) {
        moveTo(currentIndex + 1);
    }
}

void NavBar::moveTo(int index)
{
    if (index < 0 || index >= listItem.count()) {
        return;
    }

    if (isFirstPaint) {
        // No bar yet: take the item now; the first paint puts the bar on its cell.
        takeItem(index);
        update();
        Q_EMIT currentItemChanged(currentIndex, currentItem);
        return;
    }

    layoutCells();
    const QPointF topLeft = listItem.at(index).second.topLeft();
    moveTo(QPointF(std::trunc(topLeft.x()), std::trunc(topLeft.y())));
}

void NavBar::moveTo(const QString &item)
{
    for (int i = 0; i < listItem.count(); ++i) {
        if (listItem.at(i).first == item) {
            moveTo(i);
            return;
        }
    }
}

void NavBar::moveTo(const QPointF &point)
{
    if (isFirstPaint) {
        return;
    }
    layoutCells();

    // Where two cells share an edge the later one is taken.
    int index = -1;
    for (int i = 0; i < listItem.count(); ++i) {
        if (listItem.at(i).second.contains(point)) {
            index = i;
        }
    }
    if (index < 0) {
        return;
    }

    takeItem(index);

    const QRectF &cell = listItem.at(index).second;
    targetPos = horizontal ? cell.left() : cell.top();
    const double barPos = horizontal ? barRect.left() : barRect.top();
    forward = targetPos > barPos;
    step = initStep(int(qMin(qAbs(targetPos - barPos), double(std::numeric_limits<int>::max()))));

    timer->start();
    update();
    Q_EMIT currentItemChanged(currentIndex, currentItem);
}
