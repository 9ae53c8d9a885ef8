#include "buttongroup.h"

#include "cache/keptstockwidgets.h"
#include "motion/shownmotion.h"
#include "values/assign.h"
#include "values/enumvalue.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVariantAnimation>

namespace {

// The indicator and the strip the layout leaves free for it are held to 0..512 pixels: the
// strip is part of the control's minimum size, which a window around it takes on, so an
// absurd thickness would ask the window for millions of pixels.  The two stay equal, so the
// indicator fills its strip and never reaches over the buttons.
constexpr int StripLimit = 512;

int stripLength(int lineLen)
{
    return qBound(0, lineLen, StripLimit);
}

} // namespace

ButtonGroup::ButtonGroup(QWidget *parent)
    : QWidget(parent)
    , interval(300)
    , lineLen(3)
    , index(0)
    , linePosition(LinePosition_Top)
    , lineColor(34, 163, 169, 255)
    , btnNormalColor(255, 255, 255, 255)
    , btnHoverColor(34, 163, 169, 100)
    , btnDarkColor(34, 163, 169, 180)
    , textNormalColor(0, 0, 0, 255)
    , textHoverColor(255, 255, 255, 255)
    , textDarkColor(255, 255, 255, 255)
    , baseColor(34, 163, 169, 255)
    , boxLayout(nullptr)
    , waitingIndex(-1)
    , previousIndex(0)
    , offset(0)
    , btnSize(30, 30)
{
    btnGroup = new QButtonGroup(this);
    connect(btnGroup, &QButtonGroup::idClicked, this, &ButtonGroup::onButtonClicked);

    animation = new QVariantAnimation(this);
    animation->setDuration(slideDuration());
    connect(animation, &QVariantAnimation::valueChanged, this, &ButtonGroup::onValueChanged);
    ShownMotion::pauseWhileHidden(this, animation);

    makeLayout();
    makeButtons({QStringLiteral("学生管理"), QStringLiteral("教师管理"), QStringLiteral("成绩管理"),
                 QStringLiteral("成绩查询"), QStringLiteral("系统设置")});
}

void ButtonGroup::resizeEvent(QResizeEvent *)
{
    init();
}

void ButtonGroup::showEvent(QShowEvent *)
{
    init();
}

void ButtonGroup::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        placeIndicator();
    }
}

void ButtonGroup::paintEvent(QPaintEvent *)
{
    if (btns.isEmpty()) {
        return;
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lineColor);

    const int w = width();
    const int h = height();
    const int t = stripLength(lineLen);
    switch (linePosition) {
    case LinePosition_Top:
        painter.drawRect(offset, 0, btnSize.width(), t);
        break;
    case LinePosition_Bottom:
        painter.drawRect(offset, h - t, btnSize.width(), t);
        break;
    case LinePosition_Left:
        painter.drawRect(0, offset, t, btnSize.height());
        break;
    case LinePosition_Right:
        painter.drawRect(w - t, offset, t, btnSize.height());
        break;
    default:
        break;
    }
}

void ButtonGroup::makeLayout()
{
    const bool row = linePosition == LinePosition_Top || linePosition == LinePosition_Bottom;
    if (row) {
        boxLayout = new QHBoxLayout(this);
    } else {
        boxLayout = new QVBoxLayout(this);
    }
    boxLayout->setSpacing(0);
    setStripMargin();
}

void ButtonGroup::setStripMargin()
{
    const int strip = stripLength(lineLen);
    switch (linePosition) {
    case LinePosition_Top:
        boxLayout->setContentsMargins(0, strip, 0, 0);
        break;
    case LinePosition_Bottom:
        boxLayout->setContentsMargins(0, 0, 0, strip);
        break;
    case LinePosition_Left:
        boxLayout->setContentsMargins(strip, 0, 0, 0);
        break;
    case LinePosition_Right:
        boxLayout->setContentsMargins(0, 0, strip, 0);
        break;
    default:
        boxLayout->setContentsMargins(0, 0, 0, 0);
        break;
    }
}

// The layout would move the buttons only once the event loop runs, and nothing would move the
// indicator then (the control itself keeps its size): the buttons take their places now, and
// the indicator stands on the chosen one, as long as the first button, a slide under way
// ending there.  The choice is the same, so nothing is reported.
void ButtonGroup::placeIndicator()
{
    if (btns.isEmpty()) {
        return;
    }
    boxLayout->activate();
    animation->stop();
    btnSize = btns.first()->size();
    const int position = (index >= 0 && index < btns.count()) ? index : 0;
    offset = along(position);
    update();
}

void ButtonGroup::makeButtons(const QStringList &texts)
{
    for (int i = 0; i < texts.count(); ++i) {
        // The buttons stand still beside the sliding indicator: they keep their pictures.
        QPushButton *btn = new KeptPushButton;
        btn->setCheckable(true);
        btn->setText(texts.at(i));
        btn->setMinimumHeight(30);
        addButton(btn, i);
    }
}

void ButtonGroup::dropButtons()
{
    // Deferred: the call may come from a handler of one of these buttons' own click.
    for (QAbstractButton *btn : qAsConst(btns)) {
        boxLayout->removeWidget(btn);
        btnGroup->removeButton(btn);
        btn->hide();
        btn->deleteLater();
    }
    btns.clear();
}

QString ButtonGroup::buttonStyleSheet() const
{
    auto rule = [](const QString &pattern, const QColor &bg, const QColor &fg) {
        return pattern.arg(bg.red()).arg(bg.green()).arg(bg.blue()).arg(bg.alpha())
            .arg(fg.red()).arg(fg.green()).arg(fg.blue()).arg(fg.alpha());
    };
    return rule(QStringLiteral("QAbstractButton{border:none;background:rgba(%1,%2,%3,%4);color:rgba(%5,%6,%7,%8);}"),
                btnNormalColor, textNormalColor)
        + rule(QStringLiteral("QAbstractButton:hover{background:rgba(%1,%2,%3,%4);color:rgba(%5,%6,%7,%8);}"),
               btnHoverColor, textHoverColor)
        + rule(QStringLiteral("QAbstractButton:pressed,QAbstractButton:checked{background:rgba(%1,%2,%3,%4);color:rgba(%5,%6,%7,%8);}"),
               btnDarkColor, textDarkColor);
}

int ButtonGroup::slideDuration() const
{
    // A negative interval slides in no time, as 0 does.
    return qMax(0, interval);
}

int ButtonGroup::along(int position) const
{
    const QAbstractButton *btn = btns.at(position);
    const bool row = linePosition == LinePosition_Top || linePosition == LinePosition_Bottom;
    return row ? btn->x() : btn->y();
}

void ButtonGroup::setColor(QColor &color, const QColor &value)
{
    if (color == value) {
        return;
    }
    color = value;
    setBtnStyle();
    update();
}

void ButtonGroup::onButtonClicked(int id)
{
    QAbstractButton *btn = btnGroup->button(id);
    const int position = btns.indexOf(btn);
    if (position < 0) {
        return;
    }

    btn->setChecked(true);
    previousIndex = index;
    index = position;

    // A previous index that names no button any more (fewer buttons since) slides nothing.
    const int from = (previousIndex >= 0 && previousIndex < btns.count()) ? previousIndex : position;
    animation->setStartValue(along(from));
    animation->setEndValue(along(position));
    animation->start();

    Q_EMIT buttonClicked(position);
    Q_EMIT buttonClicked(btn);
}

void ButtonGroup::onValueChanged(const QVariant &value)
{
    offset = value.toInt();
    update();
}

int ButtonGroup::getInterval() const
{
    return interval;
}

int ButtonGroup::getLineLen() const
{
    return lineLen;
}

int ButtonGroup::getIndex() const
{
    return index;
}

QString ButtonGroup::getTexts() const
{
    return texts;
}

ButtonGroup::LinePosition ButtonGroup::getLinePosition() const
{
    return linePosition;
}

QColor ButtonGroup::getLineColor() const
{
    return lineColor;
}

QColor ButtonGroup::getBtnNormalColor() const
{
    return btnNormalColor;
}

QColor ButtonGroup::getBtnHoverColor() const
{
    return btnHoverColor;
}

QColor ButtonGroup::getBtnDarkColor() const
{
    return btnDarkColor;
}

QColor ButtonGroup::getTextNormalColor() const
{
    return textNormalColor;
}

QColor ButtonGroup::getTextHoverColor() const
{
    return textHoverColor;
}

QColor ButtonGroup::getTextDarkColor() const
{
    return textDarkColor;
}

QColor ButtonGroup::getBaseColor() const
{
    return baseColor;
}

QSize ButtonGroup::sizeHint() const
{
    return QSize(500, 30);
}

QSize ButtonGroup::minimumSizeHint() const
{
    return QSize(20, 20);
}

void ButtonGroup::addButton(QAbstractButton *btn, int id)
{
    boxLayout->addWidget(btn);
    btns.append(btn);
    btnGroup->addButton(btn, id);
    btn->setStyleSheet(buttonStyleSheet());

    QStringList list;
    for (const QAbstractButton *b : qAsConst(btns)) {
        list << b->text();
    }
    texts = list.join(QLatin1Char(';'));
}

void ButtonGroup::clearButton()
{
    dropButtons();
}

void ButtonGroup::addFinsh()
{
    boxLayout->addStretch();
    placeIndicator();
}

void ButtonGroup::setBtnStyle()
{
    const QString qss = buttonStyleSheet();
    for (QAbstractButton *btn : qAsConst(btns)) {
        btn->setStyleSheet(qss);
    }
}

void ButtonGroup::init()
{
    if (btns.isEmpty()) {
        return;
    }

    btnSize = btns.first()->size();
    const int position = (index >= 0 && index < btns.count()) ? index : 0;
    QAbstractButton *btn = btns.at(position);
    // A disabled button ignores click(): a group laid out while disabled still shows, and
    // reports, which button is chosen, as it would once enabled.
    if (btn->isEnabled()) {
        btn->click();
    } else {
        onButtonClicked(btnGroup->id(btn));
    }
}

void ButtonGroup::setInterval(int interval)
{
    if (assignChanged(this->interval, interval)) {
        animation->setDuration(slideDuration());
        update();
    }
}

void ButtonGroup::setLineLen(int lineLen)
{
    if (assignChanged(this->lineLen, lineLen)) {
        setStripMargin();
        placeIndicator();
        update();
    }
}

void ButtonGroup::setIndex(int index)
{
    if (index >= btns.count()) {
        waitingIndex = index;
        return;
    }
    waitingIndex = -1;
    if (index < 0 || this->index == index) {
        return;
    }
    // Stored before the click, so the handler finds no previous button to slide from.
    this->index = index;
    btns.at(index)->click();
}

void ButtonGroup::setTexts(const QString &texts)
{
    if (this->texts == texts || texts.isEmpty()) {
        return;
    }

    const QStringList list = texts.split(QLatin1Char(';'));
    this->texts = texts;
    // An index set before these texts was meant for them.
    if (waitingIndex >= 0 && waitingIndex < list.count()) {
        index = waitingIndex;
    }
    waitingIndex = -1;
    index = qBound(0, index, list.count() - 1);
    previousIndex = index;

    dropButtons();
    makeButtons(list);
    QTimer::singleShot(0, this, &ButtonGroup::init);
}

void ButtonGroup::setLinePosition(const LinePosition &linePosition)
{
    if (!assignEnumerator(this->linePosition, linePosition)) {
        return;
    }

    delete boxLayout;
    makeLayout();
    for (QAbstractButton *btn : qAsConst(btns)) {
        boxLayout->addWidget(btn);
    }
    QTimer::singleShot(0, this, &ButtonGroup::init);
}

void ButtonGroup::setLineColor(const QColor &lineColor)
{
    setColor(this->lineColor, lineColor);
}

void ButtonGroup::setBtnNormalColor(const QColor &btnNormalColor)
{
    setColor(this->btnNormalColor, btnNormalColor);
}

void ButtonGroup::setBtnHoverColor(const QColor &btnHoverColor)
{
    setColor(this->btnHoverColor, btnHoverColor);
}

void ButtonGroup::setBtnDarkColor(const QColor &btnDarkColor)
{
    setColor(this->btnDarkColor, btnDarkColor);
}

void ButtonGroup::setTextNormalColor(const QColor &textNormalColor)
{
    setColor(this->textNormalColor, textNormalColor);
}

void ButtonGroup::setTextHoverColor(const QColor &textHoverColor)
{
    setColor(this->textHoverColor, textHoverColor);
}

void ButtonGroup::setTextDarkColor(const QColor &textDarkColor)
{
    setColor(this->textDarkColor, textDarkColor);
}

void ButtonGroup::setBaseColor(const QColor &baseColor, bool normal)
{
    if (assignChanged(this->baseColor, baseColor)) {
        if (normal) {
            btnNormalColor = baseColor;
        }
        lineColor = baseColor;
        btnHoverColor = baseColor;
        btnHoverColor.setAlpha(100);
        btnDarkColor = baseColor;
        btnDarkColor.setAlpha(180);

        setBtnStyle();
        update();
    }
}
