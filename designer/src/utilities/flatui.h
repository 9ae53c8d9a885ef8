#ifndef FLATUI_H
#define FLATUI_H

#include "zebwidgets_global.h"

#include <QObject>
#include <QScopedPointer>
#include <QString>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

// Flat looks for stock widgets.  Each builder fills its style-sheet rules with the given
// sizes and colours, sets the sheet on the widget (replacing the widget's own) and returns
// it.  Sizes and colours go into the sheet as given: Qt's style-sheet parser decides what an
// unusable one does.  A null widget gets nothing; the sheet is still returned.
class ZEBWIDGETS_EXPORT FlatUI : public QObject
{
    Q_OBJECT

public:
    static FlatUI *Instance();
    explicit FlatUI(QObject *parent = nullptr);

    // Background before text colour in each pair: normal, hover, pressed.
    static QString setPushButtonQss(QPushButton *btn, int radius = 5, int padding = 8,
                                    const QString &normalColor = QStringLiteral("#34495E"),
                                    const QString &normalTextColor = QStringLiteral("#FFFFFF"),
                                    const QString &hoverColor = QStringLiteral("#4E6D8C"),
                                    const QString &hoverTextColor = QStringLiteral("#F0F0F0"),
                                    const QString &pressedColor = QStringLiteral("#2D3E50"),
                                    const QString &pressedTextColor = QStringLiteral("#B8C6D1"));

    static QString setLineEditQss(QLineEdit *txt, int radius = 3, int borderWidth = 2,
                                  const QString &borderColor = QStringLiteral("#DCE4EC"),
                                  const QString &focusColor = QStringLiteral("#34495E"));

    // `fontSize` in points.
    static QString setProgressQss(QProgressBar *bar, int barHeight = 8, int barRadius = 5, int fontSize = 9,
                                  const QString &bgColor = QStringLiteral("#E8EDF2"),
                                  const QString &chunkColor = QStringLiteral("#E74C3C"));

    // The filled colour marks the part between the minimum end and the handle, in both
    // orientations; a vertical handle is one pixel longer than a horizontal one.
    static QString setSliderQss(QSlider *slider, int grooveHeight = 8,
                                const QString &grooveColor = QStringLiteral("#E8EDF2"),
                                const QString &filledColor = QStringLiteral("#1ABC9C"),
                                const QString &handleRimColor = QStringLiteral("#1ABC9C"),
                                const QString &handleColor = QStringLiteral("#FFFFFF"));

    // A white disc with a ring when unchecked; a dot and a ring with white between them
    // when checked.
    static QString setRadioButtonQss(QRadioButton *rbtn, int indicatorRadius = 8,
                                     const QString &uncheckedColor = QStringLiteral("#D7DBDE"),
                                     const QString &checkedColor = QStringLiteral("#34495E"));

    // Styles the scroll bars of `scroll` and of everything inside it.
    static QString setScrollBarQss(QWidget *scroll, int radius = 6, int handleMinLength = 120, int barThickness = 12,
                                   const QString &bgColor = QStringLiteral("#606060"),
                                   const QString &handleNormalColor = QStringLiteral("#34495E"),
                                   const QString &handleHoverColor = QStringLiteral("#1ABC9C"),
                                   const QString &handlePressedColor = QStringLiteral("#E74C3C"));

private:
    // The holder of the single instance stays inside each copy of the library: an
    // application that links the library and loads its Designer plugin holds two copies, and
    // a shared holder would be deleted by both as they unload.
    static Q_DECL_HIDDEN QScopedPointer<FlatUI> self;
};

#endif // FLATUI_H
