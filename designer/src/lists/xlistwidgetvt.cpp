#include "xlistwidgetvt.h"

#include "cache/keptstockwidgets.h"
#include "titledlist_p.h"

#include <QBoxLayout>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>

// One seat: the name of what was dropped on it above its caption.  It takes drags that
// carry text only, so nothing else can wipe a name.  Its buttons take their own style
// sheets when the seat first comes into the view.
class XListWidgetBox : public TitledRowWidget<QWidget>
{
    Q_OBJECT

public:
    explicit XListWidgetBox(QWidget *parent = nullptr);

    QString getName() const;
    QString getPosition() const;
    void joined() override;

    QPushButton *const btnName;
    QPushButton *const btnPosition;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

public Q_SLOTS:
    void setName(const QString &name);
    void setPosition(const QString &position);
};

namespace {

const QString emptySeatSheet = QStringLiteral("color:#474849;background:#10161B;");
const QString seatDragSheet = QStringLiteral("color:#E0E0E0;background:#41BDFB;");

} // namespace

XListWidgetBox::XListWidgetBox(QWidget *parent)
    : TitledRowWidget<QWidget>(parent)
    , btnName(new TitledRowPart<KeptPushButton>(this))
    , btnPosition(new TitledRowPart<KeptPushButton>(this))
{
    btnName->setObjectName(QStringLiteral("btnName"));
    btnPosition->setObjectName(QStringLiteral("btnPosition"));

    // Filled before it is set on the seat: a layout made on its widget asks through the event
    // queue to be laid out, and a request posted for a widget with events already waiting
    // is compared with every event posted, which makes building thousands of seats
    // quadratic.  The seat is laid out when it is shown.
    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *button : {btnName, btnPosition}) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    setLayout(layout);
    setAcceptDrops(true);
}

void XListWidgetBox::joined()
{
    btnName->setStyleSheet(emptySeatSheet);
    btnPosition->setStyleSheet(QStringLiteral("color:#F3F9FB;background:#687078;"));
}

QString XListWidgetBox::getName() const
{
    return btnName->text();
}

QString XListWidgetBox::getPosition() const
{
    return btnPosition->text();
}

void XListWidgetBox::setName(const QString &name)
{
    btnName->setText(name);
}

void XListWidgetBox::setPosition(const QString &position)
{
    btnPosition->setText(position);
}

void XListWidgetBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    btnName->setStyleSheet(seatDragSheet);
    // The seat takes a copy of the text where the source offers one (see dropEvent); a
    // source that can only move is let in all the same, or its drop would never come.
    if (event->possibleActions() & Qt::CopyAction) {
        event->setDropAction(Qt::CopyAction);
    }
    event->accept();
}

void XListWidgetBox::dragLeaveEvent(QDragLeaveEvent *)
{
    btnName->setStyleSheet(emptySeatSheet);
}

void XListWidgetBox::dropEvent(QDropEvent *event)
{
    btnName->setStyleSheet(emptySeatSheet);
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    setName(event->mimeData()->text());
    // The seat keeps a copy and takes nothing away: accepted as a copy where the source
    // offers one, and not accepted at all otherwise.  A drop accepted as a move would tell
    // the source to delete what it dragged (a line edit drops its selected text).
    if (event->possibleActions() & Qt::CopyAction) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
    }
}

XListWidgetVT::XListWidgetVT(QWidget *parent)
    : QListWidget(parent)
    , rows(new TitledList(this, QStringLiteral("控制大厅"), 70, false,
                          [this](QListWidgetItem *row) {
                              auto *box = new XListWidgetBox;
                              box->setPosition(row->data(TitledList::captionRole).toString());
                              for (QPushButton *button : {box->btnName, box->btnPosition}) {
                                  connect(button, &QPushButton::clicked, this, &XListWidgetVT::buttonClicked);
                              }
                              return box;
                          },
                          [this](QWidget *widget, const QModelIndex &row) { placeRow(widget, row); }))
{
    initForm();
    initStyle();
}

XListWidgetVT::~XListWidgetVT() = default;

ZEB_TITLED_LIST_MEMBERS(XListWidgetVT, "保障席%1")

void XListWidgetVT::initStyle()
{
    rows->applySheet(2);
}

void XListWidgetVT::initItem()
{
    rows->buildRows();
}

void XListWidgetVT::buttonClicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    auto *box = button ? qobject_cast<XListWidgetBox *>(button->parentWidget()) : nullptr;
    if (box) {
        const QString text = box->getPosition();
        emit itemClicked(ListRows::indexOf(rows->itemTexts, text), text);
    }
}


#include "xlistwidgetvt.moc"
