#pragma once

#include "foundation/data/SingletonScriptableObject.h"
#include "ui/framework/layers/LayoutLayer.h"
#include "ui/framework/templates/ObjectFactory.h"

#include <QQmlListProperty>

namespace Quorvane::SveldLayout {

/// The asset that lists the display layers, and the way to show, close and navigate layouts by a layer's tag.
/// A tag that no layer has gives an error line and a null or false result.
class LayoutManager : public QObject, public SingletonScriptableObject<LayoutManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quorvane::SveldLayout::LayoutLayer> layers READ LayerList)
    Q_PROPERTY(QString transitionInLayerTag MEMBER _transitionInLayerTag)
    Q_PROPERTY(QString displayLayerTag MEMBER _displayLayerTag)
    Q_PROPERTY(QString transitionOutLayerTag MEMBER _transitionOutLayerTag)
    Q_PROPERTY(QString blockInputLayerTag MEMBER _blockInputLayerTag)
    Q_CLASSINFO("DefaultProperty", "layers")

public:
    static constexpr auto FilePath = "Quorvane/Resources/LayoutManager";

    const QList<LayoutLayer*>& Layers() const { return _layers; }
    SubLayerTags GetSubLayerTags() const;

    static ObjectFactory& Factory() { return Instance()._factory; }
    static LayoutLayer* GetLayer(const QString& tag);

    /// Shows a fresh copy of a layout template.
    static LayoutDataPtr Create(const QString& layoutId, const QString& parentTag, LayoutTransitionPtr transition = {});
    static LayoutDataPtr Create(LayoutDataPtr layout, const QString& layerTag, LayoutTransitionPtr transition = {});
    /// Closes the layout that the layer shows.
    static bool Close(const QString& layerTag, LayoutTransitionPtr transition = {});

    static LayoutDataPtr NavigateBack(const QString& layerTag);
    static bool CanNavigateBack(const QString& layerTag);
    static void ClearNavigationHistory(bool keepCurrent, const QString& layerTag);

private:
    QQmlListProperty<LayoutLayer> LayerList() { return {this, &_layers}; }

    QList<LayoutLayer*> _layers;
    QString _transitionInLayerTag;
    QString _displayLayerTag;
    QString _transitionOutLayerTag;
    QString _blockInputLayerTag;
    ObjectFactory _factory;
};

}
