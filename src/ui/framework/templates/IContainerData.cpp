/*
 * Keeps an ordered list of contents and raises a signal after each change to it. Ids become fresh
 * copies from the factory before they join the list. The various ways to remove a content end in
 * RemoveAt, so listeners hear of them one by one.
 */
#include "ui/framework/templates/IContainerData.h"

#include "host/core/HostLog.h"
#include "ui/framework/layers/LayoutManager.h"

namespace Quorvane::SveldLayout {

ContentDataPtr IContainerData::AddContent(const QString& contentId)
{
    ObjectFactory& factory = LayoutManager::Factory();
    if (factory.Contents().ContainsKey(contentId))
        return AddContent(factory.GetContentData(contentId));
    HostLog::Error(Format("No Content with identifier '{0}' could be found in ObjectFactory.", contentId));
    return nullptr;
}

ContentDataPtr IContainerData::AddContent(ContentDataPtr data)
{
    if (data) {
        _contents.push_back(data);
        _contentAdded(data);
    }
    return data;
}

ContentDataPtr IContainerData::AddSpace(float height)
{
    ContentDataPtr space = AddContent("Space");
    if (space && std::abs(height - DefaultSpaceHeight) > 0.01f)
        space->SetValueOverride("Height", height);
    return space;
}

bool IContainerData::RemoveAt(int index)
{
    if (index < 0 || index >= Count())
        return false;
    // Moved out before the erase, so the content is still alive when the handlers receive it.
    const ContentDataPtr removed = std::move(_contents[index]);
    _contents.erase(_contents.begin() + index);
    _contentRemoved(index, removed);
    return true;
}

bool IContainerData::Remove(const ContentDataPtr& data)
{
    // For data that is not in the list, the index equals Count(), which RemoveAt refuses.
    return RemoveAt(static_cast<int>(std::ranges::find(_contents, data) - _contents.begin()));
}

void IContainerData::RemoveAllOfType(const QString& id)
{
    for (int index = Count() - 1; index >= 0; --index) {
        // Checked again because a removal handler may have shortened the list.
        if (index < Count() && _contents[index]->Id() == id)
            RemoveAt(index);
    }
}

void IContainerData::Clear()
{
    for (int index = Count() - 1; index >= 0; --index)
        RemoveAt(index);
}

}
