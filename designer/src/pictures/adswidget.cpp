#include "adswidget.h"

#include "adsbackground_p.h"
#include "cache/facecache.h"
#include "cache/keptbutton.h"
#include "values/assign.h"
#include "values/enumvalue.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPicture>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A stock label (to style sheets, casts and the click filter it is one: it declares no class
// of its own) that keeps what it painted, its sheet's background included, until something
// it shows changes.  The indicators stand still for seconds between two pictures while the
// window repaints them with the banner: each such paint is then a blit.  The label paints
// the sheet's background itself, into the kept picture under its frame and text, where the
// window would have painted it just before.  What is painted comes from the label's style
// option and text settings, compared in full at every paint, and from the sheets, whose
// changes reach the label as a style or palette change, which drops the picture.  Plain
// text only: rich text, pictures, films, selectable text and mnemonics paint as a stock
// label does, nothing kept.
class AdsKeptLabel : public QLabel
{
public:
    AdsKeptLabel() = default;

protected:
    bool event(QEvent *event) override
    {
        const bool done = QLabel::event(event);
        if (event->type() == QEvent::Polish) {
            takeStyledBackground();
        }
        return done;
    }

    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::StyleChange) {
            takeStyledBackground();
        }
    }

    void paintEvent(QPaintEvent *event) override
    {
        if (testAttribute(Qt::WA_StyledBackground)) {
            // Polished again on a way that told the label nothing: the window has painted
            // the background on this frame already; from the next one the label paints it.
            takeStyledBackground();
            face.invalidate();
            QLabel::paintEvent(event);
            return;
        }
        if (!keepable()) {
            face.invalidate();
            if (styledBackground) {
                QPainter background(this);
                drawStyledBackground(&background);
            }
            QLabel::paintEvent(event);
            return;
        }
        const Look look = currentLook();
        QPainter painter(this);
        face.draw(&painter, this, look, [this, &look](QPainter *p) {
            KeptButtonLook::begin(p, this);
            drawStyledBackground(p);
            drawFrame(p);
            const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
            const int flags = int(QStyle::visualAlignment(direction, alignment()))
                | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
            style()->drawItemText(p, textRect(direction), flags, look.option.palette, isEnabled(), text(),
                                  foregroundRole());
        });
    }

private:
    struct Look
    {
        QStyleOption option;
        QString text;
        QVector<int> settings; // alignment, frame, margins, indent, roles
        QFont font;

        bool operator==(const Look &other) const
        {
            return KeptButtonLook::sameBase(option, other.option) && text == other.text
                && settings == other.settings && font == other.font && font.resolve() == other.font.resolve();
        }
    };

    Look currentLook() const
    {
        Look now;
        now.option.initFrom(this);
        now.text = text();
        const QMargins margins = contentsMargins();
        now.settings = {int(alignment()), frameStyle(), lineWidth(), midLineWidth(), margin(), indent(),
                        margins.left(), margins.top(), margins.right(), margins.bottom(),
                        int(foregroundRole()), int(backgroundRole()), styledBackground ? 1 : 0};
        now.font = font();
        return now;
    }

    // Plain text as a stock label lays it out and paints it without a text document.
    bool keepable() const
    {
        return !movie() && picture(Qt::ReturnByValue).isNull() && pixmap(Qt::ReturnByValue).isNull() && !buddy() && !wordWrap()
            && !autoFillBackground() && textFormat() != Qt::RichText
            && !(textFormat() == Qt::AutoText && Qt::mightBeRichText(text()))
            && !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable));
    }

    // Where a stock label puts its plain text: the contents less the margin and the indent,
    // a framed label without an indent taking half an "x" from the sides it is aligned to.
    QRect textRect(Qt::LayoutDirection direction) const
    {
        QRect rect = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const int align = int(QStyle::visualAlignment(direction, alignment()));
        int indentBy = indent();
        if (indentBy < 0 && frameWidth()) {
            indentBy = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
        }
        if (indentBy > 0) {
            if (align & Qt::AlignLeft) {
                rect.setLeft(rect.left() + indentBy);
            }
            if (align & Qt::AlignRight) {
                rect.setRight(rect.right() - indentBy);
            }
            if (align & Qt::AlignTop) {
                rect.setTop(rect.top() + indentBy);
            }
            if (align & Qt::AlignBottom) {
                rect.setBottom(rect.bottom() - indentBy);
            }
        }
        return rect;
    }

    void drawStyledBackground(QPainter *painter) const
    {
        if (styledBackground) {
            QStyleOption option;
            option.initFrom(this);
            style()->drawPrimitive(QStyle::PE_Widget, &option, painter, this);
        }
    }

    // The style asks for a styled background after each polish: the label takes it over.
    void takeStyledBackground()
    {
        styledBackground = testAttribute(Qt::WA_StyledBackground);
        setAttribute(Qt::WA_StyledBackground, false);
        face.invalidate();
    }

    KeyedFace<Look> face;
    bool styledBackground = false;
};

} // namespace

AdsWidget::AdsWidget(QWidget *parent)
    : QWidget(parent)
    , interval(3000)
    , bannerFixedSize(20, 20)
    , bannerStyle(BannerStyle_Num)
    , currentIndex(0)
    , timer(nullptr)
    , widgetBg(nullptr)
    , widgetBanner(nullptr)
{
    initWidget();
    initForm();
}

AdsWidget::~AdsWidget()
{
    if (timer->isActive()) {
        timer->stop();
    }
}

void AdsWidget::initWidget()
{
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    widgetBg = new AdsBackground(this);
    widgetBg->setObjectName(QStringLiteral("widgetBg"));
    verticalLayout->addWidget(widgetBg);

    // The indicator row sits in the bottom-left cell; the spacers push it there.
    auto *gridLayout = new QGridLayout(widgetBg);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);

    widgetBanner = new QWidget(widgetBg);
    widgetBanner->setObjectName(QStringLiteral("widgetBanner"));
    auto *bannerLayout = new QHBoxLayout(widgetBanner);
    bannerLayout->setSpacing(3);
    gridLayout->addWidget(widgetBanner, 1, 0);
    gridLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
}

void AdsWidget::initForm()
{
    currentIndex = 0;
    timer = new QTimer(this);
    timer->setInterval(qMax(1, interval));
    connect(timer, &QTimer::timeout, this, qOverload<>(&AdsWidget::changedAds));
    timer->start();

    setImageNames(QStringLiteral(":/image/ad1.png|:/image/ad2.png|:/image/ad3.png"));
}

void AdsWidget::fixLabelSize(QLabel *lab) const
{
    // A row of indicators sits in the banner's window: each side is held to 0..256 pixels,
    // so the largest setting asks that window for a few thousand pixels, not millions.
    constexpr int limit = 256;
    lab->setFixedSize(bannerFixedSize.expandedTo(QSize(0, 0)).boundedTo(QSize(limit, limit)));
}

bool AdsWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->inherits("QLabel")) {
        auto *lab = static_cast<QLabel *>(watched);
        if (labs.contains(lab)) {
            timer->stop();
            changedAds(lab);
            timer->start(qMax(1, interval));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AdsWidget::changedAds()
{
    if (labs.isEmpty()) {
        return;
    }
    currentIndex = currentIndex + 1 >= labs.size() ? 0 : currentIndex + 1;
    changedAds(labs.at(currentIndex));
}

void AdsWidget::styleIndicators(const QLabel *current)
{
    QString qssNormal;
    QString qssCurrent;
    if (bannerStyle == BannerStyle_Min) {
        qssNormal = QStringLiteral("QLabel{background:#4380A8;}");
        qssCurrent = QStringLiteral("QLabel{background:#084279;}");
    } else if (bannerStyle == BannerStyle_Num) {
        qssNormal = QStringLiteral("QLabel{color:#FFFFFF;background:rgba(0,0,0,40);}");
        qssCurrent = QStringLiteral("QLabel{color:#FFFFFF;background:#0C7FC8;}");
    }

    for (QLabel *label : qAsConst(labs)) {
        label->setStyleSheet(label == current ? qssCurrent : qssNormal);
    }
}

void AdsWidget::changedAds(QLabel *lab)
{
    styleIndicators(lab);

    const int index = labs.indexOf(lab);
    if (index < 0) {
        return;
    }
    currentIndex = index;
    widgetBg->showPicture(names.at(currentIndex));
}

int AdsWidget::getInterval() const { return interval; }
QSize AdsWidget::getBannerFixedSize() const { return bannerFixedSize; }
QString AdsWidget::getImageNames() const { return imageNames; }
AdsWidget::BannerStyle AdsWidget::getBannerStyle() const { return bannerStyle; }

QSize AdsWidget::sizeHint() const
{
    return QSize(564, 182);
}

QSize AdsWidget::minimumSizeHint() const
{
    return QSize(20, 15);
}

void AdsWidget::setInterval(int interval)
{
    // At 0 the rotation waits a millisecond rather than keep a core busy.
    if (interval >= 0 && assignChanged(this->interval, interval)) {
        timer->setInterval(qMax(1, interval));
    }
}

void AdsWidget::setBannerFixedSize(const QSize &bannerFixedSize)
{
    if (assignChanged(this->bannerFixedSize, bannerFixedSize)) {
        for (QLabel *lab : qAsConst(labs)) {
            fixLabelSize(lab);
        }
    }
}

void AdsWidget::setBannerStyle(const BannerStyle &bannerStyle)
{
    if (!assignEnumerator(this->bannerStyle, bannerStyle)) {
        return;
    }
    for (int i = 0; i < labs.size(); ++i) {
        labs.at(i)->setText(bannerStyle == BannerStyle_Num ? QString::number(i + 1) : QString());
    }
    // The colours too, on the picture already shown: the rotation goes on as it was.
    styleIndicators(labs.value(currentIndex));
}

void AdsWidget::setImageNames(const QString &imageNames)
{
    if (!assignChanged(this->imageNames, imageNames)) {
        return;
    }

    qDeleteAll(labs);
    labs.clear();
    names = imageNames.split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive);

    for (int i = 0; i < names.size(); ++i) {
        auto *lab = new AdsKeptLabel;
        widgetBanner->layout()->addWidget(lab);
        fixLabelSize(lab);
        lab->setAlignment(Qt::AlignCenter);
        lab->installEventFilter(this);
        if (bannerStyle == BannerStyle_Num) {
            lab->setText(QString::number(i + 1));
        }
        labs.append(lab);
    }

    changedAds();
}
