/*
 * Collects changed graphics in one shared list and rebuilds them together when the frame loop asks
 * for layout. Changes only mark a graphic; RebuildDirty settles the layout first and then
 * alternates between rebuilding and layout, as each can dirty the other. Fades run as a routine
 * that moves the shown tint frame by frame. The drawing item is made on demand and follows the
 * component's size and enabling.
 */
#include "host/graphics/Graphic.h"

#include "host/core/HostLog.h"
#include "host/frames/FrameLoop.h"
#include "host/graphics/CanvasGroup.h"
#include "host/graphics/RectMask.h"
#include "host/layout/LayoutRebuilder.h"
#include "host/scene/Scene.h"

namespace Quorvane {
namespace {

/// A rebuild may change the layout and so dirty other graphics. What never settles waits for the next pass.
constexpr int MaxRounds = 4;

std::vector<Ref<Graphic>> dirtyGraphics;

}

void Graphic::SetTint(Color tint)
{
    _fade.Stop();
    _fadeTarget.reset();
    ShowTint(tint);
}

void Graphic::CrossFadeColor(Color target, float duration, bool useAlpha)
{
    if (!useAlpha)
        target.a = _tint.a;
    const bool fades = duration > 0 && target != _tint && IsActiveAndEnabled();
    // Stops the old fade even when a new one follows. It also clears the target, so the new one
    // must be stored after this and before Fade starts reading it.
    SetTint(fades ? _tint : target);
    if (fades) {
        _fadeTarget = target;
        _fade = StartRoutine(Fade(_tint, duration));
    }
}

bool Graphic::Raycast(Vector2 worldPoint) const
{
    return _raycastTarget && IsActiveAndEnabled() && Object()->LocalRect().Contains(Object()->WorldToLocal(worldPoint))
        && IsRaycastLocationValid(worldPoint) && CanvasGroup::AllowsRaycasts(Object())
        && RectMask::Shows(Object(), worldPoint);
}

void Graphic::SetVerticesDirty()
{
    [[maybe_unused]] static const auto connection =
        FrameLoop::LayoutRequested().Connect(Owner::Forever(), &Graphic::RebuildDirty);
    if (IsActiveAndEnabled() && !std::exchange(_dirty, true))
        dirtyGraphics.emplace_back(this);
}

void Graphic::SetLayoutDirty()
{
    if (IsActiveAndEnabled())
        LayoutRebuilder::MarkForRebuild(Object());
}

void Graphic::SetAllDirty()
{
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::RebuildDirty()
{
    LayoutRebuilder::Flush();
    for (int round = 0; round < MaxRounds && !dirtyGraphics.empty(); ++round) {
        for (const Ref<Graphic>& graphic : std::exchange(dirtyGraphics, {})) {
            if (!graphic)
                continue;
            if (graphic->IsActiveAndEnabled())
                Guarded([&graphic] { graphic->Rebuild(); });
            // Rebuild may have destroyed the graphic, hence the second test. The flag is cleared
            // only now, so a graphic that marks itself while rebuilding is not queued again.
            if (graphic)
                graphic->_dirty = false;
        }
        LayoutRebuilder::Flush();
    }
}

QQuickItem* Graphic::Item()
{
    if (!_item) {
        _item = CreateItem().release();
        _item->setParent(Object());
        _item->setZ(-1);
        _item->setSize(Object()->size());
        _item->setVisible(IsEnabled());
        _item->setParentItem(Object());
    }
    return _item;
}

void Graphic::OnEnable()
{
    if (_item) {
        _item->setSize(Object()->size());
        _item->setVisible(true);
    }
    SetAllDirty();
}

void Graphic::OnDisable()
{
    // A fade that is cut off must not leave a control looking half pressed.
    if (_fadeTarget)
        SetTint(*_fadeTarget);
    if (_item)
        _item->setVisible(false);
    // SetLayoutDirty would skip a graphic that is no longer active and enabled.
    LayoutRebuilder::MarkForRebuild(Object());
}

void Graphic::OnDestroy()
{
    if (_item)
        Scene::DeleteAtEndOfFrame(_item);
}

void Graphic::OnRectChanged()
{
    if (_item)
        _item->setSize(Object()->size());
    SetVerticesDirty();
}

Routine Graphic::Fade(Color from, float duration)
{
    // With a duration of 1 and frames of 0.25, this shows 0, 0.25, 0.5 and 0.75 of the way, and
    // SetTint then lands exactly on the target. The loop uses ShowTint because SetTint would stop
    // this very routine.
    for (float elapsed = 0; elapsed < duration; elapsed += FrameLoop::DeltaTime()) {
        ShowTint(Mathf::Lerp(from, *_fadeTarget, elapsed / duration));
        co_await NextFrame();
    }
    SetTint(*_fadeTarget);
}

void Graphic::ShowTint(Color tint)
{
    if (std::exchange(_tint, tint) != tint)
        OnTintChanged();
}

}
