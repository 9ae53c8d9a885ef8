/*
 * Draws the title bar and reports which cell the mouse is over on press and release. resizeEvent
 * lays out the six cells, and both the painting and the hit test read them, so what is drawn and
 * what is reported agree. The mouse handlers store pressed and lastPoint and ask for a repaint,
 * and drawIcon works out the hover and press colours from these two at paint time. The setters
 * store a changed value and repaint.
 */
#include "navtitle.h"

#include "drawing/iconfont.h"
#include "values/assign.h"
#include "values/drawbounds.h"

#include <QMouseEvent>
#include <QPainter>

NavTitle::NavTitle(QWidget *parent)
    : QWidget(parent)
    , leftIcon(0xf0e8)
    , rightIcon1(0)
    , rightIcon2(0)
    , rightIcon3(0)
    , rightIcon4(0)
    , rightIcon5(0xf00d)
    , padding(8)
    , iconSize(20)
    , textCenter(false)
    , bgColor(QStringLiteral("#40444D"))
    , textColor(QStringLiteral("#FAF6F7"))
    , borderColor(QStringLiteral("#32363F"))
    , iconNormalColor(QStringLiteral("#FAF6F7"))
    , iconHoverColor(QStringLiteral("#22A3A9"))
    , iconPressColor(QStringLiteral("#0E99A0"))
    , pressed(false)
    , lastPoint(-1, -1)
    , iconFont(IconFont::fontAwesome())
{
    textFont.setPixelSize(15);
    // setIconSize applies the same difference of 5; the two must agree.
    iconFont.setPixelSize(iconSize - 5);
    // Without tracking, Qt sends move events only while a button is held, and the icons would not
    // light up under a free mouse.
    setMouseTracking(true);
}

void NavTitle::mousePressEvent(QMouseEvent *event)
{
    pressed = true;
    lastPoint = event->pos();
    update();
    // A press outside the cells is reported too, with index 0.
    Q_EMIT mousePressed(cellAt(lastPoint));
}

void NavTitle::mouseMoveEvent(QMouseEvent *event)
{
    lastPoint = event->pos();
    update();
}

void NavTitle::mouseReleaseEvent(QMouseEvent *)
{
    // The stored position (press or latest move) decides, so a release outside the widget
    // after dragging out reports no cell.
    pressed = false;
    update();
    Q_EMIT mouseReleased(cellAt(lastPoint));
}

void NavTitle::leaveEvent(QEvent *)
{
    pressed = false;
    // Every cell starts at y = 0, so this point lies in none of them and no icon stays lit.
    lastPoint = QPoint(-1, -1);
    update();
}

// Qt sends a resize before the widget is first shown, so the cells are ready for the first paint.
void NavTitle::resizeEvent(QResizeEvent *)
{
    const int w = width();
    const int h = height();
    const int p = DrawBounds::length(padding);
    const int s = DrawBounds::length(iconSize);
    cells[0] = QRect(p, 0, s, h);
    for (int k = 1; k <= 5; ++k) {
        // The five cells adjoin and end one padding before the right edge: at width 300, size 20
        // and padding 8 they start at 192, 212 and so on to 272, and the last ends at 292. A cell
        // keeps its place even when its icon is 0.
        cells[k] = QRect(w - (6 - k) * s - p, 0, s, h);
    }
}

void NavTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    painter.setPen(Qt::NoPen);
    painter.setBrush(bgColor);
    painter.drawRect(rect());

    // The left icon shares the title's colour, also when there is no title.
    painter.setPen(textColor);
    painter.setFont(textFont);
    if (!text.isEmpty()) {
        if (textCenter) {
            painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignVCenter, text);
        } else {
            // The title starts half a padding after the left cell: 20 + 8 * 1.5 = 32, where the
            // cell ends at 28. The space is kept even without a left icon.
            const int x = int(DrawBounds::length(iconSize) + DrawBounds::length(padding) * 1.5);
            painter.drawText(QRect(x, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }

    // drawIcon relies on this font and sets none itself.
    painter.setFont(iconFont);
    if (leftIcon != 0) {
        painter.drawText(cells[0], Qt::AlignHCenter | Qt::AlignVCenter, QString(QChar(leftIcon)));
    }

    drawIcon(&painter, cells[1], rightIcon1);
    drawIcon(&painter, cells[2], rightIcon2);
    drawIcon(&painter, cells[3], rightIcon3);
    drawIcon(&painter, cells[4], rightIcon4);
    drawIcon(&painter, cells[5], rightIcon5);
}

void NavTitle::drawIcon(QPainter *painter, const QRect &rect, int icon)
{
    if (icon == 0) {
        return;
    }

    painter->save();
    QColor color = iconNormalColor;
    if (rect.contains(lastPoint)) {
        // pressed belongs to the whole bar, not to the cell where the press began, so dragging
        // with the button held gives the press colour to whichever right icon is under the mouse.
        color = pressed ? iconPressColor : iconHoverColor;
    }
    painter->setPen(color);
    painter->drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, QString(QChar(icon)));
    painter->restore();
}

// Cells without an icon count as well. In a bar 300 wide with the default sizes, the point (200,
// 5) lies in cells[1] and gives 2.
int NavTitle::cellAt(const QPoint &point) const
{
    // The left cell is tested first: where it overlaps a right cell on a narrow bar it wins.
    for (int i = 0; i < 6; ++i) {
        if (cells[i].contains(point)) {
            return i + 1;
        }
    }
    return 0;
}

// Takes the member by reference so that the six icon setters share it; 0 is stored like other
// values and hides the icon.
void NavTitle::setIcon(int &icon, int value)
{
    if (icon == value) {
        return;
    }
    icon = value;
    update();
}

int NavTitle::getLeftIcon() const
{
    return leftIcon;
}

int NavTitle::getRightIcon1() const
{
    return rightIcon1;
}

int NavTitle::getRightIcon2() const
{
    return rightIcon2;
}

int NavTitle::getRightIcon3() const
{
    return rightIcon3;
}

int NavTitle::getRightIcon4() const
{
    return rightIcon4;
}

int NavTitle::getRightIcon5() const
{
    return rightIcon5;
}

int NavTitle::getPadding() const
{
    return padding;
}

int NavTitle::getIconSize() const
{
    return iconSize;
}

bool NavTitle::getTextCenter() const
{
    return textCenter;
}

QString NavTitle::getText() const
{
    return text;
}

QColor NavTitle::getBgColor() const
{
    return bgColor;
}

QColor NavTitle::getTextColor() const
{
    return textColor;
}

QColor NavTitle::getBorderColor() const
{
    return borderColor;
}

QColor NavTitle::getIconNormalColor() const
{
    return iconNormalColor;
}

QColor NavTitle::getIconHoverColor() const
{
    return iconHoverColor;
}

QColor NavTitle::getIconPressColor() const
{
    return iconPressColor;
}

QSize NavTitle::sizeHint() const
{
    return QSize(100, 25);
}

QSize NavTitle::minimumSizeHint() const
{
    return QSize(50, 15);
}

void NavTitle::setLeftIcon(int leftIcon)
{
    setIcon(this->leftIcon, leftIcon);
}

void NavTitle::setRightIcon1(int rightIcon1)
{
    setIcon(this->rightIcon1, rightIcon1);
}

void NavTitle::setRightIcon2(int rightIcon2)
{
    setIcon(this->rightIcon2, rightIcon2);
}

void NavTitle::setRightIcon3(int rightIcon3)
{
    setIcon(this->rightIcon3, rightIcon3);
}

void NavTitle::setRightIcon4(int rightIcon4)
{
    setIcon(this->rightIcon4, rightIcon4);
}

void NavTitle::setRightIcon5(int rightIcon5)
{
    setIcon(this->rightIcon5, rightIcon5);
}

void NavTitle::setPadding(int padding)
{
    if (assignChanged(this->padding, padding)) {
        update();
    }
}

void NavTitle::setIconSize(int iconSize)
{
    if (assignChanged(this->iconSize, iconSize)) {
        // The subtraction runs in 64 bits because the smallest int minus 5 would overflow. Qt
        // refuses pixel sizes below 1, hence the lower bound for an iconSize of 5 or less.
        iconFont.setPixelSize(qMax(1, DrawBounds::extent(qint64(iconSize) - 5)));
        update();
    }
}

void NavTitle::setTextCenter(bool textCenter)
{
    if (assignChanged(this->textCenter, textCenter)) {
        update();
    }
}

// An empty text is accepted and draws no title.
void NavTitle::setText(const QString &text)
{
    if (assignChanged(this->text, text)) {
        update();
    }
}

void NavTitle::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        update();
    }
}

void NavTitle::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        update();
    }
}

void NavTitle::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        update();
    }
}

void NavTitle::setIconNormalColor(const QColor &iconNormalColor)
{
    if (assignChanged(this->iconNormalColor, iconNormalColor)) {
        update();
    }
}

void NavTitle::setIconHoverColor(const QColor &iconHoverColor)
{
    if (assignChanged(this->iconHoverColor, iconHoverColor)) {
        update();
    }
}

// Seen only while pressed is set and the mouse is over a right icon.
void NavTitle::setIconPressColor(const QColor &iconPressColor)
{
    if (assignChanged(this->iconPressColor, iconPressColor)) {
        update();
    }
}
