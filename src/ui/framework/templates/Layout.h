#pragma once

#include "ui/framework/templates/LayoutData.h"

namespace Quorvane::SveldLayout {

/// The scene side of a LayoutData: either one closes when the other does.
class Layout : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    const LayoutDataPtr& Data() const { return _data; }

    /// The contents or containers below this layout that have a key, outer ones first.
    template <class Part>
    std::vector<Part*> NamedParts() const
    {
        auto parts = Object()->GetComponentsInChildren<Part>(true);
        std::erase_if(parts, [](const Part* part) { return part->Key().isEmpty(); });
        return parts;
    }

    void Initialize(LayoutDataPtr data);
    /// Raises ArgumentException for any data but its own.
    void Close(const LayoutData& closedLayout);

protected:
    void OnDestroy() override;

private:
    LayoutDataPtr _data;
    bool _isClosing = false;
};

}
