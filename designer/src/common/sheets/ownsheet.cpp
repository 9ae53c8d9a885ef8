#include "sheets/ownsheet.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

namespace OwnSheet {

void set(QWidget *control, QWidget *part, const QString &sheet)
{
    control->ensurePolished();
    if (part->styleSheet() == sheet) {
        return;
    }
    // A part that no sheet reaches yet has read no rules: it takes its first sheet as it is.
    if (!part->styleSheet().isEmpty() || part->style()->inherits("QStyleSheetStyle")) {
        part->ensurePolished();
    }
    part->setStyleSheet(sheet);
}

} // namespace OwnSheet

namespace {

// The style of the controls that draw through a twin: a question about such a control goes to
// its twin's style, about the twin; any other to the application's style.  One for the whole
// application, set on each such control (a style set on a widget is not passed on to its
// children): a sheet set on the control later wraps it, and asks it what its rules leave open.
class TwinStyle : public QStyle
{
public:
    // Made once and never deleted: a control that outlives the application (one held by a
    // static pointer) still refers to its style as it goes.
    static TwinStyle *instance()
    {
        static TwinStyle *const style = new TwinStyle;
        return style;
    }

    QHash<const QWidget *, QWidget *> twins;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // A sheet over the control that styles the control's own box has painted its
        // background, which the twin's would cover.
        if (element == PE_Widget && widget && widget->testAttribute(Qt::WA_StyleSheetTarget)) {
            QApplication::style()->drawPrimitive(element, option, painter, widget);
            return;
        }
        styleFor(widget)->drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        styleFor(widget)->drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        styleFor(widget)->drawComplexControl(control, option, painter, widget);
    }
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        return styleFor(widget)->subElementRect(element, option, widget);
    }
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option, const QPoint &pos,
                                     const QWidget *widget) const override
    {
        return styleFor(widget)->hitTestComplexControl(control, option, pos, widget);
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override
    {
        return styleFor(widget)->subControlRect(control, option, sub, widget);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        return styleFor(widget)->pixelMetric(metric, option, widget);
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        return styleFor(widget)->sizeFromContents(type, option, size, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        return styleFor(widget)->styleHint(hint, option, widget, returnData);
    }
    QPixmap standardPixmap(StandardPixmap pixmap, const QStyleOption *option, const QWidget *widget) const override
    {
        return styleFor(widget)->standardPixmap(pixmap, option, widget);
    }
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        return styleFor(widget)->standardIcon(icon, option, widget);
    }
    int layoutSpacing(QSizePolicy::ControlType first, QSizePolicy::ControlType second, Qt::Orientation orientation,
                      const QStyleOption *option, const QWidget *widget) const override
    {
        return styleFor(widget)->layoutSpacing(first, second, orientation, option, widget);
    }

    // Neither a widget nor a twin of one.
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap, const QStyleOption *option) const override
    {
        return QApplication::style()->generatedIconPixmap(mode, pixmap, option);
    }
    QRect itemTextRect(const QFontMetrics &metrics, const QRect &rect, int flags, bool enabled,
                       const QString &text) const override
    {
        return QApplication::style()->itemTextRect(metrics, rect, flags, enabled, text);
    }
    QRect itemPixmapRect(const QRect &rect, int flags, const QPixmap &pixmap) const override
    {
        return QApplication::style()->itemPixmapRect(rect, flags, pixmap);
    }
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole role) const override
    {
        QApplication::style()->drawItemText(painter, rect, flags, palette, enabled, text, role);
    }
    void drawItemPixmap(QPainter *painter, const QRect &rect, int alignment, const QPixmap &pixmap) const override
    {
        QApplication::style()->drawItemPixmap(painter, rect, alignment, pixmap);
    }
    QPalette standardPalette() const override { return QApplication::style()->standardPalette(); }

    // The control itself is polished as a stock widget: its rules are the twin's.
    void polish(QWidget *widget) override { QApplication::style()->polish(widget); }
    void unpolish(QWidget *widget) override { QApplication::style()->unpolish(widget); }
    void polish(QPalette &palette) override { QApplication::style()->polish(palette); }

private:
    TwinStyle() = default;

    // The style that answers about `widget`, which becomes the twin when it has one.
    const QStyle *styleFor(const QWidget *&widget) const
    {
        if (widget) {
            const auto twin = twins.constFind(widget);
            if (twin != twins.constEnd()) {
                widget = twin.value();
                return widget->style();
            }
        }
        return QApplication::style();
    }
};

} // namespace

const char *const SheetTwin::Name = "qt_sheet_twin";

SheetTwin::SheetTwin(QWidget *control, QWidget *twin)
    : control(control)
    , twin(twin)
{
    twin->setParent(control);
    twin->setObjectName(QLatin1String(Name));
    twin->setVisible(false);
    twin->setAttribute(Qt::WA_TransparentForMouseEvents);
}

SheetTwin::~SheetTwin()
{
    TwinStyle::instance()->twins.remove(control);
}

void SheetTwin::setSheet(const QString &sheet)
{
    if (!twin || twin->styleSheet() == sheet) {
        return;
    }
    OwnSheet::set(control, twin, sheet);
    if (stylesControl) {
        QEvent change(QEvent::StyleChange);
        QCoreApplication::sendEvent(control, &change);
    }
}

void SheetTwin::giveItemsTo(QStyleOptionViewItem &option) const
{
    if (twin) {
        const QPalette::ColorGroup group = option.palette.currentColorGroup();
        option.widget = twin;
        option.palette = twin->palette();
        option.palette.setCurrentColorGroup(group);
    }
}

void SheetTwin::styleControl()
{
    stylesControl = true;
    TwinStyle *style = TwinStyle::instance();
    style->twins.insert(control, twin);
    control->setStyle(style);
    control->installEventFilter(this);
    followSheetStyle();

    if (auto *area = qobject_cast<QAbstractScrollArea *>(control)) {
        area->setAttribute(Qt::WA_StyledBackground);
        area->viewport()->setAutoFillBackground(false);
        area->viewport()->setAttribute(Qt::WA_Hover);
    }
}

bool SheetTwin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == control && event->type() == QEvent::StyleChange) {
        followSheetStyle();
    }
    return QObject::eventFilter(watched, event);
}

void SheetTwin::followSheetStyle()
{
    if (!twin) {
        return;
    }
    QStyle *style = control->style();
    if (style->inherits("QStyleSheetStyle")) {
        if (twin->style() != style) {
            twin->setStyle(style);
        }
    } else if (twin->testAttribute(Qt::WA_SetStyle)) {
        twin->setStyle(nullptr);
    }
}
