/*
 * Looks up the front screen in each frame, gives one of its fields the keyboard when that screen
 * has changed, and records which field is being typed in. Remember writes the pairs of screen and
 * field in _typed, and Focus reads them when the screen returns. _heard lists the fields whose
 * signals are connected already. Submitted and Tabbed work from the screen that the field lies on,
 * not from the front one.
 */
#include "ui/kit/input/FieldFocus.h"

#include "host/controls/ScrollRect.h"
#include "host/input/Dispatch.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/framework/templates/Layout.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/input/BackKey.h"

namespace Quorvane::Veltaro {
namespace {

// Climbs the parents, so the screen counts as lying in itself, and a null object lies nowhere.
bool Lies(const SceneObject* object, const SceneObject& screen)
{
    for (; object; object = object->Parent()) {
        if (object == &screen)
            return true;
    }
    return false;
}

bool CanType(const InputField* field)
{
    return field && field->IsActiveAndEnabled() && field->IsInteractable();
}

// The nearest object with a Layout, from the field's own upwards, or null when there is none.
SceneObject* ScreenOf(const InputField& field)
{
    SceneObject* screen = field.Object();
    while (screen && !screen->GetComponent<Layout>())
        screen = screen->Parent();
    return screen;
}

/// The layout that a transition of the layer brings in, or null when it only takes one away.
SceneObject* Arriving(const LayoutLayer& layer)
{
    // The displayed layout alone does not tell whether it is coming or going. The tag of its
    // parent does: under the transition-in sub-layer it is arriving.
    const LayoutDataPtr head = layer.CurrentlyDisplayedLayout();
    SceneObject* object = head && head->IsInScene() ? head->Object() : nullptr;
    const SceneObject* subLayer = object ? object->Parent() : nullptr;
    const bool comesIn =
        subLayer && subLayer->Tag() == LayoutManager::Instance().GetSubLayerTags().TransitionInLayerTag;
    return comesIn && object->IsActiveInHierarchy() ? object : nullptr;
}

}

// Asks the layers from the last child back. A shown layer whose input is blocked decides at once,
// even with null, so that no screen behind it gets the keys. A foreground or covering layer
// without an active screen lets the search go on.
SceneObject* FieldFocus::FrontScreen(const SceneObject& layers)
{
    const auto& roots = layers.Children();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        const LayoutLayer* layer = (*root)->Tag().isEmpty() ? nullptr : LayoutManager::GetLayer((*root)->Tag());
        const SceneObject* shown = layer ? layer->MainParent() : nullptr;
        if (!shown || !shown->IsActiveInHierarchy())
            continue;
        // Taps wait for the end of a transition, but nobody waits for it before typing.
        if (layer->IsInputBlocked())
            return Arriving(*layer);
        // Notifications, the home page's panel and the background leave the input to what lies beneath them.
        if (!CoversThePage(layer->Tag()) && layer->Tag() != Globals::Tags::LayoutParent.ForegroundLayout)
            continue;
        const auto& screens = shown->Children();
        for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
            if ((*screen)->IsActiveInHierarchy() && (*screen)->GetComponent<Layout>())
                return *screen;
        }
    }
    return nullptr;
}

void FieldFocus::OnUpdate()
{
    SceneObject* front = FrontScreen(*Object());
    // Focusing starts when the front screen changes, so someone who leaves a field is not pulled
    // back into it while the same screen stays in front.
    if (front != _front.Get()) {
        _front = front;
        _focusing = front != nullptr;
    }
    // A field may become usable a few frames after its screen.
    if (_focusing)
        _focusing = !Focus(*front);
    if (front)
        Remember(*front);
}

bool FieldFocus::Focus(SceneObject& screen)
{
    // Pairs that have lost their screen or field go first, so that the loop below does not meet
    // them.
    std::erase_if(_typed, [](const Typed& typed) { return !typed.screen || !typed.field; });
    // A field of this screen that has the keyboard already keeps it, and counts as success.
    if (const InputField* typing = InputField::BeingTyped(); typing && Lies(typing->Object(), screen))
        return true;
    for (const Typed& typed : _typed) {
        // A remembered field that cannot be used now is passed over, and the first usable one is
        // selected instead.
        if (typed.screen.Get() == &screen && CanType(typed.field)) {
            typed.field->Resume();
            return true;
        }
    }
    const auto fields = screen.GetComponentsInChildren<InputField>();
    const auto first = std::ranges::find_if(fields, CanType);
    if (first != fields.end())
        (*first)->Select();
    // False means that the screen has fields but none is usable yet, which makes OnUpdate try
    // again in the next frame.
    return fields.empty() || first != fields.end();
}

void FieldFocus::Remember(SceneObject& screen)
{
    InputField* typing = InputField::BeingTyped();
    if (!typing || !Lies(typing->Object(), screen))
        return;
    // One pair for each screen: typing in a second field replaces the first one.
    const auto same = std::ranges::find_if(_typed, [&](const Typed& typed) { return typed.screen.Get() == &screen; });
    if (same == _typed.end())
        _typed.push_back({&screen, typing});
    else
        same->field = typing;

    std::erase_if(_heard, [](const Ref<InputField>& field) { return !field; });
    // Remember runs in every frame with a front screen. Without this check the field would be
    // connected again and again, and one return would press the action many times.
    if (std::ranges::find(_heard, typing, &Ref<InputField>::Get) != _heard.end())
        return;
    _heard.emplace_back(typing);
    // The callbacks hold a Ref and test it, as the field may be gone when they run.
    typing->Submitted().Connect(this, [this, field = Ref(typing)](const QString&) {
        if (field)
            Submitted(*field);
    });
    typing->TabPressed().Connect(this, [this, field = Ref(typing)](bool forward) {
        if (field)
            Tabbed(*field, forward);
    });
}

void FieldFocus::Submitted(const InputField& field)
{
    SceneObject* screen = ScreenOf(field);
    const auto actions = screen ? screen->GetComponentsInChildren<MainAction>() : std::vector<MainAction*>();
    // With two or more main actions there is no telling which one is meant, so none is pressed.
    const Selectable* action =
        actions.size() == 1 ? actions[0]->Object()->GetComponentInChildren<Selectable>() : nullptr;
    // As a tap would: a grey one says what is missing.
    if (action && action->IsActiveAndEnabled())
        Dispatch::Send(action->Object(), EventTriggerType::PointerClick);
}

void FieldFocus::Tabbed(const InputField& field, bool forward)
{
    SceneObject* screen = ScreenOf(field);
    std::vector<InputField*> fields =
        screen ? screen->GetComponentsInChildren<InputField>() : std::vector<InputField*>();
    // The field itself stays in the list even if it can no longer be typed in, because the step is
    // counted from its place.
    std::erase_if(fields, [&field](const InputField* other) { return other != &field && !CanType(other); });
    const auto at = std::ranges::find(fields, &field);
    if (at == fields.end() || fields.size() < 2)
        return;
    // After the last comes the first again, as in any form.
    const auto count = static_cast<std::ptrdiff_t>(fields.size());
    // Going back adds count - 1 instead of subtracting 1, which keeps the sum from turning
    // negative. Of 3 fields, back from 0 gives (0 + 2) % 3 = 2, and forward from 2 gives 3 % 3 =
    // 0.
    const std::ptrdiff_t next = (at - fields.begin() + (forward ? 1 : count - 1)) % count;
    InputField& chosen = *fields[static_cast<size_t>(next)];
    chosen.Select();
    // Nothing is typed into a field out of sight.
    if (auto* view = chosen.Object()->GetComponentInParent<ScrollRect>())
        view->BringIntoView(*chosen.Object());
}

}
