#pragma once

namespace Quorvane {
class SceneObject;
}

/// What the enabled layout elements of an object ask for together; 0 when none has an opinion.
/// A group's sizes are those of the last layout pass.
namespace Quorvane::LayoutUtility {

struct Sizes {
    float min = 0;
    /// Never below `min`.
    float preferred = 0;
    float flexible = 0;
};

Sizes GetSizes(const SceneObject* object, int axis);
float GetMinSize(const SceneObject* object, int axis);
float GetPreferredSize(const SceneObject* object, int axis);
float GetFlexibleSize(const SceneObject* object, int axis);

bool IgnoresLayout(const SceneObject* object);

}
