#include "applicationfont.h"
#include "ipaddress.h"
#include "panelitem.h"
#include "panelwidget.h"
#include "zebtest.h"

#include <QLabel>
#include <QtTest>

#include <memory>

// The panels hold the application's widgets.  After a change of the application's font those
// are as Qt leaves them: one with a style sheet keeps its font and hears nothing of the
// change, wherever the panel puts it.  A control of the library placed beside it in the same
// panel follows, its parts with style sheets too.

namespace {

enum class Holder { Panel, Grid, GridChild };

struct Held
{
    std::unique_ptr<QWidget> window;
    QLabel *own;
    QWidget *control;
};

// A window holding a panel that holds the application's label (with a style sheet and a font
// of its own) and an address control, whose fields are styled parts.
Held hold(Holder holder, const QFont &ownFont)
{
    Held held;
    held.window = std::make_unique<QWidget>();
    held.own = new QLabel(QStringLiteral("own"));
    held.own->setStyleSheet(QStringLiteral("color: blue;"));
    held.own->setFont(ownFont);
    held.control = new IPAddress;
    switch (holder) {
    case Holder::Panel: {
        auto *panel = new PanelItem(held.window.get());
        held.own->setParent(panel);
        held.control->setParent(panel);
        break;
    }
    case Holder::Grid: {
        auto *grid = new PanelWidget(held.window.get());
        grid->setWidget({held.own, held.control}, 2);
        break;
    }
    case Holder::GridChild: {
        // As Designer puts a widget into the grid.
        auto *grid = new PanelWidget(held.window.get());
        held.own->setParent(grid);
        held.control->setParent(grid);
        break;
    }
    }
    ZebTest::render(held.window.get(), QSize(320, 200));
    return held;
}

// The fonts of a widget and of everything inside it, in the order they were made.
QStringList fonts(QWidget *widget)
{
    QStringList found{widget->font().toString()};
    for (const QWidget *part : widget->findChildren<QWidget *>()) {
        found.append(part->font().toString());
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Holder)

class TestPanelFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void applicationWidgetsKeepTheirFont_data();
    void applicationWidgetsKeepTheirFont();
};

void TestPanelFonts::applicationWidgetsKeepTheirFont_data()
{
    QTest::addColumn<Holder>("holder");
    QTest::addColumn<QFont>("ownFont");

    const QList<QPair<const char *, Holder>> holders{
        {"titled panel", Holder::Panel},
        {"grid", Holder::Grid},
        {"grid, a child as Designer places it", Holder::GridChild},
    };
    for (const auto &holder : holders) {
        for (const auto &own : ZebTest::ownFonts()) {
            QTest::addRow("%s, %s", holder.first, own.first) << holder.second << own.second;
        }
    }
}

void TestPanelFonts::applicationWidgetsKeepTheirFont()
{
    QFETCH(Holder, holder);
    QFETCH(QFont, ownFont);

    const Held changed = hold(holder, ownFont);
    ZebTest::OwnWidgetFont own(changed.own, changed.window.get());
    ZebTest::ApplicationFont font(ZebTest::changedApplicationFont());
    own.verifyKept();
    if (QTest::currentTestFailed()) {
        return;
    }

    const Held fresh = hold(holder, ownFont);
    QCOMPARE(fonts(changed.control), fonts(fresh.control));
}

ZEB_TEST(TestPanelFonts)
#include "tst_panelfonts.moc"
