/*
 * Turns template files into data copies, and data copies into scene objects. The first request for
 * a key compiles the template under an inactive shelf object and builds an original from it; that
 * request and later ones receive clones of the original. To show a clone, its file is instantiated
 * again under the real parent and the two are linked. The originals hold the prefab and the named
 * parts, so clones need no further search through the template.
 */
#include "ui/framework/templates/ObjectFactory.h"

#include "host/app/Templates.h"
#include "host/core/Exception.h"
#include "host/core/HostLog.h"
#include "host/core/TypeName.h"
#include "ui/framework/templates/Container.h"
#include "ui/framework/templates/Content.h"
#include "ui/framework/templates/Layout.h"

namespace Quorvane::SveldLayout {
namespace {

template <class T>
T& Instantiate(const QString& asset, SceneObject* parent)
{
    SceneObject* object = Templates::Instantiate(asset, parent);
    if (T* component = object->GetComponent<T>())
        return *component;
    // A root without the component would otherwise stay behind under the parent, as the exception
    // leaves the caller no pointer to it.
    object->DestroyImmediately();
    throw Exception(Format("The root of the template '{0}' has no {1}.", asset, ShortTypeName(typeid(T))));
}

template <class Data, class T>
std::shared_ptr<Data> DataOfPrefab(const QString& id, const QString& asset, T& prefab)
{
    auto data = std::make_shared<Data>();
    data->SetTemplate(id, asset, prefab);
    // A layout's data also lists its keyed parts. They get their key as id and an empty asset,
    // since they are made along with the layout and not from a file of their own.
    if constexpr (std::same_as<T, Layout>) {
        for (Container* part : prefab.template NamedParts<Container>())
            data->Containers().Add(part->Key(), DataOfPrefab<ContainerData>(part->Key(), {}, *part));
        for (Content* part : prefab.template NamedParts<Content>())
            data->Contents().Add(part->Key(), DataOfPrefab<ContentData>(part->Key(), {}, *part));
    }
    return data;
}

template <class T, class Data>
T* CreateObject(std::shared_ptr<Data> data, SceneObject* parent)
{
    if (!data)
        return nullptr;
    if (!parent) {
        HostLog::Warning("Parent is null: Probably the layout is already closed. Skipping object instantiation.");
        return nullptr;
    }
    T& instance = Instantiate<T>(data->Asset(), parent);
    // The object is named first, so whatever runs during the linking already sees the id as its
    // name.
    instance.Object()->SetName(data->Id());
    data->RelinkAndInitialize(instance);
    return &instance;
}

}

template <class T, class Data>
std::shared_ptr<Data> ObjectFactory::Copy(
    const TemplateCatalog& catalog, Originals<Data>& originals, const QString& key)
{
    // Tested before the map is touched, so an unknown key leaves no entry behind.
    if (!catalog.ContainsKey(key)) {
        HostLog::Error(Format("ObjectFactory: Could not find {0} with key '{1}'", ShortTypeName(typeid(Data)), key));
        return nullptr;
    }
    // A new key starts as a null entry. If the compilation below throws, the entry stays null and
    // the next request tries again.
    std::shared_ptr<Data>& original = originals[key];
    // An original whose prefab is gone is built anew, because its clones would take over the null
    // pointer.
    if (!original || !original->LinkedPrefab())
        original = DataOfPrefab<Data>(key, catalog.AssetOf(key), Instantiate<T>(catalog.AssetOf(key), Shelf()));
    // The original itself is not handed out, so values set on one copy do not reach the next.
    return original->Clone(key);
}

LayoutDataPtr ObjectFactory::GetLayoutData(const QString& key)
{
    return Copy<Layout>(_layouts, _layoutOriginals, key);
}

ContentDataPtr ObjectFactory::GetContentData(const QString& key)
{
    return Copy<Content>(_contents, _contentOriginals, key);
}

ContainerDataPtr ObjectFactory::GetContainerData(const QString& key)
{
    return Copy<Container>(_containers, _containerOriginals, key);
}

Layout* ObjectFactory::InstantiateLayout(const LayoutDataPtr& data, SceneObject* parent)
{
    return CreateObject<Layout>(data, parent);
}

Content* ObjectFactory::InstantiateContent(const ContentDataPtr& data, SceneObject* parent)
{
    return CreateObject<Content>(data, parent);
}

Container* ObjectFactory::InstantiateContainer(const ContainerDataPtr& data, SceneObject* parent)
{
    return CreateObject<Container>(data, parent);
}

Layout* ObjectFactory::InstantiateLayout(const QString& key, SceneObject* parent)
{
    return InstantiateLayout(GetLayoutData(key), parent);
}

Content* ObjectFactory::InstantiateContent(const QString& key, SceneObject* parent)
{
    return InstantiateContent(GetContentData(key), parent);
}

Container* ObjectFactory::InstantiateContainer(const QString& key, SceneObject* parent)
{
    return InstantiateContainer(GetContainerData(key), parent);
}

SceneObject* ObjectFactory::Shelf()
{
    // Made on first use, and again if the earlier one is gone.
    if (!_shelf) {
        _shelf = SceneObject::Create("Templates");
        _shelf->SetActive(false);
        _shelf->SetSurvivesSceneLoads(true);
    }
    return _shelf;
}

}
