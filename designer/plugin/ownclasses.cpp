#include "controlplugins.h"
#include "fonts/fontfollower.h"

#include "bottomwidget.h"
#include "colorwidget.h"
#include "gifwidget.h"
#include "imageeffect.h"
#include "maskwidget.h"
#include "screenwidget.h"
#include "tumblerdate.h"
#include "tumblertime.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QWidget>

#include <type_traits>

// What the library brings to a new application font is its own: its controls, known by their
// classes, and the parts they are made of.  Every control of the collection is one, a
// container among them holding the application's widgets; so is every other widget class the
// library exports, listed below (a plugin test holds the list complete).

namespace {

template <class Control>
void own(const char *name, bool container = false)
{
    static_assert(std::is_base_of<QWidget, Control>::value, "only widgets are walked");
    // A class without a meta-object of its own (no Q_OBJECT, which an override of qt_metacall
    // can hide from a check at compile time) gives its base's, and would claim every widget of
    // that base: its meta-object must carry its own name.
    const bool itsOwn = qstrcmp(Control::staticMetaObject.className(), name) == 0;
    Q_ASSERT_X(itsOwn, name, "a widget class of the library needs a meta-object of its own");
    if (itsOwn) {
        FontFollower::ownClass(&Control::staticMetaObject, container);
    }
}

#define ZEB_OWN_CLASS(Class) own<Class>(#Class)

void ownClasses()
{
#define ZEB_PLUGIN(Class, objectName, container) own<Class>(#Class, container);
#include "plugintable.h"
#undef ZEB_PLUGIN

    // The widgets the collection does not offer.
    ZEB_OWN_CLASS(BottomWidget);
    ZEB_OWN_CLASS(ColorWidget);
    ZEB_OWN_CLASS(GifWidget);
    ZEB_OWN_CLASS(ImageEffect);
    ZEB_OWN_CLASS(MaskWidget);
    ZEB_OWN_CLASS(ScreenWidget);
    ZEB_OWN_CLASS(TumblerDate);
    ZEB_OWN_CLASS(TumblerTime);
}

#undef ZEB_OWN_CLASS

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ownClasses)
