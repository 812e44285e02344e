#pragma once

#include "ui/framework/templates/IContainerData.h"
#include "ui/framework/templates/IStructureData.h"

namespace Quorvane::SveldLayout {

class Container;
class ContainerData;
using ContainerDataPtr = std::shared_ptr<ContainerData>;

/// An area into which contents are stacked.
class ContainerData : public IStructureData<Container>,
                      public IContainerData,
                      public std::enable_shared_from_this<ContainerData> {
public:
    /// With a clone of each content.
    ContainerDataPtr Clone(const QString& id) const;
    /// Adopts a new scene object and fills it.
    void RelinkAndInitialize(Container& instance);
};

}
