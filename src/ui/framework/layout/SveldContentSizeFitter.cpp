/*
 * Fits an object to its source's size plus padding, within optional limits, at once or through an
 * animation. SetLayout measures and either leaves the work to the base class or starts Animate.
 * While _isAnimating is set, layout passes leave the size alone, and the routine ends with a plain
 * fit that picks up what changed meanwhile.
 */
#include "ui/framework/layout/SveldContentSizeFitter.h"

#include "host/frames/FrameLoop.h"
#include "host/values/Mathf.h"

namespace Quorvane::SveldUi {

void SveldContentSizeFitter::Settings::Read(TemplateMap& map)
{
    map.Read("horizontalFit", HorizontalFit);
    map.Read("verticalFit", VerticalFit);
    map.Read("isAnimated", IsAnimated);
    map.Read("animationTime", AnimationTime);
    map.Read("hasMinWidth", HasMinWidth);
    map.Read("hasMinHeight", HasMinHeight);
    map.Read("hasMaxWidth", HasMaxWidth);
    map.Read("hasMaxHeight", HasMaxHeight);
}

void SveldContentSizeFitter::SetSource(SceneObject* source)
{
    _source = source;
    MarkLayoutDirty();
}

void SveldContentSizeFitter::Apply()
{
    SetFit(0, CurrentSettings().HorizontalFit);
    SetFit(1, CurrentSettings().VerticalFit);
    MarkLayoutDirty();
}

void SveldContentSizeFitter::SetLayout(int axis)
{
    const bool animates = CurrentSettings().IsAnimated && !_skipsAnimation;
    // The flag lasts for one pass over both axes. It was read above, so axis 1 still skips its
    // animation.
    if (axis == 1)
        _skipsAnimation = false;
    if (Fit(axis) == FitMode::Unconstrained || _isAnimating)
        return;
    // A descendant is laid out after this object, which is too late for measuring it.
    if (_source && Object()->isAncestorOf(_source))
        LayoutRebuilder::ForceRebuild(_source);

    if (!animates)
        return ContentSizeFitter::SetLayout(axis);
    const RectTransformData start(*Object());
    RectTransformData end = start;
    // With a fitted size of 200 and a present size of 150, growth is 50 and SizeDelta rises by 50.
    const float growth = FittedSize(axis) - Object()->Size()[axis];
    end.SizeDelta[axis] += growth;
    constexpr float unnoticeable = 0.01f;
    if (std::abs(growth) > unnoticeable)
        StartRoutine(Animate(start, end));
}

void SveldContentSizeFitter::OnDisable()
{
    StopAllRoutines();
    // A stopped routine never reaches its own reset, and a flag left set would make SetLayout
    // return early from then on.
    _isAnimating = false;
    ContentSizeFitter::OnDisable();
}

float SveldContentSizeFitter::FittedSize(int axis)
{
    return ClampSize(axis, SizeOf(Source(), axis) + _padding.Calculate(this)[axis]);
}

float SveldContentSizeFitter::ClampSize(int axis, float size)
{
    // The maximum is applied last and wins over a larger minimum: size 50 with minimum 100 and
    // maximum 80 gives 80.
    const Settings& settings = CurrentSettings();
    if (axis == 0 ? settings.HasMinWidth : settings.HasMinHeight)
        size = std::max(size, (axis == 0 ? _minWidth : _minHeight).Calculate(this));
    if (axis == 0 ? settings.HasMaxWidth : settings.HasMaxHeight)
        size = std::min(size, (axis == 0 ? _maxWidth : _maxHeight).Calculate(this));
    return size;
}

void SveldContentSizeFitter::FitWithoutAnimation()
{
    if (_isAnimating || !IsActiveAndEnabled())
        return;
    ContentSizeFitter::SetLayout(0);
    ContentSizeFitter::SetLayout(1);
    // A group knows what the change does to its size only in the next layout pass.
    _skipsAnimation = true;
    MarkLayoutDirty();
}

Routine SveldContentSizeFitter::Animate(RectTransformData start, RectTransformData end)
{
    _isAnimating = true;
    co_await NextFrame();
    // With an AnimationTime of 0 the loop is skipped, so there is no division by zero and the end
    // state is set directly.
    for (float time = 0; time < CurrentSettings().AnimationTime;) {
        time += FrameLoop::DeltaTime();
        const float share = Mathf::Clamp01(time / CurrentSettings().AnimationTime);
        // The curve starts and ends gently: a share of 0.25 gives about 0.16, and 0.5 gives 0.5.
        RectTransformData::Lerp(start, end, share * share * (3 - 2 * share)).PushToTransform(*Object());
        co_await NextFrame();
    }
    end.PushToTransform(*Object());
    // Must be cleared first, since FitWithoutAnimation returns at once while it is set.
    _isAnimating = false;
    FitWithoutAnimation();
}

}
