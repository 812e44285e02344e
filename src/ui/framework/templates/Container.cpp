/*
 * Fills the content parent from the data, and raises before it takes the data if that parent is
 * missing or has children.
 */
#include "ui/framework/templates/Container.h"

#include "host/core/Exception.h"

namespace Quorvane::SveldLayout {

void Container::Initialize(ContainerDataPtr data)
{
    if (!ContentParent())
        throw Exception("Content Parent must be set.");
    if (!ContentParent()->Children().empty())
        throw Exception("Content Parent must not have any children on initialization.");
    _data = std::move(data);
    ShowContentsOf(*_data);
}

}
