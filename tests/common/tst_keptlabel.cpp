#include "cache/keptstockwidgets.h"
#include "childplaces.h"
#include "zebtest.h"

#include <QLabel>
#include <QtTest>

#include <memory>

// A kept label lays out and paints its plain text where a stock label does, whatever it is
// told: its alignment, indent and margin, a frame, a background and a border from a style
// sheet, text that runs right to left or a label laid out right to left, at a ratio of 1 and
// as a child between two pixels at 1.5.  The first paint makes its picture, the second
// blits it.  A letter that the label's edge cuts (text aligned to the left, no frame or indent)
// is shaded by Qt up to 4 levels apart on a picture, whose edge cuts it, than on the window,
// where a clip does.
class TestKeptLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paintsAsAStockLabel_data();
    void paintsAsAStockLabel();
};

namespace {

struct LabelSettings
{
    QString text;
    int alignment;
    int indent;
    int margin;
    int frame; // shape and shadow
    int lineWidth;
    QString styleSheet;
    Qt::LayoutDirection direction;
};

} // namespace

Q_DECLARE_METATYPE(LabelSettings)

void TestKeptLabel::paintsAsAStockLabel_data()
{
    QTest::addColumn<LabelSettings>("settings");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("offset");

    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int frame = QFrame::Box | QFrame::Plain;
    const QString text = QStringLiteral("Kept 12");
    const QString hebrew = QStringLiteral("שלום 12");
    const QString sheet = QStringLiteral("background-color: rgb(200, 220, 240); border: 2px solid rgb(30, 90, 160);"
                                         " border-radius: 4px; color: rgb(120, 20, 60);");
    const struct {
        const char *name;
        LabelSettings settings;
    } cases[] = {
        {"left", {text, left, -1, 0, 0, 1, QString(), Qt::LeftToRight}},
        {"centred", {text, Qt::AlignCenter, -1, 0, 0, 1, QString(), Qt::LeftToRight}},
        {"right, at the bottom", {text, Qt::AlignRight | Qt::AlignBottom, -1, 0, 0, 1, QString(), Qt::LeftToRight}},
        {"left, at the top, indented", {text, Qt::AlignLeft | Qt::AlignTop, 9, 0, 0, 1, QString(), Qt::LeftToRight}},
        {"right, indented, a margin", {text, Qt::AlignRight | Qt::AlignVCenter, 7, 3, 0, 1, QString(), Qt::LeftToRight}},
        {"framed, no indent", {text, left, -1, 0, frame, 2, QString(), Qt::LeftToRight}},
        {"framed, sunken panel, indented", {text, Qt::AlignRight | Qt::AlignTop, 5, 0, QFrame::Panel | QFrame::Sunken, 2,
                                            QString(), Qt::LeftToRight}},
        {"style sheet background and border", {text, Qt::AlignCenter, -1, 0, 0, 1, sheet, Qt::LeftToRight}},
        {"style sheet, left, indented", {text, left, 6, 0, 0, 1, sheet, Qt::LeftToRight}},
        {"text right to left", {hebrew, left, 8, 0, 0, 1, QString(), Qt::LeftToRight}},
        {"laid out right to left", {text, left, 8, 0, frame, 1, QString(), Qt::RightToLeft}},
        {"text right to left, framed, style sheet", {hebrew, Qt::AlignRight | Qt::AlignVCenter, -1, 0, frame, 1, sheet,
                                                     Qt::LeftToRight}},
    };
    for (const auto &each : cases) {
        ChildPlaces::addRows(QLatin1String(each.name), {1.0}, {QPoint(12, 8)}, each.settings);
        ChildPlaces::addRows(QLatin1String(each.name), {1.5}, {QPoint(11, 7)}, each.settings);
    }
}

void TestKeptLabel::paintsAsAStockLabel()
{
    QFETCH(LabelSettings, settings);
    QFETCH(qreal, ratio);
    QFETCH(QPoint, offset);

    const auto label = [&settings](bool kept) {
        std::unique_ptr<QLabel> made(kept ? new KeptLabel : new QLabel);
        made->setText(settings.text);
        made->setAlignment(Qt::Alignment(settings.alignment));
        made->setIndent(settings.indent);
        made->setMargin(settings.margin);
        made->setFrameStyle(settings.frame);
        made->setLineWidth(settings.lineWidth);
        made->setStyleSheet(settings.styleSheet);
        made->setLayoutDirection(settings.direction);
        return made;
    };
    const QRect geometry(offset, QSize(90, 34));
    const QSize parentSize(110, 50);
    const QImage stock = ChildPlaces::render(label(false), geometry, parentSize, ratio);
    const QImage kept = ChildPlaces::render(label(true), geometry, parentSize, ratio, 2);
    const int difference = ZebTest::largestDifference(kept, stock);
    QVERIFY2(difference <= 4, qPrintable(QString("differs by %1").arg(difference)));
}

ZEB_TEST(TestKeptLabel)
#include "tst_keptlabel.moc"
