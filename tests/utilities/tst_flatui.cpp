/*
 * Checks functions that build a style sheet from sizes and colours, set it on a widget and return
 * it. The table test picks a builder by number, feeds it one row's lists and compares both the
 * returned text and the widget's own sheet with the full expected string. The other tests cover
 * the rounding of slider sizes, the replacement of an earlier sheet, a null widget and the colours
 * that really reach the screen. Because sheets are compared character by character, a change in
 * the order or spacing of a rule fails here even if it would look the same.
 */
#include "flatui.h"
#include "zebtest.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

// An unscoped enum with int underneath, so that a value can travel through a data column of type
// int, which needs no metatype registration.
enum Builder : int { PushButton, LineEdit, Progress, Slider, RadioButton, ScrollBar };

// The common opening of the gradients. It ends in a comma with the bracket still open: the
// expected sheets add the colour stops and the closing bracket. One arg() call fills both %1
// places of a sheet.
const QString Radial = QStringLiteral("qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,");

} // namespace

class TestFlatUI : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sheets_data()
    {
        QTest::addColumn<int>("builder");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QStringList>("colours");
        QTest::addColumn<QString>("sheet");

        // Sizes are radius 5, then padding 8. Colours come in pairs of background and text for the
        // normal, hover and pressed states, while the sheet writes the text colour first, so a
        // swapped pair shows up.
        QTest::newRow("push button")
            << int(PushButton) << QList<int>{5, 8}
            << QStringList{"#34495E", "#FFFFFF", "#4E6D8C", "#F0F0F0", "#2D3E50", "#B8C6D1"}
            << QStringLiteral("QPushButton{border-style:none;padding:8px;border-radius:5px;color:#FFFFFF;background:#34495E;}"
                              "QPushButton:hover{color:#F0F0F0;background:#4E6D8C;}"
                              "QPushButton:pressed{color:#B8C6D1;background:#2D3E50;}");
        // Sizes are radius 3 and border width 2. The padding also reads 3px but is fixed: the next
        // row passes radius 0 and still expects 3px.
        QTest::newRow("line edit")
            << int(LineEdit) << QList<int>{3, 2} << QStringList{"#DCE4EC", "#1ABC9C"}
            << QStringLiteral("QLineEdit{border-style:none;padding:3px;border-radius:3px;border:2px solid #DCE4EC;}"
                              "QLineEdit:focus{border:2px solid #1ABC9C;}");
        // A colour that looks like a place marker has to survive. If the values were inserted by
        // one arg() call after another, a later call would replace this "%2" with its own value.
        QTest::newRow("line edit, colour holding a marker")
            << int(LineEdit) << QList<int>{0, 1} << QStringList{"%2", "red"}
            << QStringLiteral("QLineEdit{border-style:none;padding:3px;border-radius:0px;border:1px solid %2;}"
                              "QLineEdit:focus{border:1px solid red;}");
        // Sizes are maximum height 8, radius 5 and font size 9 in points. The first colour serves
        // both the background and the border.
        QTest::newRow("progress bar")
            << int(Progress) << QList<int>{8, 5, 9} << QStringList{"#E8EDF2", "#E74C3C"}
            << QStringLiteral("QProgressBar{font:9pt;background:#E8EDF2;max-height:8px;border-radius:5px;"
                              "text-align:center;border:1px solid #E8EDF2;}"
                              "QProgressBar:chunk{border-radius:5px;background-color:#E74C3C;}");
        // The handle is 3 * 8 / 2 + 8 / 5 = 12 + 1 = 13 wide, with radius 6 and overhang 3. The
        // filled colour #1ABC9C sits on sub-page horizontally but on add-page vertically, because
        // a vertical slider has its minimum at the bottom and add-page is the part below the
        // handle.
        QTest::newRow("slider, groove 8")
            << int(Slider) << QList<int>{8} << QStringList{"#E8EDF2", "#1ABC9C", "#16A085", "#FFFFFF"}
            << QStringLiteral("QSlider::horizontal{min-height:16px;}"
                              "QSlider::groove:horizontal{background:#E8EDF2;height:8px;border-radius:4px;}"
                              "QSlider::add-page:horizontal{background:#E8EDF2;height:8px;border-radius:4px;}"
                              "QSlider::sub-page:horizontal{background:#1ABC9C;height:8px;border-radius:4px;}"
                              "QSlider::handle:horizontal{width:13px;margin-top:-3px;margin-bottom:-3px;border-radius:6px;"
                              "background:%1stop:0.6 #FFFFFF,stop:0.8 #16A085);}"
                              "QSlider::vertical{min-width:16px;}"
                              "QSlider::groove:vertical{background:#E8EDF2;width:8px;border-radius:4px;}"
                              "QSlider::add-page:vertical{background:#1ABC9C;width:8px;border-radius:4px;}"
                              "QSlider::sub-page:vertical{background:#E8EDF2;width:8px;border-radius:4px;}"
                              "QSlider::handle:vertical{height:14px;margin-left:-3px;margin-right:-3px;border-radius:6px;"
                              "background:%1stop:0.6 #FFFFFF,stop:0.8 #16A085);}")
                   .arg(Radial);
        // The indicator is twice the radius, 16px, which makes it a circle. Unchecked, white runs
        // to 0.6 and the ring starts at 0.7; checked, a dot fills the centre up to 0.3 and the
        // ring takes the same colour.
        QTest::newRow("radio button")
            << int(RadioButton) << QList<int>{8} << QStringList{"#D7DBDE", "#34495E"}
            << QStringLiteral("QRadioButton::indicator{border-radius:8px;width:16px;height:16px;}"
                              "QRadioButton::indicator::unchecked{background:%1stop:0.6 #FFFFFF,stop:0.7 #D7DBDE);}"
                              "QRadioButton::indicator::checked{background:%1stop:0 #34495E,stop:0.3 #34495E,"
                              "stop:0.4 #FFFFFF,stop:0.6 #FFFFFF,stop:0.7 #34495E);}")
                   .arg(Radial);
        // Sizes are radius 6, shortest handle 120 and bar thickness 12. The thickness limits the
        // height of the horizontal bar and the width of the vertical one, so the second half of
        // the sheet mirrors the first with the dimensions swapped.
        QTest::newRow("scroll bars")
            << int(ScrollBar) << QList<int>{6, 120, 12} << QStringList{"#606060", "#34495E", "#1ABC9C", "#E74C3C"}
            << QStringLiteral("QScrollBar:horizontal{background:#606060;padding:0px;border-radius:6px;min-height:12px;max-height:12px;}"
                              "QScrollBar::handle:horizontal{background:#34495E;min-width:120px;border-radius:6px;}"
                              "QScrollBar::handle:horizontal:hover{background:#1ABC9C;}"
                              "QScrollBar::handle:horizontal:pressed{background:#E74C3C;}"
                              "QScrollBar::add-page:horizontal{background:none;}"
                              "QScrollBar::sub-page:horizontal{background:none;}"
                              "QScrollBar::add-line:horizontal{background:none;}"
                              "QScrollBar::sub-line:horizontal{background:none;}"
                              "QScrollBar:vertical{background:#606060;padding:0px;border-radius:6px;min-width:12px;max-width:12px;}"
                              "QScrollBar::handle:vertical{background:#34495E;min-height:120px;border-radius:6px;}"
                              "QScrollBar::handle:vertical:hover{background:#1ABC9C;}"
                              "QScrollBar::handle:vertical:pressed{background:#E74C3C;}"
                              "QScrollBar::add-page:vertical{background:none;}"
                              "QScrollBar::sub-page:vertical{background:none;}"
                              "QScrollBar::add-line:vertical{background:none;}"
                              "QScrollBar::sub-line:vertical{background:none;}");
    }

    void sheets()
    {
        QFETCH(int, builder);
        QFETCH(QList<int>, sizes);
        QFETCH(QStringList, colours);
        QFETCH(QString, sheet);

        // Only the row with the marker colour still contains "%2", as arg() has already filled the
        // %1 places. The message must be announced before the builder runs, and Qt Test fails the
        // row if the warning does not come.
        if (sheet.contains(QLatin1String("%2"))) {
            // Inserted unchanged, and so handed to Qt's parser as it stands.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not parse stylesheet")));
        }
        // Owns the widget through its base class, while a typed pointer in the branches goes to
        // the builder. The branches index the lists unchecked, so a data row must bring as many
        // sizes and colours as its builder takes.
        std::unique_ptr<QWidget> widget;
        QString built;
        const QStringList &c = colours;
        switch (builder) {
        case PushButton: {
            auto *button = new QPushButton;
            widget.reset(button);
            built = FlatUI::setPushButtonQss(button, sizes[0], sizes[1], c[0], c[1], c[2], c[3], c[4], c[5]);
            break;
        }
        case LineEdit: {
            auto *edit = new QLineEdit;
            widget.reset(edit);
            built = FlatUI::setLineEditQss(edit, sizes[0], sizes[1], c[0], c[1]);
            break;
        }
        case Progress: {
            auto *bar = new QProgressBar;
            widget.reset(bar);
            built = FlatUI::setProgressQss(bar, sizes[0], sizes[1], sizes[2], c[0], c[1]);
            break;
        }
        case Slider: {
            auto *slider = new QSlider;
            widget.reset(slider);
            built = FlatUI::setSliderQss(slider, sizes[0], c[0], c[1], c[2], c[3]);
            break;
        }
        case RadioButton: {
            auto *radio = new QRadioButton;
            widget.reset(radio);
            built = FlatUI::setRadioButtonQss(radio, sizes[0], c[0], c[1]);
            break;
        }
        case ScrollBar:
            widget.reset(new QScrollArea);
            built = FlatUI::setScrollBarQss(widget.get(), sizes[0], sizes[1], sizes[2], c[0], c[1], c[2], c[3]);
            break;
        }
        // The returned text and the sheet set on the widget are separate results, so both are
        // checked.
        QCOMPARE(built, sheet);
        QCOMPARE(widget->styleSheet(), sheet);
    }

    void sliderSizes_data()
    {
        QTest::addColumn<int>("groove");
        QTest::addColumn<QStringList>("parts");

        // half = h / 2, handle s = 3h / 2 + h / 5 (one more vertically), radius c = s / 2,
        // overhang d = c / 2, all truncated.
        QTest::newRow("groove 5") << 5
                                  << QStringList{"height:5px;border-radius:2px;",
                                                 "{width:8px;margin-top:-2px;margin-bottom:-2px;border-radius:4px;",
                                                 "{height:9px;margin-left:-2px;margin-right:-2px;border-radius:4px;"};
        // 3 * 12 / 2 = 18 and 12 / 5 = 2 give a handle of 20, hence radius 10 and overhang 5;
        // vertically the handle is 21 long.
        QTest::newRow("groove 12") << 12
                                   << QStringList{"height:12px;border-radius:6px;",
                                                  "{width:20px;margin-top:-5px;margin-bottom:-5px;border-radius:10px;",
                                                  "{height:21px;margin-left:-5px;margin-right:-5px;border-radius:10px;"};
        // The smallest groove shows where truncation bites: 3 / 2 = 1 and 1 / 5 = 0 give a handle
        // of 1 and a radius of 0. The vertical handle is 2 long yet keeps radius 0, so the radius
        // comes from the horizontal size. A zero overhang is still written as "-0px".
        QTest::newRow("groove 1") << 1
                                  << QStringList{"height:1px;border-radius:0px;",
                                                 "{width:1px;margin-top:-0px;margin-bottom:-0px;border-radius:0px;",
                                                 "{height:2px;margin-left:-0px;margin-right:-0px;border-radius:0px;"};
    }

    void sliderSizes()
    {
        QFETCH(int, groove);
        QFETCH(QStringList, parts);

        QSlider slider;
        const QString sheet = FlatUI::setSliderQss(&slider, groove, "gray", "green", "black", "white");
        // Fragments are enough here, since sheets() compares a whole slider sheet. On failure the
        // message carries both the fragment and the sheet.
        for (const QString &part : parts) {
            QVERIFY2(sheet.contains(part), qPrintable(part + QLatin1String(" in ") + sheet));
        }
    }

    void builderReplacesTheSheet()
    {
        QPushButton button;
        button.setStyleSheet(QStringLiteral("QPushButton{font:20pt;}"));
        // Letters can stand for colours because this sheet is replaced before the button is drawn.
        FlatUI::setPushButtonQss(&button, 1, 2, "a", "b", "c", "d", "e", "f");
        const QString second = FlatUI::setPushButtonQss(&button, 3, 4, "red", "white", "blue", "white", "black", "white");
        QCOMPARE(button.styleSheet(), second);
        QVERIFY(!second.contains(QLatin1String("font")));
        // Radius 3 and padding 4 differ, so sizes passed in the wrong order would be noticed.
        QVERIFY(second.startsWith(QLatin1String("QPushButton{border-style:none;padding:4px;border-radius:3px;color:white;background:red;}")));
    }

    void nullWidgetStillGetsTheSheet()
    {
        // With no widget there is nothing to style, but the text is still built and returned.
        const QString sheet = FlatUI::setLineEditQss(nullptr, 3, 2, "#111111", "#222222");
        QVERIFY(sheet.startsWith(QLatin1String("QLineEdit{")));
    }

    void stockWidgetsShowTheColours()
    {
        // Blanks as text leave no glyphs on the face, and radius 0 leaves the corners filled, so
        // points 3 pixels from the edges show the plain background. The button is neither hovered
        // nor pressed, hence red.
        QPushButton button(QStringLiteral("  "));
        FlatUI::setPushButtonQss(&button, 0, 6, "#FF0000", "#FFFFFF", "#00FF00", "#FFFFFF", "#0000FF", "#FFFFFF");
        const QImage face = ZebTest::render(&button, 80, 30);
        ZEB_COMPARE_COLOR(ZebTest::pixel(face, 3, 3), QColor(255, 0, 0), 0);
        ZEB_COMPARE_COLOR(ZebTest::pixel(face, 76, 26), QColor(255, 0, 0), 0);

        QProgressBar bar;
        bar.setRange(0, 100);
        bar.setValue(50);
        bar.setTextVisible(false);
        // Half of the range on a 200 pixel bar puts the end of the chunk near x = 100. The samples
        // at 40 and 160 lie well inside either part, away from the border.
        FlatUI::setProgressQss(&bar, 20, 0, 9, "#0000FF", "#00FF00");
        const QImage progress = ZebTest::render(&bar, 200, 20);
        ZEB_COMPARE_COLOR(ZebTest::pixel(progress, 40, 10), QColor(0, 255, 0), 0);
        ZEB_COMPARE_COLOR(ZebTest::pixel(progress, 160, 10), QColor(0, 0, 255), 0);
    }

    void singleInstance()
    {
        QVERIFY(FlatUI::Instance());
        QCOMPARE(FlatUI::Instance(), FlatUI::Instance());
        // Without a parent, no object tree deletes the shared instance.
        QCOMPARE(FlatUI::Instance()->parent(), nullptr);
    }
};

ZEB_TEST(TestFlatUI)
#include "tst_flatui.moc"
