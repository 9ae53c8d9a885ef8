/*
 * Paints four small widgets for a contact list: a strip of letters to pick from, a section header,
 * a contact row and a large letter on a circle or picture. They don't call one another; each keeps
 * its settings in fields that its paintEvent reads, and setters ask for a repaint when something
 * visible changes. Fonts derived from the widget's own are kept ready for painting and rebuilt in
 * changeEvent, and where a size can be set, in its setter too. The letter strip and the contact
 * row report mouse input through signals, and the row also lets its mouse events go on to its
 * parents.
 */
#include "telparts_p.h"

#include "cache/pixelplace.h"
#include "values/assign.h"

#include <QEvent>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Beyond this a letter is larger than any screen; the bound keeps the font engine's
// arithmetic within its range whatever size was set.
constexpr int MaxPixelSize = 4096;

// Takes the size as qint64 so callers can do arithmetic on it first. Zero and negative sizes
// become 1, as QFont accepts only pixel sizes above zero.
QFont pixelFont(QFont font, qint64 pixelSize)
{
    font.setPixelSize(int(qBound<qint64>(1, pixelSize, MaxPixelSize)));
    return font;
}

QFont boldOf(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TelLetter

TelLetter::TelLetter(QWidget *parent)
    : QWidget(parent)
    , letters(QStringLiteral("*ABCDEFGHIJKLMNOPQRSTUVWXYZ#"))
    , highLetter(QStringLiteral("A"))
    , normalColor(100, 100, 100)
    , highColor(34, 163, 169)
    , pressed(false)
    , boldFont(boldOf(font()))
{
}

// The bold copy is taken from the widget's font, so it would keep the old family and size if it
// were not rebuilt here.
void TelLetter::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        boldFont = boldOf(font());
    }
    QWidget::changeEvent(event);
}

// Height of one letter's band, rounded down: 28 letters in 600 pixels get 21 each, and the last 12
// pixels stay empty. It is 0 for an empty string or a widget with fewer pixels than letters, which
// callers must check before dividing by it.
int TelLetter::bandHeight() const
{
    return letters.isEmpty() ? 0 : height() / letters.size();
}

// Turns a mouse position into a letter using the same bands paintEvent draws. At height 600 with
// the initial letters, y 100 falls in band 4, so D is highlighted and reported with 84, the top of
// its band.
void TelLetter::selectLetter(const QPoint &pos)
{
    const int y = pos.y();
    const int band = bandHeight();
    // Positions within 30 pixels of either end select nothing, and the test for 0 guards the
    // division below.
    if (y < 30 || y > height() - 30 || band == 0) {
        return;
    }
    const int index = y / band;
    // Rounding leaves pixels below the last band: 60 letters in a height of 100 get one pixel
    // each, so y 65 is past the end.
    if (index >= letters.size()) {
        return;
    }
    setHighLetter(letters.mid(index, 1));
    // Sent for each accepted press or move, even if the letter is the same as before; receivers
    // that do costly work have to compare for themselves. The highlight is already set when they
    // are called.
    emit letterClicked(highLetter, index * band);
}

void TelLetter::mousePressEvent(QMouseEvent *event)
{
    pressed = true;
    selectLetter(event->pos());
}

void TelLetter::mouseMoveEvent(QMouseEvent *event)
{
    // With mouse tracking on, moves also arrive without a button held; those must not select.
    if (pressed) {
        selectLetter(event->pos());
    }
}

void TelLetter::mouseReleaseEvent(QMouseEvent *)
{
    pressed = false;
}

void TelLetter::paintEvent(QPaintEvent *)
{
    const int band = bandHeight();
    if (band == 0) {
        return;
    }

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (int i = 0; i < letters.size(); ++i) {
        const QString letter = letters.mid(i, 1);
        // Compared by text, not by place, so a letter that occurs twice in the string is
        // highlighted in both bands.
        const bool high = letter == highLetter;
        painter.setFont(high ? boldFont : font());
        painter.setPen(high ? highColor : normalColor);
        painter.drawText(QRect(0, i * band, width(), band), Qt::AlignCenter, letter);
    }
}

QString TelLetter::getLetters() const { return letters; }
QString TelLetter::getHighLetter() const { return highLetter; }
QColor TelLetter::getNormalColor() const { return normalColor; }
QColor TelLetter::getHighColor() const { return highColor; }

void TelLetter::setLetters(const QString &letters)
{
    if (assignChanged(this->letters, letters)) {
        update();
    }
}

void TelLetter::setHighLetter(const QString &highLetter)
{
    if (assignChanged(this->highLetter, highLetter)) {
        update();
    }
}

void TelLetter::setNormalColor(const QColor &normalColor)
{
    if (assignChanged(this->normalColor, normalColor)) {
        update();
    }
}

void TelLetter::setHighColor(const QColor &highColor)
{
    if (assignChanged(this->highColor, highColor)) {
        update();
    }
}

// ---------------------------------------------------------------------------------------------
// TelBanner

TelBanner::TelBanner(QWidget *parent)
    : QWidget(parent)
    , line(false)
    , padding(15)
    , fontSize(15)
    , text(QStringLiteral("A"))
    , textColor(50, 50, 50)
    , bgColor(0, 0, 0, 30)
    , lineColor(0, 0, 0, 180)
    , textFont(pixelFont(font(), fontSize))
{
}

void TelBanner::changeEvent(QEvent *event)
{
    // A new widget font changes family and style, while the pixel size remains the one set through
    // fontSize.
    if (event->type() == QEvent::FontChange) {
        textFont = pixelFont(font(), fontSize);
    }
    QWidget::changeEvent(event);
}

void TelBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // The line takes the place of the background fill. Its pen is 2 wide and centred on the top
    // edge, so only the lower half falls inside the widget.
    if (line) {
        painter.setPen(QPen(lineColor, 2));
        painter.drawLine(0, 0, width(), 0);
    } else {
        painter.fillRect(rect(), bgColor);
    }

    painter.setFont(textFont);
    painter.setPen(textColor);
    // The subtraction is done in double, so an extreme padding cannot overflow int. Padding
    // applies at the left alone: 15 in a width of 100 leaves 85 for the text, up to the right
    // edge.
    painter.drawText(QRectF(padding, 0, double(width()) - padding, height()), Qt::AlignLeft | Qt::AlignVCenter, text);
}

bool TelBanner::getLine() const { return line; }
int TelBanner::getPadding() const { return padding; }
int TelBanner::getFontSize() const { return fontSize; }
QString TelBanner::getText() const { return text; }
QColor TelBanner::getTextColor() const { return textColor; }
QColor TelBanner::getBgColor() const { return bgColor; }
QColor TelBanner::getLineColor() const { return lineColor; }

QSize TelBanner::sizeHint() const { return QSize(100, 35); }
QSize TelBanner::minimumSizeHint() const { return QSize(30, 30); }

void TelBanner::setLine(bool line)
{
    if (assignChanged(this->line, line)) {
        update();
    }
}

void TelBanner::setPadding(int padding)
{
    if (assignChanged(this->padding, padding)) {
        update();
    }
}

void TelBanner::setFontSize(int fontSize)
{
    if (assignChanged(this->fontSize, fontSize)) {
        // Only the derived font is bounded; getFontSize still returns the number that was set.
        textFont = pixelFont(font(), fontSize);
        update();
    }
}

void TelBanner::setText(const QString &text)
{
    if (assignChanged(this->text, text)) {
        update();
    }
}

void TelBanner::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        update();
    }
}

void TelBanner::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        update();
    }
}

void TelBanner::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        update();
    }
}

// ---------------------------------------------------------------------------------------------
// TelButton

namespace {

// QFontInfo reports the pixel size really in use, also for a font set in points, where
// QFont::pixelSize would return -1. A 12 pixel font gives 10, and pixelFont raises results below
// 1.
QFont smallerFont(const QFont &font)
{
    return pixelFont(font, QFontInfo(font).pixelSize() - 2);
}

} // namespace

TelButton::TelButton(QWidget *parent)
    : QWidget(parent)
    , pixVisible(true)
    , padding(30)
    , space(10)
    , name(QStringLiteral("张三"))
    , type(QStringLiteral("公司"))
    , tel(QStringLiteral("13800000000"))
    , bgColor(0, 0, 0, 30)
    , nameColor(0, 0, 0)
    , typeColor(100, 100, 100)
    , pressed(false)
    , typeFont(smallerFont(font()))
{
}

void TelButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        typeFont = smallerFont(font());
    }
    QWidget::changeEvent(event);
}

// Remembers the point so the release can tell a click from a drag. btnPressed goes out before the
// pressed look is set.
void TelButton::mousePressEvent(QMouseEvent *event)
{
    pressPoint = event->pos();
    emit btnPressed();
    pressed = true;
    update();
    // An ignored press goes on to the parent widgets, which lets a surrounding TelPanel begin a
    // drag on top of a row.
    event->ignore();
}

void TelButton::mouseMoveEvent(QMouseEvent *event)
{
    // Passed on like the press, so that a drag begun on this row keeps reaching the parents.
    event->ignore();
}

void TelButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a release on the very pixel of the press counts as a click; after any other, the mouse
    // has dragged and no signal is sent.
    if (event->pos() == pressPoint) {
        emit btnRelease();
    }
    pressed = false;
    update();
    event->ignore();
}

void TelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // The picture's square takes two thirds of the shorter side, rounded down: 26 for a row 40
    // high.
    const int side = int(qMin(width(), height()) / 1.5);

    // The background is painted only while the button is held; otherwise whatever lies behind the
    // row shows through.
    if (pressed) {
        painter.setPen(bgColor);
        painter.setBrush(bgColor);
        painter.drawRect(rect());
    }

    // Positions from the settings are worked out in double: a padding near INT_MAX only
    // moves the picture and texts out of sight.
    if (pixVisible) {
        const QPixmap &scaled = picture.scaled(QSize(side, side), Qt::KeepAspectRatio,
                                               PixelPlace::ratioOf(&painter, this), this);
        if (!scaled.isNull()) {
            // Centres the square vertically: in a height of 40 it starts at 20 - 13 = 7 and leaves
            // 7 below.
            painter.drawPixmap(QPointF(padding, height() / 2 - side / 2), scaled);
        }
    }

    // The picture's width is counted even when pixVisible is off, so the texts keep their place. A
    // row of 300 by 40 with the initial padding and space puts them at 30 + 26 - 1 + 10 = 65, with
    // 235 left for their width.
    const double textLeft = double(padding) + side - 1 + space;
    const double textWidth = width() - textLeft;
    painter.setPen(nameColor);
    // The name is drawn before setFont, while the painter still has the widget's own font. It is
    // centred in the upper two thirds, and the type starts at half height: in a row of 40, around
    // y 13 and from y 20.
    painter.drawText(QRectF(textLeft, 0, textWidth, int(height() / 1.5)), Qt::AlignLeft | Qt::AlignVCenter, name);

    painter.setFont(typeFont);
    painter.setPen(typeColor);
    painter.drawText(QRectF(textLeft, height() / 2, textWidth, height() / 2), Qt::AlignLeft | Qt::AlignTop, type);
}

bool TelButton::getPixVisible() const { return pixVisible; }
int TelButton::getPadding() const { return padding; }
int TelButton::getSpace() const { return space; }
QPixmap TelButton::getPixmap() const { return pixmap; }
QString TelButton::getName() const { return name; }
QString TelButton::getType() const { return type; }
QString TelButton::getTel() const { return tel; }
QColor TelButton::getBgColor() const { return bgColor; }
QColor TelButton::getNameColor() const { return nameColor; }
QColor TelButton::getTypeColor() const { return typeColor; }

QSize TelButton::sizeHint() const { return QSize(60, 40); }
QSize TelButton::minimumSizeHint() const { return QSize(50, 40); }

void TelButton::setPixVisible(bool pixVisible)
{
    if (assignChanged(this->pixVisible, pixVisible)) {
        update();
    }
}

void TelButton::setPadding(int padding)
{
    if (assignChanged(this->padding, padding)) {
        update();
    }
}

void TelButton::setSpace(int space)
{
    if (assignChanged(this->space, space)) {
        update();
    }
}

void TelButton::setPixmap(const QPixmap &pixmap)
{
    // The pixmap is kept for the getter, while painting uses picture, so both must be set
    // together. QPixmap has no equality operator to test for a change, so a repaint is requested
    // each time.
    this->pixmap = pixmap;
    picture.setImage(pixmap.toImage());
    update();
}

void TelButton::setName(const QString &name)
{
    if (assignChanged(this->name, name)) {
        update();
    }
}

void TelButton::setType(const QString &type)
{
    if (assignChanged(this->type, type)) {
        update();
    }
}

void TelButton::setTel(const QString &tel)
{
    // Needs no repaint, since paintEvent does not draw the number.
    assignChanged(this->tel, tel);
}

void TelButton::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        update();
    }
}

void TelButton::setNameColor(const QColor &nameColor)
{
    if (assignChanged(this->nameColor, nameColor)) {
        update();
    }
}

void TelButton::setTypeColor(const QColor &typeColor)
{
    if (assignChanged(this->typeColor, typeColor)) {
        update();
    }
}

// ---------------------------------------------------------------------------------------------
// TelHigh

TelHigh::TelHigh(QWidget *parent)
    : QWidget(parent)
    , fontSize(30)
    , bgColor(Qt::transparent)
    , text(QStringLiteral("A"))
    , textColor(255, 255, 255)
    , textFont(pixelFont(font(), fontSize))
{
}

void TelHigh::changeEvent(QEvent *event)
{
    // Keeps the letter at its set pixel size when the widget takes on another font.
    if (event->type() == QEvent::FontChange) {
        textFont = pixelFont(font(), fontSize);
    }
    QWidget::changeEvent(event);
}

void TelHigh::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    QRect textRect = rect();
    // bgColor matters only without a picture. It starts out transparent, so until a colour or
    // picture is set the letter alone is visible.
    if (picture.isNull()) {
        // One pixel less than half the shorter side, so the smoothed edge is not cut off: a widget
        // of 60 by 60 gets a radius of 29 around its centre at 30.
        const int radius = qMin(width(), height()) / 2 - 1;
        painter.setPen(Qt::NoPen);
        painter.setBrush(bgColor);
        painter.drawEllipse(QPointF(width() / 2.0, height() / 2.0), radius, radius);
    } else {
        picture.drawFitted(&painter, rect());
        // The letter sits in the body of the picture, clear of its pointer on the right.
        textRect = QRect(0, 0, width() - 40, height() - 5);
    }

    painter.setFont(textFont);
    painter.setPen(textColor);
    painter.drawText(textRect, Qt::AlignCenter, text);
}

int TelHigh::getFontSize() const { return fontSize; }
QPixmap TelHigh::getBgImage() const { return bgImage; }
QColor TelHigh::getBgColor() const { return bgColor; }
QString TelHigh::getText() const { return text; }
QColor TelHigh::getTextColor() const { return textColor; }

void TelHigh::setFontSize(int fontSize)
{
    if (assignChanged(this->fontSize, fontSize)) {
        // The painted font is a stored copy, so the new size would not show without rebuilding it
        // before the repaint.
        textFont = pixelFont(font(), fontSize);
        update();
    }
}

void TelHigh::setBgImage(const QPixmap &bgImage)
{
    // As with the contact row's pixmap, one copy serves the getter and the other the painting.
    // Whether picture is null decides between circle and image in paintEvent.
    this->bgImage = bgImage;
    picture.setImage(bgImage.toImage());
    update();
}

void TelHigh::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        update();
    }
}

void TelHigh::setText(const QString &text)
{
    if (assignChanged(this->text, text)) {
        update();
    }
}

void TelHigh::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        update();
    }
}
