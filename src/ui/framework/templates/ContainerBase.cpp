/*
 * Mirrors a list of contents as scene objects: first those already there, then each one added or
 * removed. The list of shown pairs links a content to its object.
 */
#include "ui/framework/templates/ContainerBase.h"

#include "ui/framework/layers/LayoutManager.h"
#include "ui/framework/templates/Content.h"

namespace Quorvane::SveldLayout {

void ContainerBase::ShowContentsOf(IContainerData& data)
{
    // By index, since a content's creation handler may add more.
    for (size_t index = 0; index < data.Contents().size(); ++index)
        Show(ContentDataPtr(data.Contents()[index]));
    // Connected only after the loop, which also reaches contents added meanwhile; connected
    // earlier, those would be shown twice.
    data.ContentAddedEventHandler().Connect(this, [this](const ContentDataPtr& content) { Show(content); });
    data.ContentRemovedEventHandler().Connect(this, [this](int, const ContentDataPtr& content) { Remove(content); });
}

void ContainerBase::Show(const ContentDataPtr& content)
{
    if (Content* instance = LayoutManager::Factory().InstantiateContent(content, _contentParent))
        _shown.emplace_back(content.get(), instance->Object());
}

void ContainerBase::Remove(const ContentDataPtr& content)
{
    const auto shown = std::ranges::find_if(_shown, [&](const auto& entry) { return entry.first == content.get(); });
    if (shown == _shown.end())
        return;
    if (SceneObject* object = shown->second)
        object->Destroy();
    // The entry goes even when the object is already gone.
    _shown.erase(shown);
}

}
