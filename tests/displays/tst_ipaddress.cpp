/*
 * Drives the address editor as a user and as a program would, and checks its text, focus, style
 * sheet and drawn colours. Typed keys go to whatever widget has the focus, so the outcome of a row
 * depends on where its earlier keys moved it, whereas an address set by code must leave the focus
 * alone. The fields are found by their object names, txtIP1 to txtIP4, so renaming them breaks
 * these tests. Focus tests need an active window and run in a form with a neighbour on each side
 * of the editor.
 */
#include "ipaddress.h"
#include "zebtest.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A window with a field before the editor and one after it, shown and active, so focus
// moves as it would for a user.
class Form
{
public:
    // The layout reparents the three widgets to the window, which deletes them with itself. They
    // are created and added in the order in which Tab visits them, so leaving the editor backwards
    // reaches before and leaving it forwards reaches after.
    Form()
    {
        auto *layout = new QVBoxLayout(&window);
        before = new QLineEdit;
        ip = new IPAddress;
        after = new QLineEdit;
        layout->addWidget(before);
        layout->addWidget(ip);
        layout->addWidget(after);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QLineEdit *field(int number) const
    {
        return ip->findChild<QLineEdit *>(QStringLiteral("txtIP%1").arg(number));
    }

    QStringList fields() const
    {
        return {field(1)->text(), field(2)->text(), field(3)->text(), field(4)->text()};
    }

    // Types `keys` one at a time into whatever widget has the focus, as a keyboard does;
    // "\b" is Backspace.
    static void type(const QString &keys)
    {
        for (const QChar key : keys) {
            // Looked up again for each key, since the key before may have moved the focus: in
            // "1921" the last 1 belongs to the second field.
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (key == QLatin1Char('\b')) {
                QTest::keyClick(focus, Qt::Key_Backspace);
            } else {
                QTest::keyClicks(focus, QString(key));
            }
        }
    }

    QWidget window;
    QLineEdit *before;
    IPAddress *ip;
    QLineEdit *after;
};

} // namespace

class TestIPAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void children();
    void typing_data();
    void typing();
    void backspaceAtTheFirstField();
    void setIP_data();
    void setIP();
    void setIPLeavesTheFocus_data();
    void setIPLeavesTheFocus();
    void clear();
    void appearanceAfterConstruction_data();
    void appearanceAfterConstruction();
    void digitsRead_data();
    void digitsRead();
};

void TestIPAddress::children()
{
    IPAddress ip;
    // An editor that was never filled reads as an empty string, not as three dots; one cleared
    // after holding an address reads "...", as clear() below shows.
    QCOMPARE(ip.getIP(), QString());
    QCOMPARE(ip.sizeHint(), QSize(250, 20));
    QCOMPARE(ip.minimumSizeHint(), QSize(30, 10));

    auto *frame = ip.findChild<QFrame *>(QStringLiteral("frameIP"));
    QVERIFY(frame);
    QCOMPARE(frame->styleSheet(),
             QStringLiteral("QFrame#frameIP{border:1px solid #A6B5B8;border-radius:3px;}"
                            "QLabel{min-width:15px;background-color:#FFFFFF;}"
                            "QLineEdit{background-color:#FFFFFF;border:none;}"
                            "QLineEdit#txtIP1{border-top-left-radius:3px;border-bottom-left-radius:3px;}"
                            "QLineEdit#txtIP4{border-top-right-radius:3px;border-bottom-right-radius:3px;}"));
    // Left to right: field, dot, field, dot, field, dot, field.
    QStringList order;
    for (int i = 0; i < frame->layout()->count(); ++i) {
        QWidget *w = frame->layout()->itemAt(i)->widget();
        // Labels are listed by their text and the other items by object name, so one list fixes
        // the order of both kinds.
        order << (qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text() : w->objectName());
    }
    QCOMPARE(order, (QStringList{"txtIP1", ".", "txtIP2", ".", "txtIP3", ".", "txtIP4"}));
    QCOMPARE(frame->layout()->spacing(), 0);
    QCOMPARE(frame->layout()->contentsMargins(), QMargins());
    QCOMPARE(ip.layout()->contentsMargins(), QMargins());
    for (QLabel *dot : frame->findChildren<QLabel *>()) {
        QCOMPARE(dot->alignment(), Qt::AlignCenter);
    }
    for (QLineEdit *field : frame->findChildren<QLineEdit *>()) {
        QCOMPARE(field->alignment(), Qt::AlignCenter);
        QCOMPARE(field->sizePolicy(), QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    }
}

void TestIPAddress::typing_data()
{
    QTest::addColumn<int>("start");       // the field that has the focus first
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("focus");   // object name of the field with the focus, or before / after
    QTest::addColumn<QString>("ip");

    // The third digit completes a field and moves the focus. One or two digits leave it there,
    // even 99, which no further digit could extend to a value up to 255.
    QTest::newRow("192 moves on") << 1 << "192" << QStringList{"192", "", "", ""} << "txtIP2" << "192...";
    QTest::newRow("99 waits") << 1 << "99" << QStringList{"99", "", "", ""} << "txtIP1" << "99...";
    QTest::newRow("25 waits for a third digit") << 1 << "25" << QStringList{"25", "", "", ""} << "txtIP1" << "25...";
    // The 6 would make 256, above 255, so the key is dropped: 25 stays, and with two digits the
    // focus does too.
    QTest::newRow("256 refused at the 6") << 1 << "256" << QStringList{"25", "", "", ""} << "txtIP1" << "25...";
    QTest::newRow("300 refused at the last 0") << 1 << "300" << QStringList{"30", "", "", ""} << "txtIP1" << "30...";
    // 192 moves on by itself, so the dot after it meets the empty second field and does nothing;
    // the same happens after 168. The single 1 does not fill its field, so there the dot does the
    // moving, and 10 stays in the fourth field.
    QTest::newRow("a whole address, dots and full numbers")
        << 1 << "192.168.1.10" << QStringList{"192", "168", "1", "10"} << "txtIP4" << "192.168.1.10";
    QTest::newRow("full numbers move on without dots")
        << 1 << "10.2002557" << QStringList{"10", "200", "255", "7"} << "txtIP4" << "10.200.255.7";
    QTest::newRow("a dot in an empty field stays")
        << 2 << ".." << QStringList{"", "", "", ""} << "txtIP2" << "";
    // The dot after 100 falls into the empty fourth field and is ignored; 200 then fills that
    // field and the focus leaves the editor.
    QTest::newRow("dots after full numbers skip nothing")
        << 1 << "192.168.100.200" << QStringList{"192", "168", "100", "200"} << "after" << "192.168.100.200";
    QTest::newRow("a dot in the last field leaves the editor")
        << 4 << "8." << QStringList{"", "", "", "8"} << "after" << "...8";
    QTest::newRow("a full number in the last field leaves the editor")
        << 4 << "254" << QStringList{"", "", "", "254"} << "after" << "...254";
    // The dot moves to the second field, which takes the 5. Backspace removes it and, with the
    // field now empty, returns to the first, where 10 is left whole.
    QTest::newRow("Backspace on one character moves back and empties the field")
        << 1 << "10.5\b" << QStringList{"10", "", "", ""} << "txtIP1" << "10...";
    QTest::newRow("Backspace on two characters stays")
        << 2 << "45\b" << QStringList{"", "4", "", ""} << "txtIP2" << ".4..";
    QTest::newRow("letters are refused") << 1 << "a1b" << QStringList{"1", "", "", ""} << "txtIP1" << "1...";
    QTest::newRow("one digit reads with three dots") << 1 << "1" << QStringList{"1", "", "", ""} << "txtIP1" << "1...";
}

void TestIPAddress::typing()
{
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(QStringList, fields);
    QFETCH(QString, focus);
    QFETCH(QString, ip);

    Form form;
    // focusWidget() follows setFocus() only once the window is active, so this wait has to come
    // first.
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    form.field(start)->setFocus();
    QCOMPARE(QApplication::focusWidget(), form.field(start));
    Form::type(keys);
    QCOMPARE(form.fields(), fields);
    QWidget *expected = focus == "before" ? form.before : focus == "after" ? form.after
                                                                                : form.ip->findChild<QLineEdit *>(focus);
    QCOMPARE(QApplication::focusWidget(), expected);
    QCOMPARE(form.ip->getIP(), ip);
}

void TestIPAddress::backspaceAtTheFirstField()
{
    Form form;
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    form.field(1)->setFocus();
    Form::type(QStringLiteral("\b"));
    QCOMPARE(QApplication::focusWidget(), form.before);
    QCOMPARE(form.ip->getIP(), QString());
}

void TestIPAddress::setIP_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");

    QTest::newRow("10.0.0.1") << "10.0.0.1" << true;
    QTest::newRow("192.168.1.1") << "192.168.1.1" << true;
    QTest::newRow("all 255") << "255.255.255.255" << true;
    QTest::newRow("all 0") << "0.0.0.0" << true;
    // Numbers are kept as written, not normalised: 010 does not become 10.
    QTest::newRow("leading zeros kept") << "010.001.09.0" << true;
    QTest::newRow("three numbers") << "10.0.0" << false;
    QTest::newRow("five numbers") << "1.2.3.4.5" << false;
    QTest::newRow("256") << "10.0.0.256" << false;
    QTest::newRow("four digits") << "1000.0.0.1" << false;
    QTest::newRow("letters") << "a.b.c.d" << false;
    QTest::newRow("hex") << "0x1.2.3.4" << false;
    QTest::newRow("empty part") << "1..3.4" << false;
    QTest::newRow("trailing dot") << "1.2.3.4." << false;
    QTest::newRow("space around") << " 1.2.3.4" << false;
    // A regular expression ending in $ also matches before a final line feed, so it takes an exact
    // end anchor to refuse this.
    QTest::newRow("line feed after") << "1.2.3.4\n" << false;
    // QChar::isDigit() is true for these characters too, so a check by that function would let
    // them in; only 0 to 9 count.
    QTest::newRow("digits of another script") << QString::fromUtf8("١.٢.٣.٤") << false;
    QTest::newRow("empty") << "" << false;
}

void TestIPAddress::setIP()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);

    IPAddress ip;
    ip.setIP(QStringLiteral("7.7.7.7"));
    ip.setIP(text);
    const QString expected = taken ? text : QStringLiteral("7.7.7.7");
    QCOMPARE(ip.getIP(), expected);
    QCOMPARE(ip.property("ip").toString(), expected);
    QStringList fields;
    for (int i = 1; i <= 4; ++i) {
        fields << ip.findChild<QLineEdit *>(QStringLiteral("txtIP%1").arg(i))->text();
    }
    QCOMPARE(fields, expected.split(QLatin1Char('.')));
}

void TestIPAddress::setIPLeavesTheFocus_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("focus outside the editor") << "before";
    QTest::newRow("focus in the first field") << "txtIP1";
    QTest::newRow("focus in the last field") << "txtIP4";
}

void TestIPAddress::setIPLeavesTheFocus()
{
    QFETCH(QString, focus);

    Form form;
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    QWidget *focused = focus == "before" ? form.before : form.ip->findChild<QLineEdit *>(focus);
    focused->setFocus();
    // Two three-digit numbers would each move the focus if they were typed.
    form.ip->setIP(QStringLiteral("192.168.1.1"));
    QCOMPARE(form.ip->getIP(), QStringLiteral("192.168.1.1"));
    QCOMPARE(QApplication::focusWidget(), focused);
    // The same through the property, now with four three-digit numbers: typed, the last one would
    // even carry the focus out of the editor.
    form.ip->setProperty("ip", QStringLiteral("255.254.253.252"));
    QCOMPARE(QApplication::focusWidget(), focused);
}

void TestIPAddress::clear()
{
    Form form;
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    form.ip->clear();
    QCOMPARE(form.ip->getIP(), QString());
    QCOMPARE(QApplication::focusWidget(), form.field(1));

    form.ip->setIP(QStringLiteral("10.1.2.3"));
    // Puts the focus outside the editor, so the last check shows that clear() itself fetched it
    // back.
    form.after->setFocus();
    form.ip->clear();
    QCOMPARE(form.fields(), (QStringList{"", "", "", ""}));
    QCOMPARE(form.ip->getIP(), QStringLiteral("..."));
    QCOMPARE(QApplication::focusWidget(), form.field(1));
}

void TestIPAddress::appearanceAfterConstruction_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("rule");

    QTest::newRow("background") << "setBgColor" << QVariant(QStringLiteral("#204060"))
                                << "QLineEdit{background-color:#204060;border:none;}";
    QTest::newRow("border") << "setBorderColor" << QVariant(QStringLiteral("#FF0000"))
                            << "QFrame#frameIP{border:1px solid #FF0000;border-radius:3px;}";
    QTest::newRow("radius") << "setBorderRadius" << QVariant(9)
                            << "QLineEdit#txtIP4{border-top-right-radius:9px;border-bottom-right-radius:9px;}";
}

void TestIPAddress::appearanceAfterConstruction()
{
    QFETCH(QString, setter);
    QFETCH(QVariant, value);
    QFETCH(QString, rule);

    IPAddress ip;
    const QImage before = ZebTest::render(&ip, 250, 30);
    // Called by name through the meta-object, so each setter has to be a slot or invokable. Q_ARG
    // must match the declared parameter type, hence one call for int and one for QString; a
    // mismatch returns false.
    const bool called = value.type() == QVariant::Int
        ? QMetaObject::invokeMethod(&ip, qPrintable(setter), Q_ARG(int, value.toInt()))
        : QMetaObject::invokeMethod(&ip, qPrintable(setter), Q_ARG(QString, value.toString()));
    QVERIFY(called);
    QVERIFY(ip.findChild<QFrame *>(QStringLiteral("frameIP"))->styleSheet().contains(rule));
    const QImage after = ZebTest::render(&ip, 250, 30);
    QVERIFY(after != before);
    if (setter == "setBgColor") {
        // The middle of the second field.
        ZEB_COMPARE_COLOR(ZebTest::pixel(after, 95, 15), QColor(0x20, 0x40, 0x60), 2);
    } else if (setter == "setBorderColor") {
        // Row 0 is the one-pixel top border, probed at the middle of the 250 wide editor, away
        // from the rounded corners.
        ZEB_COMPARE_COLOR(ZebTest::pixel(after, 125, 0), QColor(255, 0, 0), 2);
    }
}

// The ink depends on how the palette's text stands out against the field: text that reads is kept,
// otherwise black or white replaces it. White on #FFFFFF turns black, black on #204060 turns
// white.
void TestIPAddress::digitsRead_data()
{
    QTest::addColumn<QString>("background"); // of the fields
    QTest::addColumn<QColor>("text");        // of the application's palette
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("ink");         // of the digits and dots

    const QString white = QStringLiteral("#FFFFFF");
    const QColor black(Qt::black);
    QTest::newRow("light palette: its black") << white << black << true << black;
    QTest::newRow("dark palette: white would vanish, black") << white << QColor(Qt::white) << true << black;
    // Halfway between black ink and the white field: (0 + 255) / 2 gives 127 per channel.
    QTest::newRow("dark palette, disabled: greyed") << white << QColor(Qt::white) << false
                                                    << QColor(127, 127, 127);
    QTest::newRow("blue reads on white: kept") << white << QColor(0, 0, 160) << true << QColor(0, 0, 160);
    QTest::newRow("dark field: light text kept") << "#204060" << QColor(Qt::white) << true << QColor(Qt::white);
    QTest::newRow("dark field, black text: white") << "#204060" << black << true << QColor(Qt::white);
}

void TestIPAddress::digitsRead()
{
    QFETCH(QString, background);
    QFETCH(QColor, text);
    QFETCH(bool, enabled);
    QFETCH(QColor, ink);

    // The application's palette, a dark theme's window and base with the case's text, given
    // before the editor is made, as a themed application does: the fields, styled by a sheet,
    // take the application's palette rather than their parent's.
    const QPalette light = QApplication::palette();
    QPalette palette = light;
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
    // All three groups get the same text colour, so the grey expected of the disabled row does not
    // come from this palette.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
    }
    QApplication::setPalette(palette);
    QWidget window;
    auto *ip = new IPAddress(&window);
    ip->resize(250, 30);
    ip->setBgColor(background);
    ip->setIP(QStringLiteral("192.168.100.200"));
    ip->setEnabled(enabled);
    const QImage image = ZebTest::renderAt(&window, QSize(250, 30), 1, QColor(0x35, 0x35, 0x35));
    // Restored before the first check, because a failing check returns at once and would leave the
    // dark palette to the tests after it.
    QApplication::setPalette(light);

    // The editor sits at the window's origin, so a child's position in the editor is also its
    // place in the image.
    const auto area = [ip](const QWidget *child) { return QRect(child->mapTo(ip, QPoint(0, 0)), child->size()); };
    const QList<QLineEdit *> fields = ip->findChildren<QLineEdit *>();
    const QList<QLabel *> dots = ip->findChildren<QLabel *>();
    // Counted first: with empty lists the loops below would pass without looking at anything.
    QCOMPARE(fields.size(), 4);
    QCOMPARE(dots.size(), 3);
    for (QLineEdit *field : fields) {
        QVERIFY2(ZebTest::hasColor(image, area(field), ink, 40), qPrintable(field->objectName()));
    }
    for (QLabel *dot : dots) {
        QVERIFY(ZebTest::hasColor(image, area(dot), ink, 60));
    }
}

ZEB_TEST(TestIPAddress)
#include "tst_ipaddress.moc"
