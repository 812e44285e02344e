#pragma once

#include "ui/framework/templates/ContainerBase.h"
#include "ui/framework/templates/ContainerData.h"

namespace Quorvane::SveldLayout {

/// The scene side of a ContainerData.
class Container : public ContainerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    const ContainerDataPtr& Data() const { return _data; }
    /// Raises unless there is an empty content parent.
    void Initialize(ContainerDataPtr data);

private:
    ContainerDataPtr _data;
};

}
