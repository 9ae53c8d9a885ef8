#include "ipaddress.h"

#include "drawing/readableink.h"
#include "values/assign.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

IPAddress::IPAddress(QWidget *parent)
    : QWidget(parent)
    , bgColor(QStringLiteral("#FFFFFF"))
    , borderColor(QStringLiteral("#A6B5B8"))
    , borderRadius(3)
{
    labDot1 = new QLabel;
    labDot2 = new QLabel;
    labDot3 = new QLabel;
    for (QLabel *dot : {labDot1, labDot2, labDot3}) {
        dot->setAlignment(Qt::AlignCenter);
        dot->setText(QStringLiteral("."));
    }

    // One number from 0 to 255 per field (a leading zero before one or two digits passes,
    // as in 05); a character that could not lead there is refused as it is typed.
    auto *validator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(2[0-5]{2}|2[0-4][0-9]|1?[0-9]{1,2})")), this);

    txtIP1 = new QLineEdit;
    txtIP2 = new QLineEdit;
    txtIP3 = new QLineEdit;
    txtIP4 = new QLineEdit;
    const QList<QLineEdit *> fields = {txtIP1, txtIP2, txtIP3, txtIP4};
    for (int i = 0; i < fields.size(); ++i) {
        QLineEdit *field = fields.at(i);
        field->setObjectName(QStringLiteral("txtIP%1").arg(i + 1));
        field->setAlignment(Qt::AlignCenter);
        field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        field->setValidator(validator);
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, &IPAddress::textChanged);
        connect(field, &QLineEdit::textEdited, this, &IPAddress::textEdited);
    }

    frame = new QFrame;
    frame->setObjectName(QStringLiteral("frameIP"));
    auto *fieldLayout = new QHBoxLayout(frame);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    fieldLayout->setSpacing(0);
    fieldLayout->addWidget(txtIP1);
    fieldLayout->addWidget(labDot1);
    fieldLayout->addWidget(txtIP2);
    fieldLayout->addWidget(labDot2);
    fieldLayout->addWidget(txtIP3);
    fieldLayout->addWidget(labDot3);
    fieldLayout->addWidget(txtIP4);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(frame);

    initStyle();
}

void IPAddress::initStyle()
{
    QStringList rules;
    rules << QStringLiteral("QFrame#frameIP{border:1px solid %1;border-radius:%2px;}").arg(borderColor).arg(borderRadius);
    rules << QStringLiteral("QLabel{min-width:15px;background-color:%1;}").arg(bgColor);
    rules << QStringLiteral("QLineEdit{background-color:%1;border:none;}").arg(bgColor);
    rules << QStringLiteral("QLineEdit#txtIP1{border-top-left-radius:%1px;border-bottom-left-radius:%1px;}").arg(borderRadius);
    rules << QStringLiteral("QLineEdit#txtIP4{border-top-right-radius:%1px;border-bottom-right-radius:%1px;}").arg(borderRadius);
    rules << inkRules();
    const QString sheet = rules.join(QString());
    // A palette change that leaves the ink as it was restyles nothing.
    if (frame->styleSheet() != sheet) {
        frame->setStyleSheet(sheet);
    }
}

// The digits and dots lie on the fields' own background, not on the palette's: a dark
// palette's light text would vanish on the default white.  The palette's colour is kept
// where it reads there, so a light palette draws exactly as without these rules; otherwise
// black or white is drawn, and, while the editor is disabled, that ink halfway to the
// background, as a disabled palette greys its text.  A background that QColor does not
// name (a gradient, an rgb() form) or that lets the window show through keeps the
// palette's colours.
QString IPAddress::inkRules() const
{
    const QColor background(bgColor);
    if (!background.isValid() || background.alpha() < 255) {
        return QString();
    }
    // Children styled by a sheet take the application's palette rather than their parent's,
    // unless the application asks for the parent's.
    const bool inherited = QCoreApplication::testAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    QString rules;
    const auto add = [&](const QWidget *child, const QString &selector, QPalette::ColorRole role) {
        const QPalette source = inherited ? palette() : QApplication::palette(child);
        const QColor wanted = source.color(QPalette::Active, role);
        const QColor ink = ReadableInk::on(wanted, {background});
        if (ink == wanted) {
            return;
        }
        const QColor greyed((ink.red() + background.red()) / 2, (ink.green() + background.green()) / 2,
                            (ink.blue() + background.blue()) / 2);
        rules += QStringLiteral("%1{color:%2;}%1:disabled{color:%3;}")
                     .arg(selector, ink.name(), greyed.name());
    };
    add(txtIP1, QStringLiteral("QLineEdit"), QPalette::Text);
    add(labDot1, QStringLiteral("QLabel"), QPalette::WindowText);
    return rules;
}

void IPAddress::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
        initStyle();
    }
    QWidget::changeEvent(event);
}

bool IPAddress::isField(QObject *object) const
{
    return object == txtIP1 || object == txtIP2 || object == txtIP3 || object == txtIP4;
}

void IPAddress::textChanged(const QString &)
{
    ip = QStringLiteral("%1.%2.%3.%4").arg(txtIP1->text(), txtIP2->text(), txtIP3->text(), txtIP4->text());
}

// A complete three-digit number typed into a field moves on to the next one.  Only typing
// does: an address set from code fills the fields without taking the keyboard focus.
void IPAddress::textEdited(const QString &text)
{
    const auto *field = qobject_cast<QLineEdit *>(sender());
    if (field && field->hasFocus() && text.size() == 3) {
        const int number = text.toInt();
        if (number >= 100 && number <= 255) {
            focusNextChild();
        }
    }
}

bool IPAddress::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && isField(watched)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = static_cast<QLineEdit *>(watched)->text();
        // A dot closes a field that holds a number.  In an empty field it does nothing, so
        // the dot typed after a three-digit number, which has moved on already, does not
        // skip the next field: "192.168.1.1" typed in full fills the four fields.
        if (key->text() == QLatin1String(".") && !text.isEmpty()) {
            focusNextChild();
        } else if (key->key() == Qt::Key_Backspace && text.size() <= 1) {
            focusPreviousChild();
        }
    }
    // The field still gets the key: the validator refuses the dot, and Backspace empties
    // the field that is left behind.
    return QWidget::eventFilter(watched, event);
}

QString IPAddress::getIP() const { return ip; }

QSize IPAddress::sizeHint() const
{
    return QSize(250, 20);
}

QSize IPAddress::minimumSizeHint() const
{
    return QSize(30, 10);
}

void IPAddress::setIP(const QString &ip)
{
    // ASCII digits only: a \d would also take the digits of other scripts, which no
    // program reading the address expects.
    static const QRegularExpression address(QRegularExpression::anchoredPattern(
        QStringLiteral("((2[0-4][0-9]|25[0-5]|[01]?[0-9][0-9]?)\\.){3}(2[0-4][0-9]|25[0-5]|[01]?[0-9][0-9]?)")));
    if (!address.match(ip).hasMatch() || ip == this->ip) {
        return;
    }
    this->ip = ip;
    const QStringList parts = ip.split(QLatin1Char('.'));
    txtIP1->setText(parts.at(0));
    txtIP2->setText(parts.at(1));
    txtIP3->setText(parts.at(2));
    txtIP4->setText(parts.at(3));
}

void IPAddress::clear()
{
    txtIP1->clear();
    txtIP2->clear();
    txtIP3->clear();
    txtIP4->clear();
    txtIP1->setFocus();
}

void IPAddress::setBgColor(const QString &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        initStyle();
    }
}

void IPAddress::setBorderColor(const QString &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        initStyle();
    }
}

void IPAddress::setBorderRadius(int borderRadius)
{
    if (assignChanged(this->borderRadius, borderRadius)) {
        initStyle();
    }
}
