/*
 * Shows the pictures of a folder one at a time, with two buttons, optional arrow keys and a badge
 * that tells the position. load() collects the file names, and moveTo() reads the chosen picture,
 * so only the current one is held decoded. The badge knows nothing of the viewer: it follows the
 * totalNumChanged and currentIndexChanged signals, and since a new total sets its index to 0, the
 * order of those signals matters. Buttons and badge are child widgets placed by calcGeo(), while
 * the viewer itself paints just the background and the picture.
 */
#include "imageview.h"

#include "cache/facecache.h"
#include "cache/keptstockwidgets.h"
#include "drawing/verticalgradient.h"
#include "files/picturefile.h"
#include "imagenum_p.h"
#include "interaction/actionsmenu.h"
#include "motion/shownmotion.h"
#include "sheets/ownsheet.h"
#include "values/assign.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace {

// A position or size from settings, held to what a widget can take.
int widgetPixels(qint64 value)
{
    return int(qBound<qint64>(-QWIDGETSIZE_MAX, value, QWIDGETSIZE_MAX));
}

// Negative sides become 0 and huge ones are cut, so -5 x 40 gives 0 x 40. Only the buttons get the
// held size; getIcoSize() still returns the size as it was set.
QSize buttonIconSize(const QSize &size)
{
    return size.expandedTo(QSize(0, 0)).boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

} // namespace

ImageNum::ImageNum(QWidget *parent)
    : QWidget(parent)
    , totalNum(0)
    , currentIndex(-1)
    , face(new FaceCache)
{
    textFont.setBold(true);
    // calcGeo() centres the badge with half of these numbers written out, so both places must
    // change together.
    setFixedSize(180, 30);
}

ImageNum::~ImageNum() = default;

void ImageNum::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The lambda draws the face with the painter it is handed, not with the one opened on the
    // widget above.
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawBg(p);
        drawText(p);
    });
}

void ImageNum::changeFace()
{
    // Whatever alters the badge's text has to come through here: a repaint alone could draw the
    // kept face with the old numbers.
    face->invalidate();
    update();
}

void ImageNum::drawBg(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(46, 132, 243));
    painter->drawRoundedRect(rect(), 2, 2);
    painter->restore();
}

void ImageNum::drawText(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::white);
    painter->setFont(FaceCache::widgetFont(this, textFont));
    // The index counts from 0 and the text from 1, so index 2 of 5 reads as 3 of 5 and index -1 as
    // 0. The sum is done in 64 bits because the largest int plus one would overflow.
    const QString text = QStringLiteral("第 %1 张 / 共 %2 张").arg(qint64(currentIndex) + 1).arg(totalNum);
    painter->drawText(rect(), Qt::AlignCenter, text);
    painter->restore();
}

int ImageNum::getTotalNum() const { return totalNum; }
int ImageNum::getCurrentIndex() const { return currentIndex; }

void ImageNum::setTotalNum(int totalNum)
{
    this->totalNum = qMax(0, totalNum);
    // This happens for a total of 0 too, which would read as picture 1 of 0 until an index of -1
    // follows.
    currentIndex = 0;
    changeFace();
}

void ImageNum::setCurrentIndex(int currentIndex)
{
    this->currentIndex = qMax(-1, currentIndex);
    changeFace();
}

ImageView::ImageView(QWidget *parent)
    : QWidget(parent)
    , bgColorStart(100, 100, 100)
    , bgColorEnd(60, 60, 60)
    , bottomSpace(10)
    , buttonSpace(10)
    , icoSize(65, 65)
    , fill(false)
    , fade(false)
    , keyMove(false)
    , currentIndex(-1)
    , totalNum(0)
    , opacity(1.0)
{
    // The badge is connected before anything can be loaded, so it misses no change of the total or
    // the index.
    num = new ImageNum(this);
    connect(this, &ImageView::totalNumChanged, num, &ImageNum::setTotalNum);
    connect(this, &ImageView::currentIndexChanged, num, &ImageNum::setCurrentIndex);

    // The buttons stand still over the picture: they keep their pictures.
    btnPre = new KeptToolButton(this);
    btnNext = new KeptToolButton(this);
    btnPre->setObjectName(QStringLiteral("btnPre"));
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnPre->setIconSize(icoSize);
    btnNext->setIconSize(icoSize);
    btnPre->setIcon(QIcon(QStringLiteral(":/image/btn_pre_normal.png")));
    btnNext->setIcon(QIcon(QStringLiteral(":/image/btn_next_normal.png")));
    // On the buttons themselves: a sheet set on the view reaches them under it.
    for (QToolButton *button : {btnPre, btnNext}) {
        OwnSheet::set(this, button, QStringLiteral(".QToolButton{background-color:rgba(0,0,0,0);border-style:none;}"));
    }
    connect(btnPre, &QToolButton::clicked, this, &ImageView::movePrevious);
    connect(btnNext, &QToolButton::clicked, this, &ImageView::moveNext);

    opacity = 1.0;
    timer = new ShownTimer(this);
    // With steps of 0.05 in doFading(), a fade takes about 20 ticks, roughly one second.
    timer->setInterval(50);
    connect(timer, &QTimer::timeout, this, &ImageView::doFading);

    auto *actionLoad = new QAction(QStringLiteral("载入"), this);
    auto *actionClear = new QAction(QStringLiteral("清空"), this);
    // load() has two overloads; qOverload<>() picks the one without arguments, which asks for a
    // folder.
    connect(actionLoad, &QAction::triggered, this, qOverload<>(&ImageView::load));
    connect(actionClear, &QAction::triggered, this, &ImageView::clear);
    addAction(actionLoad);
    addAction(actionClear);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // Comes last, as it needs both buttons and the badge to exist.
    calcGeo();
}

ImageView::~ImageView()
{
    if (timer->isRunning()) {
        timer->stop();
    }
}

// The context menu runs from a menu this control does not hold on the stack, so that the
// control may be deleted while it is open.
bool ImageView::event(QEvent *event)
{
    if (runActionsMenu(this, event)) {
        return true;
    }
    // A button asks for another size (a sheet set on the view gave it one): it gets it.
    if (event->type() == QEvent::LayoutRequest) {
        calcGeo();
    }
    return QWidget::event(event);
}

void ImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawBg(&painter);
    if (totalNum > 0) {
        drawImage(&painter);
    }
}

void ImageView::drawBg(QPainter *painter)
{
    fillVerticalGradient(painter, rect(), bgColorStart, bgColorEnd);
}

void ImageView::drawImage(QPainter *painter)
{
    painter->save();
    painter->setOpacity(opacity);
    // Filling stretches the picture to the widget without keeping its proportions. Otherwise it is
    // drawn at its own size about the centre, and a larger picture is cut at the widget's edges.
    if (fill) {
        painter->drawImage(rect(), currentImage);
    } else {
        const QPoint centre = rect().center();
        painter->drawImage(centre.x() - currentImage.width() / 2, centre.y() - currentImage.height() / 2, currentImage);
    }
    painter->restore();
}

// keyMove is not tested here: setKeyMove() switches the keys through the focus policy, as a widget
// without focus gets no key presses. Other keys go to the base class, so that a parent can still
// handle them.
void ImageView::keyPressEvent(QKeyEvent *event)
{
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
        QWidget::keyPressEvent(event);
        break;
    }
}

void ImageView::resizeEvent(QResizeEvent *)
{
    calcGeo();
}

void ImageView::showEvent(QShowEvent *)
{
    calcGeo();
}

void ImageView::calcGeo()
{
    // The buttons take the size their icons ask for, so they sit right before the first show.
    btnPre->resize(btnPre->sizeHint());
    btnNext->resize(btnNext->sizeHint());

    const QSize button = btnPre->size();
    // Sums are done in 64 bits since the two spaces can be any int; widgetPixels() brings the
    // results back into range. In a 500 x 350 view with 70 x 70 buttons and both spaces at 10, the
    // buttons sit at x = 10 and 420, y = 140, and the badge at (160, 290).
    const qint64 w = width();
    const qint64 h = height();
    const qint64 buttonTop = (h - button.height()) / 2;
    btnPre->move(widgetPixels(buttonSpace), widgetPixels(buttonTop));
    btnNext->move(widgetPixels(w - buttonSpace - button.width()), widgetPixels(buttonTop));
    // 90 and 15 are half the badge's size: centred, its middle half a button height above
    // bottomSpace from the bottom edge.
    num->move(widgetPixels(w / 2 - 90), widgetPixels(h - bottomSpace - button.height() / 2 - 15));
}

void ImageView::doFading()
{
    opacity += 0.05;
    // The timer stops only once the sum passes 1.0, and opacity is then held at exactly 1.0, so
    // the last frame is fully opaque.
    if (opacity > 1.0) {
        opacity = 1.0;
        timer->stop();
    }
    update();
}

QColor ImageView::getBgColorStart() const { return bgColorStart; }
QColor ImageView::getBgColorEnd() const { return bgColorEnd; }
int ImageView::getBottomSpace() const { return bottomSpace; }
int ImageView::getButtonSpace() const { return buttonSpace; }
QSize ImageView::getIcoSize() const { return icoSize; }
bool ImageView::getFill() const { return fill; }
bool ImageView::getFade() const { return fade; }
bool ImageView::getKeyMove() const { return keyMove; }

QSize ImageView::sizeHint() const
{
    return QSize(500, 350);
}

QSize ImageView::minimumSizeHint() const
{
    return QSize(10, 10);
}

// The dialog lives on the heap as a child of the viewer: a viewer deleted while the dialog is
// open takes it along, and the guard tells that nothing is left to load into.
void ImageView::load()
{
    QPointer<QFileDialog> dialog = new QFileDialog(this, QStringLiteral("选择图片文件"));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    const bool chosen = dialog->exec() == QDialog::Accepted;
    if (!dialog) {
        return;
    }
    // The choice is copied out before the dialog is deleted. A cancelled dialog gives an empty
    // name, which leaves the current pictures alone.
    const QString folder = chosen ? dialog->selectedFiles().value(0) : QString();
    delete dialog.data();
    if (!folder.isEmpty()) {
        load(folder);
    }
}

void ImageView::load(const QString &strFolder)
{
    // An empty path would name the working folder; it names no folder here.
    if (strFolder.isEmpty()) {
        return;
    }
    QDir dir(strFolder);
    // Names run in descending order, so c.png comes before a.png and the picture shown first is
    // the one whose name sorts last.
    dir.setSorting(QDir::Name | QDir::Reversed);
    // A folder that does not exist returns before any state is touched: the pictures already
    // loaded stay.
    if (!dir.exists()) {
        return;
    }
    const QStringList filters = {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.gif"),
                                 QStringLiteral("*.jpeg"), QStringLiteral("*.bmp")};
    const QStringList entries = dir.entryList(filters);

    totalNum = entries.size();
    currentIndex = -1;
    imageNames.clear();
    currentImage = QImage();

    if (totalNum > 0) {
        for (const QString &entry : entries) {
            // Both parts go into one arg() call, which fills the places in a single pass; with
            // chained calls, a folder name containing %1 or %2 would itself be filled in.
            imageNames.append(QStringLiteral("%1/%2").arg(strFolder, entry));
        }
        // moveTo() checks against totalNum and reads from imageNames, so both must be filled by
        // now. The badge's index is set to 0 again by the total sent next, which matches the
        // picture shown.
        moveTo(0);
        emit totalNumChanged(totalNum);
    } else {
        update();
        // The total goes first: it sets the badge's index to 0, and the -1 after it corrects that.
        // In the other order the badge would end on picture 1 of 0.
        emit totalNumChanged(0);
        emit currentIndexChanged(-1);
    }
}

void ImageView::clear()
{
    totalNum = 0;
    currentIndex = -1;
    imageNames.clear();
    currentImage = QImage();
    update();
    emit totalNumChanged(0);
    emit currentIndexChanged(-1);
}

void ImageView::setBgColorStart(const QColor &bgColorStart)
{
    if (assignChanged(this->bgColorStart, bgColorStart)) {
        update();
    }
}

void ImageView::setBgColorEnd(const QColor &bgColorEnd)
{
    if (assignChanged(this->bgColorEnd, bgColorEnd)) {
        update();
    }
}

void ImageView::setBottomSpace(int bottomSpace)
{
    if (assignChanged(this->bottomSpace, bottomSpace)) {
        update();
    }
}

void ImageView::setButtonSpace(int buttonSpace)
{
    if (assignChanged(this->buttonSpace, buttonSpace)) {
        update();
    }
}

void ImageView::setIcoSize(const QSize &icoSize)
{
    if (assignChanged(this->icoSize, icoSize)) {
        btnPre->setIconSize(buttonIconSize(icoSize));
        btnNext->setIconSize(buttonIconSize(icoSize));
        // Other icons change the size the buttons ask for, so they are resized and placed again
        // along with the badge.
        calcGeo();
        update();
    }
}

void ImageView::setFill(bool fill)
{
    if (assignChanged(this->fill, fill)) {
        update();
    }
}

void ImageView::setFade(bool fade)
{
    // A fade already running goes on to its end when this is turned off, as the timer is not
    // stopped here.
    if (assignChanged(this->fade, fade)) {
        update();
    }
}

void ImageView::setKeyMove(bool keyMove)
{
    if (assignChanged(this->keyMove, keyMove)) {
        // StrongFocus lets the view take focus by click or Tab, which the arrow keys need.
        setFocusPolicy(keyMove ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void ImageView::moveFirst()
{
    if (currentIndex != 0) {
        moveTo(0);
    }
}

void ImageView::moveLast()
{
    // In an empty viewer both sides are -1, so nothing happens; moveFirst() does reach moveTo()
    // then, which refuses the index.
    if (currentIndex != totalNum - 1) {
        moveTo(totalNum - 1);
    }
}

void ImageView::movePrevious()
{
    if (currentIndex > 0) {
        moveTo(currentIndex - 1);
    }
}

void ImageView::moveNext()
{
    if (currentIndex < totalNum - 1) {
        moveTo(currentIndex + 1);
    }
}

// Reads the picture anew on each move and does not skip the index already shown. The index moves
// on even if the file gives no picture, so an unreadable file does not block the way to the next
// one.
void ImageView::moveTo(int index)
{
    if (totalNum <= 0 || index < 0 || index >= totalNum) {
        return;
    }
    currentIndex = index;
    currentImage = PictureFile::readImage(imageNames.at(index));
    emit currentIndexChanged(index);

    if (fade) {
        // No repaint is asked for here: the first tick, 50 ms later, raises the opacity to 0.05
        // and repaints.
        opacity = 0.0;
        timer->start();
    } else {
        update();
    }
}
