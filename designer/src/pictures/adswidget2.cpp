/*
 * Moves a carousel from picture to picture by animating one number, the slide offset, and painting
 * two pictures from it. Timer ticks, clicks on an indicator and shows of the widget all end in
 * changedAds(QLabel *), which settles currentIndex and the direction and starts the animations.
 * Their frames write offset and the label widths, and paintEvent draws from offset, previousIndex
 * and currentIndex. The caller must store the outgoing index in previousIndex before that call, as
 * the direction comes from comparing the two. The lists names, pictures and labs run in parallel
 * and are rebuilt together.
 */
#include "adswidget2.h"

#include "cache/scaledpicture.h"
#include "motion/frameticker.h"
#include "motion/shownmotion.h"
#include "values/assign.h"
#include "values/enumvalue.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Holds a side to the range a widget accepts, since the size settings are stored unchecked: -5
// becomes 0, and anything above QWIDGETSIZE_MAX becomes that maximum.
int boundedSize(qint64 size)
{
    return int(qBound<qint64>(0, size, QWIDGETSIZE_MAX));
}

} // namespace

AdsWidget2::AdsWidget2(QWidget *parent)
    : QWidget(parent)
    , hoverStop(true)
    , showNumber(false)
    , minHeight(6)
    , minWidth(6)
    , maxWidth(25)
    , interval(3000)
    , navRadius(3)
    , navColor(220, 220, 220)
    , textColor(20, 20, 20)
    , tipColor(255, 255, 255)
    , darkColor(255, 255, 255)
    , navPosition(NavPosition_Left)
    , navStyle(NavStyle_Ellipse)
    , leftToRight(true)
    , offset(0)
    , previousIndex(0)
    , currentIndex(0)
    , timer(nullptr)
    , navLayout(nullptr)
    , spacerLeft(nullptr)
    , spacerRight(nullptr)
    , widgetNav(nullptr)
    , animationGroup(nullptr)
    , animationImage(nullptr)
    , animationMin(nullptr)
    , animationMax(nullptr)
{
    // The order matters: initForm sets the default pictures, which fills the indicator row, so the
    // row's layout and both spacers must exist by then. The first labels are made while the sheets
    // are still empty and get their look from changedAds at the first show.
    initWidget();
    initForm();
    initQss();
}

AdsWidget2::~AdsWidget2()
{
    if (timer->isActive()) {
        timer->stop();
    }
    // Stopped while this object is whole: pausing the slide as ~QWidget hides the carousel
    // would otherwise report frames to slots of a half-destroyed object.
    animationGroup->stop();
    // The spacers belong to the row only while they are in it.
    navLayout->removeItem(spacerLeft);
    navLayout->removeItem(spacerRight);
    // Once taken out of the row the spacers have no other owner. Left in it, they would be deleted
    // a second time along with the layout.
    delete spacerLeft;
    delete spacerRight;
}

void AdsWidget2::initWidget()
{
    widgetNav = new QWidget(this);
    widgetNav->setObjectName(QStringLiteral("widgetNav"));
    navLayout = new QHBoxLayout(widgetNav);
    navLayout->setSpacing(3);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    // The expanding spacer takes all spare height and so keeps the indicator row at the bottom
    // edge.
    verticalLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    verticalLayout->addWidget(widgetNav);

    // Made without an owner and not yet placed; rebuildIndicators puts one or both into the row,
    // depending on navPosition.
    spacerLeft = new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum);
    spacerRight = new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void AdsWidget2::initForm()
{
    QFont font;
    font.setPixelSize(15);
    tipFont = font;

    timer = new QTimer(this);
    // Sets the period without starting the timer; showFirst starts it when the widget is shown.
    timer->setInterval(timerInterval());
    connect(timer, &QTimer::timeout, this, qOverload<>(&AdsWidget2::changedAds));
    setMouseTracking(true);

    animationGroup = new QParallelAnimationGroup(this);

    animationImage = newFrameTicker(this, 0, 1000);
    animationImage->setEasingCurve(QEasingCurve::OutCirc);
    connect(animationImage, &QPropertyAnimation::valueChanged, this, &AdsWidget2::changedImage);
    // The group takes ownership of the animations added to it, so they go when the group goes.
    animationGroup->addAnimation(animationImage);

    // The current indicator widens in the first half of the slide, the one before it
    // narrows in the second half.
    auto *widths = new QSequentialAnimationGroup(animationGroup);
    animationMin = newFrameTicker(widths, 0, 500);
    animationMin->setEasingCurve(QEasingCurve::OutCubic);
    connect(animationMin, &QPropertyAnimation::valueChanged, this, &AdsWidget2::changedMin);
    animationMax = newFrameTicker(widths, 0, 500);
    animationMax->setEasingCurve(QEasingCurve::OutCubic);
    connect(animationMax, &QPropertyAnimation::valueChanged, this, &AdsWidget2::changedMax);
    widths->addAnimation(animationMin);
    widths->addAnimation(animationMax);
    animationGroup->addAnimation(widths);
    // The rotation goes on while the carousel is hidden; only the slide waits for the show.
    ShownMotion::pauseWhileHidden(this, animationGroup);

    // The defaults go through the setters, so that the split lists, the pictures and the
    // indicators are built just as for a caller's values.
    setImageNames(QStringLiteral(":/image/ad1.png|:/image/ad2.png|:/image/ad3.png"));
    setImageTips(QStringLiteral("广告图片1|广告图片2|广告图片3"));
}

// Composes the two sheets as text and touches no label. Labels pick the text up in
// rebuildIndicators or changedAds, so this must run after a colour, radius or style changes and
// before either of those.
void AdsWidget2::initQss()
{
    // %1-%4 the background colour, %5-%8 the text colour, %9 the corner radius.
    QString normal;
    QString current;
    if (navStyle == NavStyle_Dot) {
        // The normal dot is a ring: transparent up to 0.6 of the radius, coloured from 0.7
        // outwards. The current dot below adds a filled centre up to 0.4 within the same ring.
        normal = QStringLiteral("border:none;background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
                                "stop:0 #00FFFFFF,stop:0.4 #00FFFFFF,stop:0.5 #00FFFFFF,stop:0.6 #00FFFFFF,"
                                "stop:0.7 rgba(%1,%2,%3,%4));color:rgba(%5,%6,%7,%8);border-radius:%9px;");
        current = QStringLiteral("border:none;background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
                                 "stop:0 rgba(%1,%2,%3,%4),stop:0.4 rgba(%1,%2,%3,%4),stop:0.5 #00FFFFFF,"
                                 "stop:0.6 #00FFFFFF,stop:0.7 rgba(%1,%2,%3,%4));color:rgba(%5,%6,%7,%8);"
                                 "border-radius:%9px;");
    } else {
        normal = QStringLiteral("border:none;background:rgba(%1,%2,%3,%4);color:rgba(%5,%6,%7,%8);border-radius:%9px;");
        current = normal;
    }

    auto fill = [this](const QString &sheet, const QColor &background) {
        // Each arg() replaces every occurrence of the lowest marker left, so one red value fills
        // all the %1 places of the gradient. The order of the calls must therefore follow the
        // numbering.
        return sheet.arg(background.red()).arg(background.green()).arg(background.blue()).arg(background.alpha())
            .arg(textColor.red()).arg(textColor.green()).arg(textColor.blue()).arg(textColor.alpha())
            .arg(navRadius);
    };
    qssNormal = fill(normal, navColor);
    qssCurrent = fill(current, darkColor);
}

void AdsWidget2::fixLabelSize(QLabel *lab, int width) const
{
    lab->setFixedSize(boundedSize(width), boundedSize(minHeight));
}

bool AdsWidget2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->inherits("QLabel")) {
        timer->stop();
        // Stored before the call because changedAds overwrites currentIndex. Clicking the
        // indicator already shown makes both indexes equal, which slides the picture in from the
        // left over itself.
        previousIndex = currentIndex;
        changedAds(static_cast<QLabel *>(watched));
        // Starting afresh gives the clicked picture a full interval before the next automatic
        // change.
        timer->start(timerInterval());
    }
    return QWidget::eventFilter(watched, event);
}

void AdsWidget2::enterEvent(QEvent *)
{
    if (hoverStop) {
        timer->stop();
    }
}

void AdsWidget2::leaveEvent(QEvent *)
{
    if (hoverStop) {
        // Starts a whole new interval; the time that had passed before the mouse entered is not
        // counted.
        timer->start();
    }
}

void AdsWidget2::showEvent(QShowEvent *)
{
    showFirst();
}

void AdsWidget2::resizeEvent(QResizeEvent *)
{
    // A slide ends with the offset at plus or minus the width, the incoming picture at the
    // left edge.  Follow a new width, or the pictures would stay displaced until the next
    // change of picture.
    const bool running = animationGroup->state() == QAbstractAnimation::Running;
    if (offset == 0 && !running) {
        return; // nothing has slid yet: the first picture stands at the left edge
    }
    // Example: a slide to the left ended at offset -564 and the control grows to 600. paintEvent
    // places the shown picture at offset + width, so the old offset would leave it 36 pixels from
    // the edge, while -600 puts it at 0.
    const int end = leftToRight ? width() : -width();
    animationImage->setEndValue(end);
    if (!running) {
        offset = end;
        update();
    }
}

// Goes back to the first picture at each show and after a change of position or style. The slide
// comes from the left, because an index of 0 is never greater than the previous one.
void AdsWidget2::showFirst()
{
    if (!names.isEmpty()) {
        animationImage->setStartValue(0);
        animationImage->setEndValue(width());
        // The two width animations are named after the width they start from: animationMax narrows
        // and animationMin widens. Their end points are set nowhere else, so new widths reach the
        // animations the next time this runs.
        animationMax->setStartValue(maxWidth);
        animationMax->setEndValue(minWidth);
        animationMin->setStartValue(minWidth);
        animationMin->setEndValue(maxWidth);
        animationGroup->start();
        previousIndex = currentIndex;
        changedAds(labs.value(0));
    }
    // A timer already running keeps its phase. Callers wanting a full interval for the first
    // picture stop it beforehand.
    if (!timer->isActive()) {
        timer->start();
    }
}

void AdsWidget2::changedAds()
{
    if (names.isEmpty()) {
        return;
    }
    previousIndex = currentIndex;
    // Wraps to the start: with three names, 2 + 1 >= 3 gives 0. An index left beyond a shortened
    // list also returns to 0 here.
    currentIndex = currentIndex + 1 >= names.size() ? 0 : currentIndex + 1;
    changedAds(labs.value(currentIndex));
}

// Makes the picture of `lab` the current one and slides it in. It relies on previousIndex already
// holding the outgoing picture.
void AdsWidget2::changedAds(QLabel *lab)
{
    int index = labs.indexOf(lab);
    // A label that is not in the row, null included, counts as the last indicator.
    if (index < 0) {
        index = labs.size() - 1;
    }
    if (index >= names.size()) {
        index = 0;
    }
    currentIndex = index;

    // A higher index enters from the right, any other from the left. At width 564, going from 0 to
    // 1 runs the offset from 0 to -564, while the wrap from 2 to 0 runs it from 0 to 564.
    if (previousIndex < currentIndex) {
        animationImage->setStartValue(0);
        animationImage->setEndValue(-width());
        leftToRight = false;
    } else {
        animationImage->setStartValue(0);
        animationImage->setEndValue(width());
        leftToRight = true;
    }
    // Starting a group that is already running does nothing, so after showFirst, which has started
    // it, this call leaves the slide going with the values just set.
    animationGroup->start();

    // Restyles the whole row, which clears the old highlight and also brings in sheets composed
    // since the last change.
    for (QLabel *label : qAsConst(labs)) {
        label->setStyleSheet(label == lab ? qssCurrent : qssNormal);
    }
}

// Runs for each new value of the slide. Storing the offset and asking for a repaint is enough, as
// paintEvent derives both picture positions from it.
void AdsWidget2::changedImage(const QVariant &value)
{
    offset = value.toInt();
    update();
}

void AdsWidget2::changedMin(const QVariant &value)
{
    // After a shorter list of names the index may lie past the indicators until the next
    // switch brings it back.
    if (currentIndex >= 0 && currentIndex < labs.size()) {
        labs.at(currentIndex)->setFixedWidth(boundedSize(value.toInt()));
    }
}

void AdsWidget2::changedMax(const QVariant &value)
{
    for (int i = 0; i < labs.size(); ++i) {
        // Takes in all other indicators that are still wide, not just the previous one, so one
        // left wide by an earlier slide narrows too. Where both widths are equal, as with 26 and
        // 26, none is wider than minWidth and nothing changes.
        if (i != currentIndex && labs.at(i)->width() > minWidth) {
            labs.at(i)->setFixedWidth(boundedSize(value.toInt()));
        }
    }
}

void AdsWidget2::drawPicture(QPainter *painter, int index, qint64 x)
{
    // previousIndex may point past a list that has since become shorter; nothing is drawn for it.
    if (index < 0 || index >= int(pictures.size())) {
        return;
    }
    // Each picture covers the control with its aspect ratio kept and its top-left corner at the
    // control's top-left corner, scaled in widget pixels.
    const QPixmap &pixmap = pictures.at(size_t(index))->covering(size(), 1, this);
    if (!pixmap.isNull()) {
        painter->drawPixmap(int(x), 0, pixmap);
    }
}

void AdsWidget2::drawTip(QPainter *painter, int index, qint64 x)
{
    // There may be fewer captions than pictures; a picture without one is drawn bare.
    if (index < 0 || index >= tips.size()) {
        return;
    }
    // At 564 by 182 with minHeight 6 and x 0, the caption box starts at (10, 136) and is 544 by
    // 30. Working in double keeps a very large minHeight from overflowing int.
    const QRectF rect(double(x) + 10, double(height()) - minHeight - 40, double(width()) - 20, 30);
    painter->drawText(rect, tips.at(index), QTextOption(Qt::AlignLeft | Qt::AlignVCenter));
}

void AdsWidget2::paintEvent(QPaintEvent *)
{
    if (names.isEmpty()) {
        return;
    }

    QPainter painter(this);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.setPen(tipColor);
    painter.setFont(tipFont);

    const qint64 w = width();
    // The incoming picture sits exactly one width beside the outgoing one. With w 564 and an
    // offset of -141, the outgoing picture is at -141 and the incoming at 423; at -564 the
    // incoming stands at 0 and the other is out of view.
    const qint64 currentX = leftToRight ? offset - w : offset + w;

    painter.save();
    drawPicture(&painter, previousIndex, offset);
    drawPicture(&painter, currentIndex, currentX);
    painter.restore();

    // Captions come after both pictures, so neither picture can cover the other's caption during a
    // slide.
    painter.save();
    drawTip(&painter, previousIndex, offset);
    drawTip(&painter, currentIndex, currentX);
    painter.restore();
}

bool AdsWidget2::getHoverStop() const { return hoverStop; }
bool AdsWidget2::getShowNumber() const { return showNumber; }
int AdsWidget2::getMinHeight() const { return minHeight; }
int AdsWidget2::getMinWidth() const { return minWidth; }
int AdsWidget2::getMaxWidth() const { return maxWidth; }
int AdsWidget2::getInterval() const { return interval; }
int AdsWidget2::getNavRadius() const { return navRadius; }
QColor AdsWidget2::getNavColor() const { return navColor; }
QColor AdsWidget2::getTextColor() const { return textColor; }
QColor AdsWidget2::getTipColor() const { return tipColor; }
QColor AdsWidget2::getDarkColor() const { return darkColor; }
QString AdsWidget2::getImageNames() const { return imageNames; }
QString AdsWidget2::getImageTips() const { return imageTips; }
AdsWidget2::NavPosition AdsWidget2::getNavPosition() const { return navPosition; }
AdsWidget2::NavStyle AdsWidget2::getNavStyle() const { return navStyle; }

QSize AdsWidget2::sizeHint() const
{
    // Replaces the hint of the layout, which knows the spacer and the indicator row but not the
    // painted pictures.
    return QSize(564, 182);
}

QSize AdsWidget2::minimumSizeHint() const
{
    return QSize(20, 15);
}

void AdsWidget2::setHoverStop(bool hoverStop)
{
    if (assignChanged(this->hoverStop, hoverStop)) {
        update();
    }
}

void AdsWidget2::setShowNumber(bool showNumber)
{
    if (assignChanged(this->showNumber, showNumber)) {
        update();
    }
}

void AdsWidget2::setMinHeight(int minHeight)
{
    // The repaint moves the caption at once, since drawTip measures from minHeight; the existing
    // labels keep their height.
    if (assignChanged(this->minHeight, minHeight)) {
        update();
    }
}

void AdsWidget2::setMinWidth(int minWidth)
{
    if (assignChanged(this->minWidth, minWidth)) {
        update();
    }
}

void AdsWidget2::setMaxWidth(int maxWidth)
{
    if (assignChanged(this->maxWidth, maxWidth)) {
        update();
    }
}

void AdsWidget2::setInterval(int interval)
{
    // The sign is tested first, so a refused value reaches neither the field nor the timer.
    if (interval >= 0 && assignChanged(this->interval, interval)) {
        timer->setInterval(timerInterval());
        update();
    }
}

int AdsWidget2::timerInterval() const
{
    // 0 is taken as the shortest wait a timer has: at 0 it would spin a core.
    return qMax(1, interval);
}

void AdsWidget2::setNavRadius(int navRadius)
{
    if (assignChanged(this->navRadius, navRadius)) {
        initQss();
        update();
    }
}

void AdsWidget2::setNavColor(const QColor &navColor)
{
    if (assignChanged(this->navColor, navColor)) {
        initQss();
        update();
    }
}

void AdsWidget2::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        initQss();
        update();
    }
}

void AdsWidget2::setTipColor(const QColor &tipColor)
{
    // Needs no new sheets: paintEvent uses this colour directly as the pen for the captions.
    if (assignChanged(this->tipColor, tipColor)) {
        update();
    }
}

void AdsWidget2::setDarkColor(const QColor &darkColor)
{
    if (assignChanged(this->darkColor, darkColor)) {
        initQss();
        update();
    }
}

void AdsWidget2::setImageNames(const QString &imageNames)
{
    // The empty test comes first, so an empty string leaves the stored names as they were.
    if (imageNames.isEmpty() || !assignChanged(this->imageNames, imageNames)) {
        return;
    }
    names = imageNames.split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    pictures.clear();
    for (const QString &name : qAsConst(names)) {
        // An empty name still gets an entry, with nothing loaded into it, so the indexes stay
        // aligned: "a.png||b.png" gives three pictures and three indicators, the middle one blank.
        pictures.push_back(std::make_unique<ScaledPicture>());
        if (!name.isEmpty()) {
            pictures.back()->load(name);
        }
    }
    rebuildIndicators();
}

// Replaces all labels with new ones at minWidth in the normal sheet. No indicator is highlighted
// afterwards until changedAds runs, which is why the position and style setters go on to
// showFirst.
void AdsWidget2::rebuildIndicators()
{
    qDeleteAll(labs);
    labs.clear();
    // removeItem does not delete, so the same two spacers are used again. They must come out
    // first, or they would be added twice and stay in their old places.
    navLayout->removeItem(spacerLeft);
    navLayout->removeItem(spacerRight);

    // The spacers push the labels to their place: left has a spacer after them, right one before
    // them, and centre has both.
    if (navPosition != NavPosition_Left) {
        navLayout->addItem(spacerLeft);
    }
    for (int i = 0; i < names.size(); ++i) {
        auto *lab = new QLabel;
        lab->setStyleSheet(qssNormal);
        // The layout gives the label widgetNav as its parent, which then owns it.
        navLayout->addWidget(lab);
        fixLabelSize(lab, minWidth);
        if (showNumber) {
            lab->setAlignment(Qt::AlignCenter);
            lab->setText(QString::number(i + 1));
        }
        lab->installEventFilter(this);
        labs.append(lab);
    }
    if (navPosition != NavPosition_Right) {
        navLayout->addItem(spacerRight);
    }
}

void AdsWidget2::setImageTips(const QString &imageTips)
{
    if (imageTips.isEmpty() || !assignChanged(this->imageTips, imageTips)) {
        return;
    }
    // Captions are matched to pictures by position, so an empty part keeps the later ones in step.
    tips = imageTips.split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    update();
}

void AdsWidget2::setNavPosition(const NavPosition &navPosition)
{
    if (!assignEnumerator(this->navPosition, navPosition)) {
        return;
    }
    // Stopped so that showFirst, which starts an idle timer but leaves a running one alone, begins
    // a full interval.
    timer->stop();
    if (!names.isEmpty()) {
        rebuildIndicators();
    }
    showFirst();
}

void AdsWidget2::setNavStyle(const NavStyle &navStyle)
{
    if (!assignEnumerator(this->navStyle, navStyle)) {
        return;
    }

    // The indicator settings that a style overwrites, including values set by hand before it.
    struct Preset {
        bool showNumber;
        int minHeight;
        int minWidth;
        int maxWidth;
        int navRadius;
    };
    // Indexed by the enumerator's value, so the rows must stay in the order of NavStyle. A radius
    // of half the side gives a round shape, as 13 does for 26; equal widths keep the current
    // indicator from widening.
    static const Preset presets[] = {
        {false, 6, 6, 25, 3},    // NavStyle_Ellipse
        {true, 26, 26, 26, 13},  // NavStyle_Circle
        {true, 25, 25, 25, 3},   // NavStyle_Rect
        {false, 16, 16, 16, 8},  // NavStyle_Dot
        {false, 6, 35, 35, 0},   // NavStyle_LongRect
    };
    const Preset &preset = presets[navStyle];
    showNumber = preset.showNumber;
    minHeight = preset.minHeight;
    minWidth = preset.minWidth;
    maxWidth = preset.maxWidth;
    navRadius = preset.navRadius;
    // Must come before rebuildIndicators, whose new labels take qssNormal as it then stands.
    initQss();

    timer->stop();
    if (!names.isEmpty()) {
        rebuildIndicators();
    }
    showFirst();
}
