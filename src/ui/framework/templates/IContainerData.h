#pragma once

#include "host/core/Signal.h"
#include "ui/framework/Namespace.h"

#include <QString>

namespace Quorvane::SveldLayout {

class ContentData;
using ContentDataPtr = std::shared_ptr<ContentData>;

/// What containers and contents have in common: a stack of contents, in display order.
class IContainerData {
public:
    static constexpr float DefaultSpaceHeight = 60;

    const std::vector<ContentDataPtr>& Contents() const { return _contents; }

    /// Adds a fresh copy of a content template. Null, with an error line, when there is no such template.
    ContentDataPtr AddContent(const QString& contentId);
    ContentDataPtr AddContent(ContentDataPtr data);
    ContentDataPtr AddSpace(float height = DefaultSpaceHeight);

    bool RemoveAt(int index);
    bool Remove(const ContentDataPtr& data);
    void RemoveAllOfType(const QString& id);
    void Clear();

    Signal<const ContentDataPtr&>& ContentAddedEventHandler() { return _contentAdded; }
    /// With the index that the content had.
    Signal<int, const ContentDataPtr&>& ContentRemovedEventHandler() { return _contentRemoved; }

protected:
    IContainerData() = default;
    ~IContainerData() = default;

private:
    int Count() const { return static_cast<int>(_contents.size()); }

    std::vector<ContentDataPtr> _contents;
    Signal<const ContentDataPtr&> _contentAdded;
    Signal<int, const ContentDataPtr&> _contentRemoved;
};

using IContainerDataPtr = std::shared_ptr<IContainerData>;

}
