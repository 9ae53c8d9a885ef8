/*
 * Rotates pictures behind a row of clickable indicator labels. setImageNames creates one label for
 * each name, so labs and names share their indexes. A timer tick advances currentIndex, and a
 * click on a label picks one directly; both end in changedAds(QLabel *), which recolours the row
 * and has the background show the name at that index.
 */
#include "adswidget.h"

#include "adsbackground_p.h"
#include "cache/keptstockwidgets.h"
#include "values/assign.h"
#include "values/enumvalue.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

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
    // The order matters: initForm loads the default names, which needs the background and the
    // indicator row that initWidget creates.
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
    // Negative sides are raised to 0 before the cap: a size of -5 by 400 becomes 0 by 256.
    lab->setFixedSize(bannerFixedSize.expandedTo(QSize(0, 0)).boundedTo(QSize(limit, limit)));
}

bool AdsWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The class test makes the cast valid, and the lookup in labs then leaves labels outside this
    // row alone.
    if (event->type() == QEvent::MouseButtonPress && watched->inherits("QLabel")) {
        auto *lab = static_cast<QLabel *>(watched);
        if (labs.contains(lab)) {
            // Restarting the timer gives the clicked picture a full interval, however close the
            // next tick was.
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
    // Three labels run 0, 1, 2 and then 0 again. The test is >= because setImageNames may have
    // left an index beyond the end of a shorter list.
    currentIndex = currentIndex + 1 >= labs.size() ? 0 : currentIndex + 1;
    changedAds(labs.at(currentIndex));
}

// A style other than the two tested leaves both sheets empty, which clears the indicators'
// colours. A null current matches no label, so all get the normal look.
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
        // The field keeps a 0 as given while the timer gets 1. Setting the interval of a running
        // timer also starts its wait afresh.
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

// labs.value returns null for an index outside the list, so this also works with no indicators.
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

    // Deleting a label also takes it out of the row's layout. The list is cleared at once because
    // its pointers now dangle.
    qDeleteAll(labs);
    labs.clear();
    // Empty parts are kept, so a||b gives three indicators, the middle one with an empty name.
    names = imageNames.split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    widgetBg->keepOnly(names);

    for (int i = 0; i < names.size(); ++i) {
        auto *lab = new KeptLabel;
        widgetBanner->layout()->addWidget(lab);
        fixLabelSize(lab);
        lab->setAlignment(Qt::AlignCenter);
        lab->installEventFilter(this);
        if (bannerStyle == BannerStyle_Num) {
            lab->setText(QString::number(i + 1));
        }
        labs.append(lab);
    }

    // Shows a picture of the new list at once instead of at the next tick.
    changedAds();
}
