#include "controlplugins.h"
#include "fonts/fontfollower.h"

#include "bottomwidget.h"
#include "colorwidget.h"
#include "devicesizetable.h"
#include "gifwidget.h"
#include "imageeffect.h"
#include "maskwidget.h"
#include "screenwidget.h"
#include "tumblerdate.h"
#include "tumblertime.h"

#include <QCoreApplication>
#include <QWidget>

#include <type_traits>

// What the library brings to a new application font is its own: its controls, known by their
// classes, and the parts they are made of.  Every control of the collection is one, a
// container among them holding the application's widgets; so is every other widget class the
// library exports, listed below.

namespace {

template <class Control>
void own(bool container = false)
{
    static_assert(std::is_base_of<QWidget, Control>::value, "only widgets are walked");
    // Without a meta-object of its own the class would give its base's, and claim every
    // widget of that base.
    static_assert(QtPrivate::HasQ_OBJECT_Macro<Control>::Value, "a control needs Q_OBJECT");
    FontFollower::ownClass(&Control::staticMetaObject, container);
}

void ownClasses()
{
#define ZEB_PLUGIN(Class, objectName, container) own<Class>(container);
#include "plugintable.h"
#undef ZEB_PLUGIN

    // The widgets the collection does not offer.
    own<BottomWidget>();
    own<BoundedTableWidget>();
    own<ColorWidget>();
    own<GifWidget>();
    own<ImageEffect>();
    own<MaskWidget>();
    own<ScreenWidget>();
    own<TumblerDate>();
    own<TumblerTime>();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ownClasses)
