/*
 * Copies a container with its contents, and ties it to a scene object. Cloned contents keep their
 * ids.
 */
#include "ui/framework/templates/ContainerData.h"

#include "ui/framework/templates/Container.h"
#include "ui/framework/templates/ContentData.h"

namespace Quorvane::SveldLayout {

ContainerDataPtr ContainerData::Clone(const QString& id) const
{
    auto copy = std::make_shared<ContainerData>();
    copy->CopyTemplate(*this, id);
    for (const ContentDataPtr& content : Contents())
        copy->AddContent(content->Clone(content->Id()));
    return copy;
}

void ContainerData::RelinkAndInitialize(Container& instance)
{
    Link(&instance);
    // Runs before the event is raised, so its handlers meet a filled container.
    instance.Initialize(shared_from_this());
    RaiseLinkedObjectCreated(instance);
}

}
