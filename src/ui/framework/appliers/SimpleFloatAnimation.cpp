/*
 * Forwards each animated float to the ValueCalls listed in the template, in list order.
 */
#include "ui/framework/appliers/SimpleFloatAnimation.h"

#include "foundation/extensions/ComponentExtensions.h"

namespace Quorvane::Veltaro {

SimpleFloatAnimation::SimpleFloatAnimation()
{
    // Connected once, in the constructor, so it serves each run that Play starts.
    ApplyAnimationValueCallback().Connect(this, [this](float value) {
        for (const ValueCall* call : _calls)
            call->Invoke({value});
    });
}

RoutineHandle SimpleFloatAnimation::DoPlay(
    float from, float to, float duration, float delay, std::function<void(float)> applyValue)
{
    return AnimateFloat(this, from, to, duration, std::move(applyValue), delay);
}

}
