/*
 * Lets the text decide where the object has a label, whatever its children, and otherwise looks
 * for an active child that takes part in the layout.
 */
#include "ui/kit/fitting/IgnoredWhenEmpty.h"

#include "host/layout/LayoutUtility.h"
#include "host/text/TextGraphic.h"

namespace Quorvane::Veltaro {

bool IgnoredWhenEmpty::IgnoresLayout() const
{
    if (const TextGraphic* label = Object()->GetComponent<TextGraphic>())
        return label->Text().isEmpty();
    return std::ranges::none_of(Object()->Children(),
        [](const SceneObject* child) { return child->IsActiveSelf() && !LayoutUtility::IgnoresLayout(child); });
}

}
