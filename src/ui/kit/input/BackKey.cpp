/*
 * Routes a press of the back key through the layers under its object, from the last child to the
 * first, until one reports it as Taken. Within a layer, Offer walks the active screens from the
 * front and presses the first target it finds. The foreground layer turns a press that none of its
 * screens took into the Unclaimed signal.
 */
#include "ui/kit/input/BackKey.h"

#include "host/controls/Selectable.h"
#include "host/core/HostLog.h"
#include "host/input/Dispatch.h"
#include "host/input/Keyboard.h"
#include "host/input/PresentationGate.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/framework/templates/Layout.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Layers = Globals::Tags::LayoutParent;

BackKeyTarget* FirstTargetOf(const SceneObject& screen)
{
    BackKeyTarget* first = nullptr;
    for (BackKeyTarget* target : screen.GetComponentsInChildren<BackKeyTarget>()) {
        // The strict comparison keeps the one found first when two targets are of the same kind.
        if (target->IsActiveAndEnabled() && (!first || target->GetKind() < first->GetKind()))
            first = target;
    }
    return first;
}

enum class Outcome { Taken, PassedOn };

Outcome Offer(const SceneObject& layerRoot)
{
    const LayoutLayer* layer = LayoutManager::GetLayer(layerRoot.Tag());
    const SceneObject* shown = layer ? layer->MainParent() : nullptr;
    if (!shown || !shown->IsActiveInHierarchy())
        return Outcome::PassedOn;
    // This comes before any look at the screens, so a blocked layer swallows the press and no
    // layer behind it is asked.
    if (layer->IsInputBlocked())
        return Outcome::Taken;

    const auto& screens = shown->Children();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if (!(*screen)->IsActiveInHierarchy() || !(*screen)->GetComponent<Layout>())
            continue;
        // As a tap: nobody can have meant a screen that has not reached the display. The press came before this
        // frame, so judged at its start it is taken at most a frame too readily.
        if (const SceneObject* withholder = PresentationGate::Withholder(*screen, Clock::Now())) {
            HostLog::Info(PresentationGate::DescribeRefusal(*withholder, Clock::Now()));
            return Outcome::Taken;
        }
        if (BackKeyTarget* target = FirstTargetOf(**screen)) {
            target->Press();
            return Outcome::Taken;
        }
        // A covering layer is done after its front screen. On other layers the screens further
        // back are asked too.
        if (CoversThePage(layer->Tag()))
            return Outcome::Taken;
    }
    if (layer->Tag() == Layers.ForegroundLayout) {
        BackKey::Unclaimed()();
        return Outcome::Taken;
    }
    return Outcome::PassedOn;
}

}

BackKeyTarget::BackKeyTarget(Kind kind, Action action)
    : _kind(kind)
    , _action(std::move(action))
{
}

BackKeyTarget* BackKeyTarget::AddTo(SceneObject& object, Kind kind, Action action)
{
    return object.AddComponent<BackKeyTarget>(kind, std::move(action));
}

void BackKeyTarget::Press()
{
    // Without an action, the click does nothing on a control that cannot be used, yet Offer still
    // counts the press as Taken.
    _action ? _action() : Click(*Object());
}

void BackKeyTarget::Click(SceneObject& object)
{
    const Selectable* control = object.GetComponentInChildren<Selectable>();
    if (control && control->IsActiveAndEnabled() && control->IsInteractable())
        Dispatch::Send(control->Object(), EventTriggerType::PointerClick);
}

bool CoversThePage(const QString& layerTag)
{
    return layerTag == Layers.Overlay || layerTag == Layers.Popup || layerTag == Layers.Loading
        || layerTag == Layers.SystemPopup;
}

Signal<>& BackKey::Unclaimed()
{
    // Built at the first call, and shared by all callers from then on.
    static Signal<> unclaimed;
    return unclaimed;
}

void BackKey::OnUpdate()
{
    if (!Keyboard::WentDown(Keyboard::BackKey))
        return;
    const auto& layers = Object()->Children();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        // A child without a tag is no layer and is passed over.
        if (!(*layer)->Tag().isEmpty() && Offer(**layer) == Outcome::Taken)
            return;
    }
}

}
