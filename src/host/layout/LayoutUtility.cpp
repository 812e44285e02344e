#include "host/layout/LayoutUtility.h"

#include "host/layout/ILayoutElement.h"
#include "host/scene/SceneObject.h"

namespace Quorvane::LayoutUtility {
namespace {

/// Keeps the largest opinion of the highest priority.
struct Vote {
    float size = 0;
    int priority = std::numeric_limits<int>::min();

    void Add(const ILayoutElement& element, float (ILayoutElement::*ask)(int) const, int axis)
    {
        const int rank = element.LayoutPriority();
        // An outranked element is not asked at all: measuring a text is costly.
        const float opinion = rank < priority ? -1 : (element.*ask)(axis);
        if (opinion >= 0 && (rank > priority || opinion > size))
            *this = {opinion, rank};
    }
};

const ILayoutElement* AsEnabledElement(const Component* component)
{
    return component->IsActiveAndEnabled() ? dynamic_cast<const ILayoutElement*>(component) : nullptr;
}

}

Sizes GetSizes(const SceneObject* object, int axis)
{
    if (!object)
        return {};
    Vote min, preferred, flexible;
    for (const Component* component : object->Components()) {
        if (const ILayoutElement* element = AsEnabledElement(component)) {
            min.Add(*element, &ILayoutElement::MinSize, axis);
            preferred.Add(*element, &ILayoutElement::PreferredSize, axis);
            flexible.Add(*element, &ILayoutElement::FlexibleSize, axis);
        }
    }
    return {min.size, std::max(min.size, preferred.size), flexible.size};
}

float GetMinSize(const SceneObject* object, int axis)
{
    return GetSizes(object, axis).min;
}

float GetPreferredSize(const SceneObject* object, int axis)
{
    return GetSizes(object, axis).preferred;
}

float GetFlexibleSize(const SceneObject* object, int axis)
{
    return GetSizes(object, axis).flexible;
}

bool IgnoresLayout(const SceneObject* object)
{
    return std::ranges::any_of(object->Components(), [](const Component* component) {
        const ILayoutElement* element = AsEnabledElement(component);
        return element && element->IgnoresLayout();
    });
}

}
