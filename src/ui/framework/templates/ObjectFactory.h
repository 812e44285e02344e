#pragma once

#include "ui/framework/templates/LayoutData.h"
#include "ui/framework/templates/TemplateCatalog.h"

#include <map>

namespace Quorvane::SveldLayout {

/// Hands out data copies of the templates and makes their scene objects. A template is compiled when first asked for.
class ObjectFactory {
public:
    const TemplateCatalog& Layouts() const { return _layouts; }
    const TemplateCatalog& Contents() const { return _contents; }
    const TemplateCatalog& Containers() const { return _containers; }

    /// A fresh copy. Null, with an error line, when there is no such template.
    LayoutDataPtr GetLayoutData(const QString& key);
    ContentDataPtr GetContentData(const QString& key);
    ContainerDataPtr GetContainerData(const QString& key);

    /// Makes the scene object and links the data to it. Null without data, and with a warning without a parent.
    Layout* InstantiateLayout(const LayoutDataPtr& data, SceneObject* parent);
    Content* InstantiateContent(const ContentDataPtr& data, SceneObject* parent);
    Container* InstantiateContainer(const ContainerDataPtr& data, SceneObject* parent);
    Layout* InstantiateLayout(const QString& key, SceneObject* parent);
    Content* InstantiateContent(const QString& key, SceneObject* parent);
    Container* InstantiateContainer(const QString& key, SceneObject* parent);

private:
    template <class Data>
    using Originals = std::map<QString, std::shared_ptr<Data>>;

    template <class T, class Data>
    std::shared_ptr<Data> Copy(const TemplateCatalog& catalog, Originals<Data>& originals, const QString& key);
    /// The object, never active, under which each template that was used has its prefab.
    SceneObject* Shelf();

    TemplateCatalog _layouts{"templates/layouts"};
    TemplateCatalog _contents{"templates/contents"};
    TemplateCatalog _containers{"templates/containers"};
    Originals<LayoutData> _layoutOriginals;
    Originals<ContentData> _contentOriginals;
    Originals<ContainerData> _containerOriginals;
    Ref<SceneObject> _shelf;
};

}
