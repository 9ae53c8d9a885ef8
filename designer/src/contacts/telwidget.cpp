/*
 * Builds a scrolling contact list out of a panel, a letter index and a letter bubble, and keeps
 * the texts, pictures and colours behind them. The text setters and addInfo end in the list form
 * of setInfo, which stores the contacts, sorts them, replaces rows and headers, hands them to the
 * panel and colours them again. The "letter" property put on each row links the parts: scrolling
 * uses it to highlight the index, and the index uses it to find the row to scroll to. A click
 * passes from TelButton through btnPressed and btnRelease, which compare list positions, to
 * telClicked.
 */
#include "telwidget.h"

#include "cache/pixelplace.h"
#include "cache/scaledpicture.h"
#include "telpanel_p.h"
#include "telparts_p.h"
#include "zhtopy.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>
#include <QVariant>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One contact while the list is rebuilt.  Contacts sort by key alone.
struct TelInfo
{
    QString key; // the initials of the name, or "#"
    QString name;
    QString type;
    QString tel;
    QPixmap pixmap;

    // Names with equal keys compare as equal, so the order among them is left to the sort; setInfo
    // uses a stable one to keep the order in which they were given.
    bool operator<(const TelInfo &other) const { return key < other.key; }
};

// Joins and splits the three stored texts, so an entry must not contain it: "a|b" would be read
// back as two entries and the counts would no longer agree.
const QChar Separator = QLatin1Char('|');
// Display order of the groups, with "#" last; setInfo walks it to make the headers, so it must
// match the order in which the rows are sorted.
const QString GroupLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ#");

// Hands one appearance setting to every header or every row.
template <typename Part>
void passOn(const QList<Part *> &parts, void (Part::*setter)(const QColor &), const QColor &color)
{
    for (Part *part : parts) {
        (part->*setter)(color);
    }
}

// Accepts exactly one capital letter: "K" passes, while "7", "k", "AB" and the empty string do
// not. The size test comes first because at(0) needs a character to read.
bool isGroupLetter(const QString &letter)
{
    return letter.size() == 1 && letter.at(0) >= QLatin1Char('A') && letter.at(0) <= QLatin1Char('Z');
}

} // namespace

TelWidget::TelWidget(QWidget *parent)
    : QWidget(parent)
    , pressedPosition(0)
    , background(new ScaledPicture)
{
    // The child widgets must exist before initForm, which reads their default colours and fills
    // the list through setInfo.
    initControl();
    initForm();
}

// Defined here, where ScaledPicture is a complete type, because the unique_ptr member has to
// delete it and the header only declares it.
TelWidget::~TelWidget()
{
    if (timerHide->isActive()) {
        timerHide->stop();
    }
}

void TelWidget::initControl()
{
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    telPanel = new TelPanel;
    telPanel->setObjectName(QStringLiteral("telPanel"));
    verticalLayout->addWidget(telPanel);
    telPanel->setMargin(0, 0, 0, 0);
    telPanel->setAutoWidth(true);
    telPanel->setColumnCount(2);

    // The bubble and the index are children of the panel but in no layout, so they float over the
    // list and are placed by hand in panel coordinates. The index is created second and therefore
    // stacks above the bubble.
    telHigh = new TelHigh(telPanel);
    telHigh->hide();

    telLetter = new TelLetter(telPanel);
    connect(telLetter, &TelLetter::letterClicked, this, &TelWidget::letterClicked);

    connect(telPanel, &TelPanel::positionChanged, this, &TelWidget::positionChanged);

    // Once, a second after the last letter: a repeating timer would wake the idle list.
    timerHide = new QTimer(this);
    timerHide->setSingleShot(true);
    timerHide->setInterval(1000);
    connect(timerHide, &QTimer::timeout, telHigh, &QWidget::hide);
}

void TelWidget::initForm()
{
    bgImage = QPixmap();
    bgColor = Qt::transparent;

    // The members start from the defaults of the parts, so the getters agree with what is drawn
    // before a setter is called.
    telHighFontSize = telHigh->getFontSize();
    telHighBgImage = telHigh->getBgImage();
    telHighBgColor = telHigh->getBgColor();
    telHighTextColor = telHigh->getTextColor();

    // No header is kept at this point, so a temporary one supplies the default colours.
    TelBanner banner;
    telBannerBgColor = banner.getBgColor();
    telBannerTextColor = banner.getTextColor();
    telBannerLineColor = banner.getLineColor();

    telLetterNormalColor = telLetter->getNormalColor();
    telLetterHighColor = telLetter->getHighColor();

    telButtonBgColor = QColor(0, 0, 0, 30);
    telButtonNameColor = QColor(0, 0, 0);
    telButtonTypeColor = QColor(100, 100, 100);

    telPanelNormalColor = telPanel->getNormalColor();
    telPanelHighColor = telPanel->getHighColor();

    // Demonstration contacts: A 01 to A 10, B 01 to B 13 and so on up to Z 50.  A fixed
    // seed gives the same types and numbers every time.
    static const int bounds[26] = {10,  23,  45,  80,  100, 130, 160, 180, 200, 230, 250, 260, 270,
                                   280, 290, 300, 310, 330, 350, 380, 400, 430, 450, 470, 500, 550};
    const QStringList demoTypes = {QStringLiteral("住宅"), QStringLiteral("家里"), QStringLiteral("公司")};
    // Types and numbers are drawn in turn from this one generator, so an extra draw in the loop
    // would change all the values after it.
    QRandomGenerator random(17);
    QStringList nameList, typeList, telList;
    QList<QPixmap> pixmapList;
    int letter = 0;
    int perLetter = 0;
    for (int i = 0; i < bounds[25]; ++i) {
        // Each bound is the running total at the end of a letter. At i = 10 the total for A is
        // reached, so the letter becomes B and the count restarts, giving "B 01". The totals
        // strictly increase, so one step at a time is enough, and i stays below the last total,
        // which keeps letter at 25 or less.
        if (i >= bounds[letter]) {
            ++letter;
            perLetter = 0;
        }
        nameList << QStringLiteral("%1 %2").arg(QChar('A' + letter)).arg(++perLetter, 2, 10, QLatin1Char('0'));
        typeList << demoTypes.at(random.bounded(demoTypes.size()));
        telList << QStringLiteral("1380013%1").arg(random.bounded(10000), 3, 10, QLatin1Char('0'));
        pixmapList << QPixmap();
    }
    // Comes last because setInfo applies the colour members to the new rows and headers, so they
    // must already hold their values.
    setInfo(nameList, typeList, telList, pixmapList);
}

void TelWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (bgImage.isNull()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(bgColor);
        painter.drawRect(rect());
    } else {
        // The expanding mode covers the whole widget and keeps the proportions; what is too large
        // runs off the right or bottom edge. A square picture on a 300 x 500 widget becomes 500 x
        // 500 and loses 200 pixels on the right.
        painter.drawPixmap(0, 0, background->scaled(size(), Qt::KeepAspectRatioByExpanding,
                                                    PixelPlace::ratioOf(&painter, this), this));
    }
}

void TelWidget::placeLetter()
{
    // A strip 18 pixels wide with 18 pixels free to its right: in a panel 300 wide it covers x 264
    // to 282. It starts at y 0, so heights reported by the index are panel heights too, which
    // letterClicked relies on.
    telLetter->setGeometry(telPanel->width() - 36, 0, 18, telPanel->height());
}

void TelWidget::showEvent(QShowEvent *)
{
    placeLetter();
}

void TelWidget::resizeEvent(QResizeEvent *)
{
    placeLetter();
}

void TelWidget::btnPressed()
{
    // Remembered for btnRelease, which takes any other position at release as a scroll.
    pressedPosition = telPanel->getPosition();
}

void TelWidget::btnRelease()
{
    // A press that dragged or flicked the list moved it: that was no click on the row.
    auto *button = qobject_cast<TelButton *>(sender());
    if (button && telPanel->getPosition() == pressedPosition) {
        emit telClicked(button->getName(), button->getType(), button->getTel());
    }
}

void TelWidget::positionChanged(int value)
{
    // The row whose top is about 20 pixels below the top of the view names the group in view.
    for (TelButton *button : qAsConst(telButtons)) {
        // Accepts a row top 16 to 24 pixels below the view's top: at value 300, a y from 316 to
        // 324. If no row lies there the previous highlight stays. The 64-bit subtraction cannot
        // overflow.
        if (qAbs(qint64(button->y()) - value - 20) < 5) {
            telLetter->setHighLetter(button->property("letter").toString());
            break;
        }
    }
}

void TelWidget::letterClicked(const QString &letter, int letterY)
{
    for (TelButton *button : qAsConst(telButtons)) {
        // Rows are in display order, so the first match is the top row of the group. A letter
        // without contacts leaves the list where it is, but the bubble still appears.
        if (button->property("letter").toString() == letter) {
            // Leaves 30 pixels above the row in view, where the header of the group belongs.
            telPanel->setPosition(button->y() - 30);
            break;
        }
    }

    if (!telHigh->getBgImage().isNull()) {
        // A picture bubble points at the chosen letter from beside the index.
        telHigh->resize(100, 55);
        telHigh->move(telPanel->width() - telHigh->width() - 12, letterY - 15);
    } else {
        telHigh->resize(55, 55);
        // Centred in the panel: in one of 300 x 500 the bubble's corner is at 122, 222.
        telHigh->move((telPanel->width() - telHigh->width()) / 2, (telPanel->height() - telHigh->height()) / 2);
    }

    telHigh->setText(letter);
    telHigh->show();
    timerHide->stop();
    timerHide->start();
}

QString TelWidget::getNames() const { return names; }
QString TelWidget::getTypes() const { return types; }
QString TelWidget::getTels() const { return tels; }

QPixmap TelWidget::getBgImage() const { return bgImage; }
QColor TelWidget::getBgColor() const { return bgColor; }

int TelWidget::getTelHighFontSize() const { return telHighFontSize; }
QPixmap TelWidget::getTelHighBgImage() const { return telHighBgImage; }
QColor TelWidget::getTelHighBgColor() const { return telHighBgColor; }
QColor TelWidget::getTelHighTextColor() const { return telHighTextColor; }

QColor TelWidget::getTelBannerBgColor() const { return telBannerBgColor; }
QColor TelWidget::getTelBannerTextColor() const { return telBannerTextColor; }
QColor TelWidget::getTelBannerLineColor() const { return telBannerLineColor; }

QColor TelWidget::getTelLetterNormalColor() const { return telLetterNormalColor; }
QColor TelWidget::getTelLetterHighColor() const { return telLetterHighColor; }

QColor TelWidget::getTelButtonBgColor() const { return telButtonBgColor; }
QColor TelWidget::getTelButtonNameColor() const { return telButtonNameColor; }
QColor TelWidget::getTelButtonTypeColor() const { return telButtonTypeColor; }

QColor TelWidget::getTelPanelNormalColor() const { return telPanelNormalColor; }
QColor TelWidget::getTelPanelHighColor() const { return telPanelHighColor; }

QSize TelWidget::sizeHint() const { return QSize(300, 500); }
QSize TelWidget::minimumSizeHint() const { return QSize(50, 150); }

void TelWidget::setNames(const QString &names)
{
    // An unchanged text is ignored, which spares a full rebuild of the rows.
    if (names != this->names) {
        setTexts(names, types, tels);
    }
}

void TelWidget::setTypes(const QString &types)
{
    if (types != this->types) {
        setTexts(names, types, tels);
    }
}

void TelWidget::setTels(const QString &tels)
{
    if (tels != this->tels) {
        setTexts(names, types, tels);
    }
}

void TelWidget::setTexts(const QString &names, const QString &types, const QString &tels)
{
    // The callers pass two of the members by reference, and setInfo overwrites those members.
    // Splitting into lists first keeps the values intact. An empty text splits into one empty
    // entry, not into none.
    const QStringList nameList = names.split(Separator);
    setInfo(nameList, types.split(Separator), tels.split(Separator),
            pixmaps.size() == nameList.size() ? pixmaps : QVector<QPixmap>(nameList.size()).toList());
}

void TelWidget::setInfo(const QString &names, const QString &types, const QString &tels)
{
    const QStringList nameList = names.split(Separator);
    setInfo(nameList, types.split(Separator), tels.split(Separator), QVector<QPixmap>(nameList.size()).toList());
}

void TelWidget::setInfo(const QStringList &names, const QStringList &types, const QStringList &tels,
                        const QList<QPixmap> &pixmaps)
{
    // Stored before the counts are checked, so the three texts can be set one after another: with
    // 550 contacts shown, two new names and two new types change nothing on screen, and the two
    // new numbers then make the counts agree and rebuild the list.
    this->names = names.join(Separator);
    this->types = types.join(Separator);
    this->tels = tels.join(Separator);
    this->pixmaps = pixmaps;

    const int count = names.size();
    if (count == 0 || types.size() != count || tels.size() != count || pixmaps.size() != count) {
        return;
    }

    // Lettered contacts sort by their initials; the rest follow under "#" as given.
    QVector<TelInfo> lettered;
    // Kept apart from the sort because "#" comes before "A" in character order and would otherwise
    // lead the list.
    QVector<TelInfo> others;
    ZhToPY *pinyin = ZhToPY::Instance();
    for (int i = 0; i < count; ++i) {
        TelInfo info{QString(), names.at(i), types.at(i), tels.at(i), pixmaps.at(i)};
        if (isGroupLetter(pinyin->zhToZM(info.name.left(1)))) {
            info.key = pinyin->zhToJP(info.name);
            lettered << info;
        } else {
            info.key = QStringLiteral("#");
            others << info;
        }
    }
    // Sorting by key also puts rows with the same first letter next to each other, which one
    // header per group depends on.
    std::stable_sort(lettered.begin(), lettered.end());
    lettered << others;

    // The old rows go when control returns to the event loop: the row that reported a
    // click may be the one whose handler is still running when a slot rebuilds the list.
    for (TelButton *button : qAsConst(telButtons)) {
        button->hide();
        button->deleteLater();
    }
    for (TelBanner *banner : qAsConst(telBanners)) {
        banner->hide();
        banner->deleteLater();
    }
    // Cleared before the new rows are added, so that the colour setters and the lookups by letter
    // do not reach widgets waiting to be deleted.
    telButtons.clear();
    telBanners.clear();

    for (const TelInfo &info : qAsConst(lettered)) {
        auto *button = new TelButton;
        connect(button, &TelButton::btnPressed, this, &TelWidget::btnPressed);
        connect(button, &TelButton::btnRelease, this, &TelWidget::btnRelease);
        // Read back by positionChanged, letterClicked and the header loop below.
        button->setProperty("letter", info.key.left(1));
        button->setPixmap(info.pixmap);
        button->setName(info.name);
        button->setType(info.type);
        button->setTel(info.tel);
        telButtons << button;
    }

    QList<int> indexs;
    QList<QWidget *> banners;
    for (const QChar groupLetter : GroupLetters) {
        const QString letter(groupLetter);
        for (int i = 0; i < telButtons.size(); ++i) {
            if (telButtons.at(i)->property("letter").toString() == letter) {
                auto *banner = new TelBanner;
                banner->setText(letter);
                telBanners << banner;
                banners << banner;
                // indexs and banners run in parallel: each entry is the first row of the group
                // whose header has the same place in banners. Rows A, A, C, # give 0, 2, 3 with
                // the headers A, C and #.
                indexs << i;
                break;
            }
        }
    }

    telPanel->setIndexs(indexs);
    telPanel->setBanners(banners);
    QList<QWidget *> items;
    items.reserve(telButtons.size());
    for (TelButton *button : qAsConst(telButtons)) {
        items << button;
    }
    telPanel->setItems(items);

    // New rows and headers start with their own defaults, so the stored colours are applied again.
    // This has to follow the filling of telButtons and telBanners, since the setters loop over
    // those lists.
    setTelHighBgColor(telHighBgColor);
    setTelBannerBgColor(telBannerBgColor);
    setTelBannerTextColor(telBannerTextColor);
    setTelBannerLineColor(telBannerLineColor);
    setTelLetterNormalColor(telLetterNormalColor);
    setTelLetterHighColor(telLetterHighColor);
    setTelButtonBgColor(telButtonBgColor);
    setTelButtonNameColor(telButtonNameColor);
    setTelButtonTypeColor(telButtonTypeColor);
    setTelPanelNormalColor(telPanelNormalColor);
    setTelPanelHighColor(telPanelHighColor);
}

void TelWidget::addInfo(const QString &name, const QString &type, const QString &tel, const QPixmap &pixmap)
{
    // The first contact of an empty list needs no separator before it.
    const bool empty = pixmaps.isEmpty() && names.isEmpty() && types.isEmpty() && tels.isEmpty();
    // With "Bob" stored, adding "Ann" gives "Bob|Ann". The pictures count in the test for empty
    // because one contact with blank texts also leaves all three texts empty, yet needs the
    // separator after it.
    const QString lead = empty ? QString() : QString(Separator);
    names += lead + name;
    types += lead + type;
    tels += lead + tel;
    pixmaps << pixmap;
    setInfo(names.split(Separator), types.split(Separator), tels.split(Separator), pixmaps);
}

void TelWidget::setBgImage(const QPixmap &bgImage)
{
    this->bgImage = bgImage;
    // paintEvent tests bgImage but draws from background, so the two must change together.
    background->setImage(bgImage.toImage());
    update();
}

void TelWidget::setBgColor(const QColor &bgColor)
{
    this->bgColor = bgColor;
    update();
}

void TelWidget::setTelHighFontSize(int telHighFontSize)
{
    this->telHighFontSize = telHighFontSize;
    telHigh->setFontSize(telHighFontSize);
}

void TelWidget::setTelHighBgImage(const QPixmap &telHighBgImage)
{
    this->telHighBgImage = telHighBgImage;
    // letterClicked asks the bubble for this picture each time, so a change of shape and place
    // takes effect at the next chosen letter.
    telHigh->setBgImage(telHighBgImage);
}

void TelWidget::setTelHighBgColor(const QColor &telHighBgColor)
{
    this->telHighBgColor = telHighBgColor;
    telHigh->setBgColor(telHighBgColor);
}

void TelWidget::setTelHighTextColor(const QColor &telHighTextColor)
{
    this->telHighTextColor = telHighTextColor;
    telHigh->setTextColor(telHighTextColor);
}

void TelWidget::setTelBannerBgColor(const QColor &telBannerBgColor)
{
    this->telBannerBgColor = telBannerBgColor;
    // Reaches the headers that exist now; the stored copy serves those that a later setInfo
    // creates. The other header and row colours work the same way.
    passOn(telBanners, &TelBanner::setBgColor, telBannerBgColor);
}

void TelWidget::setTelBannerTextColor(const QColor &telBannerTextColor)
{
    this->telBannerTextColor = telBannerTextColor;
    passOn(telBanners, &TelBanner::setTextColor, telBannerTextColor);
}

void TelWidget::setTelBannerLineColor(const QColor &telBannerLineColor)
{
    this->telBannerLineColor = telBannerLineColor;
    passOn(telBanners, &TelBanner::setLineColor, telBannerLineColor);
}

void TelWidget::setTelLetterNormalColor(const QColor &telLetterNormalColor)
{
    this->telLetterNormalColor = telLetterNormalColor;
    telLetter->setNormalColor(telLetterNormalColor);
}

void TelWidget::setTelLetterHighColor(const QColor &telLetterHighColor)
{
    this->telLetterHighColor = telLetterHighColor;
    telLetter->setHighColor(telLetterHighColor);
}

void TelWidget::setTelButtonBgColor(const QColor &telButtonBgColor)
{
    this->telButtonBgColor = telButtonBgColor;
    passOn(telButtons, &TelButton::setBgColor, telButtonBgColor);
}

void TelWidget::setTelButtonNameColor(const QColor &telButtonNameColor)
{
    this->telButtonNameColor = telButtonNameColor;
    passOn(telButtons, &TelButton::setNameColor, telButtonNameColor);
}

void TelWidget::setTelButtonTypeColor(const QColor &telButtonTypeColor)
{
    this->telButtonTypeColor = telButtonTypeColor;
    passOn(telButtons, &TelButton::setTypeColor, telButtonTypeColor);
}

void TelWidget::setTelPanelNormalColor(const QColor &telPanelNormalColor)
{
    this->telPanelNormalColor = telPanelNormalColor;
    telPanel->setNormalColor(telPanelNormalColor);
}

void TelWidget::setTelPanelHighColor(const QColor &telPanelHighColor)
{
    this->telPanelHighColor = telPanelHighColor;
    telPanel->setHighColor(telPanelHighColor);
}
