/*
 * Copies, shows and closes one screen's data together with its named parts. Clone gives each
 * screen its own parts, RelinkAndInitialize ties them by key to a new scene object, and Close
 * tells the listeners once. After that, the closed flag has to be reset before the data can stay
 * in the scene again.
 */
#include "ui/framework/templates/LayoutData.h"

#include "host/core/Exception.h"
#include "host/core/HostLog.h"
#include "ui/framework/templates/Container.h"
#include "ui/framework/templates/Content.h"
#include "ui/framework/templates/Layout.h"

namespace Quorvane::SveldLayout {
namespace {

// Parts of the scene object whose key is not in the mapping are passed over and get no data.
template <class Part, class Mapping>
void RelinkParts(const std::vector<Part*>& parts, const Mapping& mapping)
{
    for (Part* part : parts) {
        if (mapping.ContainsKey(part->Key()))
            mapping[part->Key()]->RelinkAndInitialize(*part);
    }
}

}

LayoutDataPtr LayoutData::Clone(const QString& id) const
{
    auto copy = std::make_shared<LayoutData>();
    copy->CopyTemplate(*this, id);
    for (const auto& [key, container] : _containers)
        copy->_containers.Add(key, container->Clone(key));
    for (const auto& [key, content] : _contents)
        copy->_contents.Add(key, content->Clone(key));
    return copy;
}

void LayoutData::RelinkAndInitialize(Layout& instance)
{
    if (_isInScene) {
        HostLog::Warning("LayoutData has already been used for instantiation. "
                         "Using it more than once can lead to unexpected behaviour...");
    }
    // Both lists are taken before the parts fill themselves with further contents.
    const auto contents = instance.NamedParts<Content>();
    const auto containers = instance.NamedParts<Container>();
    SetLinkedObject(&instance);
    RelinkParts(contents, _contents);
    RelinkParts(containers, _containers);
    // The scene object stores what Retain() returns, so it also keeps the holder alive, if there
    // is one.
    instance.Initialize(Retain());
    // Data that was closed beforehand makes Initialize destroy the new object at once, so it does
    // not count as shown.
    _isInScene = !_isClosed;
    RaiseLinkedObjectCreated(instance);
}

void LayoutData::SetLinkedObject(Layout* layout)
{
    Link(layout);
    _linkedObjectChanged(layout);
}

ContentDataPtr LayoutData::GetContent(const QString& key) const
{
    if (!_contents.ContainsKey(key))
        throw KeyNotFoundException(Format("The layout '{0}' has no content '{1}'.", Id(), key));
    return _contents[key];
}

ContainerDataPtr LayoutData::GetContainer(const QString& key) const
{
    if (!_containers.ContainsKey(key))
        throw KeyNotFoundException(Format("The layout '{0}' has no container '{1}'.", Id(), key));
    return _containers[key];
}

ContentDataPtr LayoutData::AddContent(const QString& containerId, const QString& contentId)
{
    return FindContainer(containerId)->AddContent(contentId);
}

ContentDataPtr LayoutData::AddContent(const QString& containerId, ContentDataPtr data)
{
    return FindContainer(containerId)->AddContent(std::move(data));
}

void LayoutData::Close()
{
    // The flag is set before the handlers run, so a handler that calls Close() again returns here.
    if (std::exchange(_isClosed, true))
        return;
    // A handler may drop the last reference.
    const LayoutDataPtr self = Retain();
    _closed(*this);
    // Cleared after the handlers, so PrepareForReInstantiation() still refuses while they run.
    _isInScene = false;
}

void LayoutData::PrepareForReInstantiation()
{
    if (_isInScene)
        HostLog::Error("Cannot prepare layout for reinstantiation as long as it is displayed in the scene.");
    else
        _isClosed = false;
}

LayoutDataPtr LayoutData::Retain()
{
    const auto holder = _holder.lock();
    // The returned pointer leads to this data but counts as a reference to the holder. Without a
    // living holder, the data must itself be owned by a shared_ptr, or shared_from_this() throws.
    return holder ? LayoutDataPtr(holder, this) : shared_from_this();
}

IContainerDataPtr LayoutData::FindContainer(const QString& containerId) const
{
    if (_containers.ContainsKey(containerId))
        return _containers[containerId];
    // A name used for both a container and a content gives the container.
    if (_contents.ContainsKey(containerId))
        return _contents[containerId];
    throw KeyNotFoundException(Format("Container {0} could not be found.", containerId));
}

}
