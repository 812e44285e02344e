/*
 * Works out which reference and which current size apply below an object, then tells the
 * dependents beneath it. Each change restarts a routine that waits one frame, stores both results
 * and passes the notice on. Width, height and density are resolved separately, so each can come
 * from a different ancestor.
 */
#include "ui/framework/resolution/OverrideScreenProperties.h"

#include "ui/framework/resolution/ResolutionMonitor.h"

namespace Quorvane::SveldUi {

void OverrideScreenProperties::OverrideProperty::Author(const QVariant& value)
{
    // An invalid value changes nothing, so an entry keeps what it copied from the fallback.
    if (!value.isValid())
        return;
    const auto named = value.typeId() == QMetaType::QString ? ParseEnum<OverrideMode>(value.toString()) : std::nullopt;
    *this = named ? OverrideProperty{*named} : OverrideProperty{OverrideMode::Override, ReadNumbers(value, 1)[0]};
}

auto OverrideScreenProperties::Settings::operator[](ScreenProperty property) const -> const OverrideProperty&
{
    if (property == ScreenProperty::Dpi)
        return OptimizedDpiOverride;
    return property == ScreenProperty::Width ? OptimizedWidthOverride : OptimizedHeightOverride;
}

void OverrideScreenProperties::Settings::Read(TemplateMap& map)
{
    OptimizedWidthOverride.Author(map.Take("optimizedWidth"));
    OptimizedHeightOverride.Author(map.Take("optimizedHeight"));
    OptimizedDpiOverride.Author(map.Take("optimizedDpi"));
}

OverrideScreenProperties* OverrideScreenProperties::Around(const SceneObject* object)
{
    return _count > 0 && object ? object->GetComponentInParent<OverrideScreenProperties>() : nullptr;
}

void OverrideScreenProperties::OnResolutionChanged()
{
    // Several changes within one frame end in a single recalculation, as each call drops the
    // routine that is still waiting.
    StopAllRoutines();
    if (Object() && Object()->IsActiveInHierarchy())
        StartRoutine(RecalculateNextFrame());
}

Routine OverrideScreenProperties::RecalculateNextFrame()
{
    co_await NextFrame();
    using enum ScreenProperty;
    const ScreenInfo reference = ResolutionMonitor::GetOpimizedScreenInfo(CurrentSettings().ScreenConfigName);
    _optimizedOverride.Resolution = {
        OptimizedValue(Width, reference.Resolution.x), OptimizedValue(Height, reference.Resolution.y)};
    _optimizedOverride.Dpi = OptimizedValue(Dpi, reference.Dpi);
    // The density is always the monitor's own here, even where the reference density is
    // overridden.
    _currentOverride = {{CurrentValue(Width), CurrentValue(Height)}, ResolutionMonitor::CurrentDpi()};

    for (IResolutionDependency* dependency : Object()->GetComponentsInChildren<IResolutionDependency>()) {
        // Telling itself would start this routine again every frame. Nested overriders are told,
        // and recalculate a frame later.
        if (dependency != this)
            Guarded([dependency] { dependency->OnResolutionChanged(); });
    }
}

OverrideScreenProperties* OverrideScreenProperties::Overrider(ScreenProperty property)
{
    const OverrideMode mode = CurrentSettings()[property].Mode;
    // ActualScreenProperty ends the search with null, which also hides any override further out.
    // Only Inherit goes on.
    if (mode != OverrideMode::Inherit)
        return mode == OverrideMode::Override ? this : nullptr;
    // The search starts at the parent because Around() also looks at the object it is given, and
    // would find this one again.
    OverrideScreenProperties* enclosing = Around(Object()->Parent());
    return enclosing ? enclosing->Overrider(property) : nullptr;
}

// An object 400 wide with `optimizedWidth: 800` gives 800 here and 400 in CurrentValue().
float OverrideScreenProperties::OptimizedValue(ScreenProperty property, float ofReferenceScreen)
{
    OverrideScreenProperties* overrider = Overrider(property);
    return overrider ? overrider->CurrentSettings()[property].Value : ofReferenceScreen;
}

// Meant for Width and Height only, as any other property would yield the height.
float OverrideScreenProperties::CurrentValue(ScreenProperty property)
{
    const OverrideScreenProperties* overrider = Overrider(property);
    const Vector2 size = overrider ? overrider->Object()->Size() : ResolutionMonitor::CurrentResolution();
    return property == ScreenProperty::Width ? size.x : size.y;
}

}
