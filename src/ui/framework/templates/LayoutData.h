#pragma once

#include "foundation/data/SerializedDictionary.h"
#include "ui/framework/templates/ContainerData.h"
#include "ui/framework/templates/ContentData.h"

namespace Quorvane::SveldLayout {

class Layout;
class LayoutData;
using LayoutDataPtr = std::shared_ptr<LayoutData>;
using ContentMapping = SerializedDictionary<QString, ContentDataPtr>;
using ContainerMapping = SerializedDictionary<QString, ContainerDataPtr>;

/// One screen's copy of a layout template, with its named contents and containers. It can be shown again and again.
class LayoutData : public IStructureData<Layout>, public std::enable_shared_from_this<LayoutData> {
public:
    LayoutDataPtr Clone(const QString& id) const;
    /// Adopts a new scene object, with all named parts in it.
    void RelinkAndInitialize(Layout& instance);
    void SetLinkedObject(Layout* layout);

    ContentMapping& Contents() { return _contents; }
    ContainerMapping& Containers() { return _containers; }
    /// Both raise KeyNotFoundException for a name that the template does not have.
    ContentDataPtr GetContent(const QString& key) const;
    ContainerDataPtr GetContainer(const QString& key) const;

    /// The container of that name, or else the content of that name. Raises KeyNotFoundException without either.
    IContainerDataPtr FindContainer(const QString& containerId) const;
    ContentDataPtr AddContent(const QString& containerId, const QString& contentId);
    ContentDataPtr AddContent(const QString& containerId, ContentDataPtr data);

    bool IsClosed() const { return _isClosed; }
    bool IsInScene() const { return _isInScene; }
    void Close();
    void PrepareForReInstantiation();
    /// For navigating back, which also reopens a layout that is still on its way out.
    void ResetClosed() { _isClosed = false; }
    void BeginFadeOut() { _beginFadeOut(*this); }

    Signal<LayoutData&>& CloseEventHandler() { return _closed; }
    Signal<LayoutData&>& OnBeginFadeOut() { return _beginFadeOut; }
    Signal<Layout*>& OnLinkedObjectChanged() { return _linkedObjectChanged; }

    /// Names the object that owns this data. It then lives as long as the layout is shown, queued or in a history.
    void SetHolder(std::weak_ptr<const void> holder) { _holder = std::move(holder); }
    /// The pointer that layers and scene objects keep: it shares the holder, if there is one.
    LayoutDataPtr Retain();

private:
    ContentMapping _contents;
    ContainerMapping _containers;
    std::weak_ptr<const void> _holder;
    bool _isClosed = false;
    bool _isInScene = false;

    Signal<LayoutData&> _closed;
    Signal<LayoutData&> _beginFadeOut;
    Signal<Layout*> _linkedObjectChanged;
};

}
