#include "xlistwidgetvs.h"

#include "cache/keptstockwidgets.h"
#include "titledlist_p.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

XListWidgetVS::XListWidgetVS(QWidget *parent)
    : QListWidget(parent)
    , rows(new TitledList(this, QStringLiteral("指挥大厅"), 40, true,
                          [this](QListWidgetItem *row) {
                              auto *button = new TitledRowWidget<KeptPushButton>;
                              button->setText(row->data(TitledList::captionRole).toString());
                              connect(button, &QPushButton::clicked, this, &XListWidgetVS::buttonClicked);
                              button->installEventFilter(this);
                              return button;
                          },
                          [this](QWidget *widget, const QModelIndex &row) { placeRow(widget, row); }))
    , pressed(false)
{
    initForm();
    initStyle();
}

XListWidgetVS::~XListWidgetVS() = default;

ZEB_TITLED_LIST_MEMBERS(XListWidgetVS, "移动摄像机%1")

void XListWidgetVS::initStyle()
{
    rows->applySheet(5);

    // The row less a margin, so the picture sits inside the button it leaves; a picture
    // larger than a screen would show nothing more.
    const qint64 maxSide = 2000;
    const int width = int(qBound<qint64>(0, qint64(rows->itemWidth) - 10, maxSide));
    const int height = int(qBound<qint64>(0, qint64(rows->itemHeight) - 8, maxSide));
    QPixmap pixmap(width, height);
    if (!pixmap.isNull()) {
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setPen(Qt::NoPen);
        painter.setBrush(rows->selectBgColor);
        painter.drawRoundedRect(pixmap.rect(), 5, 5);
    }
    dragPixmap = pixmap;
}

void XListWidgetVS::initItem()
{
    pressed = false;
    rows->buildRows();
}

void XListWidgetVS::buttonClicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (button) {
        const QString text = button->text();
        emit itemClicked(ListRows::indexOf(rows->itemTexts, text), text);
    }
}


bool XListWidgetVS::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QPushButton *>(watched);
    if (button && isAncestorOf(button)) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressed = true;
            pressPos = static_cast<QMouseEvent *>(event)->pos();
            break;
        case QEvent::MouseMove:
            if (pressed
                && (static_cast<QMouseEvent *>(event)->pos() - pressPos).manhattanLength() >= QApplication::startDragDistance()
                && !dragCaption(button)) {
                // The drag's receiver rebuilt the rows: the button is gone and must not
                // get the event.
                event->accept();
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            pressed = false;
            break;
        default:
            break;
        }
    }
    return QListWidget::eventFilter(watched, event);
}

bool XListWidgetVS::dragCaption(QPushButton *button)
{
    // Cleared first: no move delivered while the drag runs may start another one.
    pressed = false;
    QPointer<QPushButton> alive(button);

    // The drag is the button's one click.
    button->click();
    if (!alive) {
        return false;
    }

    auto *mimeData = new QMimeData;
    mimeData->setText(button->text());
    auto *drag = new QDrag(this);
    drag->setMimeData(mimeData);
    drag->setPixmap(dragPixmap);
    drag->exec(Qt::MoveAction);
    if (!alive) {
        return false;
    }

    // The release that ended the drag went to the drag, so the button still holds its
    // press: end it without a second click.
    alive->setDown(false);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(alive, &release);
    return !alive.isNull();
}
