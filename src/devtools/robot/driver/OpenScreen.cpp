/*
 * Reads the open screens out of the scene, together with the words that can be seen on them. All
 * walks from layer to sub-layer to layout, and Top picks from its result, so both rely on the same
 * order from front to back. Texts, signatures and descriptions go through WordingOf, which leaves
 * out whatever is not shown. Nothing is cached: each call reads the scene as it is at that moment.
 */
#include "devtools/robot/driver/OpenScreen.h"

#include "host/text/TextGraphic.h"
#include "host/values/Format.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/framework/templates/Layout.h"
#include "ui/kit/base/Globals.h"

#include <ranges>

namespace Quorvane::Veltaro {
namespace {

/// The roots of the layers that have been used, from the front to the back.
std::vector<SceneObject*> LayerRoots()
{
    // A layer without a main parent has no root to offer yet. Later siblings lie in front, so the
    // highest index comes first.
    std::vector<SceneObject*> roots;
    for (const LayoutLayer* layer : LayoutManager::Instance().Layers()) {
        if (SceneObject* display = layer->MainParent())
            roots.push_back(display->Parent());
    }
    std::ranges::sort(roots, std::greater(), &SceneObject::SiblingIndex);
    return roots;
}

// A layout that is to be destroyed, has been taken out of the scene or sits under a fade-out
// parent counts as gone.
bool IsStaying(const SceneObject& object)
{
    return !object.IsDoomed() && object.Parent() && object.Parent()->Tag() != Globals::Tags::Custom.FadeOut.Id;
}

}

std::vector<OpenScreen> OpenScreen::All()
{
    std::vector<OpenScreen> screens;
    for (const SceneObject* layer : LayerRoots()) {
        for (const SceneObject* subLayer : layer->Children() | std::views::reverse) {
            for (SceneObject* object : subLayer->Children() | std::views::reverse) {
                // An object without a layout, or whose layout has no data yet, has no template to
                // name and is passed over.
                const auto* layout = object->GetComponent<SveldLayout::Layout>();
                if (layout && layout->Data() && IsStaying(*object))
                    screens.push_back({layer->Tag(), layout->Data()->Id(), object});
            }
        }
    }
    return screens;
}

std::optional<OpenScreen> OpenScreen::Top()
{
    constexpr auto& layers = Globals::Tags::LayoutParent;
    for (const OpenScreen& screen : All()) {
        if (screen.layer != layers.Notifications.Id && screen.layer != layers.BackgroundLayout.Id)
            return screen;
    }
    return std::nullopt;
}

bool OpenScreen::IsAnyMoving()
{
    return std::ranges::any_of(LayoutManager::Instance().Layers(), &LayoutLayer::IsInputBlocked);
}

bool OpenScreen::IsShown(const SceneObject& object)
{
    // One faded ancestor hides everything below it. Opacities are not multiplied, so 0.5 inside
    // 0.5 still counts as shown.
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (qFuzzyIsNull(each->opacity()) || each->IsDoomed())
            return false;
    }
    return object.IsActiveInHierarchy();
}

QString OpenScreen::WordingOf(const TextGraphic& text)
{
    if (!text.IsEnabled() || text.GetColor().a == 0 || !IsShown(*text.Object()))
        return {};
    // Runs of white space shrink to one space, so a different line break does not make a different
    // wording.
    return QString(text.ShownText()).remove(QChar::ObjectReplacementCharacter).simplified();
}

QStringList OpenScreen::TextsOf(const SceneObject& object)
{
    QStringList texts;
    for (const TextGraphic* text : object.GetComponentsInChildren<TextGraphic>())
        texts += WordingOf(*text);
    texts.removeAll(QString());
    return texts;
}

bool OpenScreen::IsOpen() const
{
    return root && IsStaying(*root);
}

QString OpenScreen::Signature() const
{
    // "Trial 3 of 10" and "Trial 4 of 10" give the same signature. The digits of the template's
    // own name are kept.
    return templateId + '\n' + Texts().join('\n').removeIf([](QChar letter) { return letter.isDigit(); });
}

QString OpenScreen::ToString() const
{
    return Format("{0} on {1} [{2}]", templateId, layer, Texts().join(" | "));
}

}
