#include "zebplugin.h"

#include "controlplugins.h"

ZebPlugin::ZebPlugin(QObject *parent)
    : QObject(parent)
{
#define ZEB_PLUGIN(Class, objectName, container) widgets.append(new Class##Plugin(this));
#include "plugintable.h"
#undef ZEB_PLUGIN
}

// The plugins are children of the collection; the list only points at them.
ZebPlugin::~ZebPlugin() = default;

QList<QDesignerCustomWidgetInterface *> ZebPlugin::customWidgets() const
{
    return widgets;
}
