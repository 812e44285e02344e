#pragma once

#include "host/scene/SceneObject.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldLayout {

/// The tags that mark the sub-layers among the children of a layer's root.
struct SubLayerTags {
    QString TransitionInLayerTag;
    QString DisplayLayerTag;
    QString TransitionOutLayerTag;
    QString BlockInputLayerTag;
};

struct SubLayers {
    Ref<SceneObject> TransitionInLayer;
    Ref<SceneObject> DisplayLayer;
    Ref<SceneObject> TransitionOutLayer;
    Ref<SceneObject> InputBlocker;

    bool AllowTransitions() const { return TransitionInLayer && DisplayLayer && TransitionOutLayer; }
};

}
