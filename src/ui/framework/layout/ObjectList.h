#pragma once

#include "host/scene/SceneObject.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldUi {

/// Scene objects that a template names by their ids. An entry turns null when its object is gone.
struct ObjectList : std::vector<Ref<SceneObject>> {
    /// Takes one object or a list. An invalid value changes nothing.
    void Author(const QVariant& objects);
    QVariant Authored() const;
};

}
