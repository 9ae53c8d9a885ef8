#ifndef ZEBPLUGIN_H
#define ZEBPLUGIN_H

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

// The Designer collection: one plugin per row of plugintable.h, created in table order.
// Not exported; Designer reaches it only through the plugin entry points.
class ZebPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")

public:
    explicit ZebPlugin(QObject *parent = nullptr);
    ~ZebPlugin() override;

    QList<QDesignerCustomWidgetInterface *> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface *> widgets;
};

#endif // ZEBPLUGIN_H
