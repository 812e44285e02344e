/*
 * Keeps the last measured screen, decides which screen configurations are active and tells
 * dependents when something has changed. Update() and the setters for the fallback references lead
 * to ResolutionChanged(), which measures first and notifies afterwards. Lookups that need active
 * states go through Measured(), which measures on first use without telling anyone. Reference
 * values come from a named configuration or else from the fallbacks.
 */
#include "ui/framework/resolution/ResolutionMonitor.h"

#include "host/app/Screen.h"
#include "host/core/Exception.h"
#include "host/scene/Scene.h"
#include "host/values/Format.h"
#include "ui/framework/resolution/OverrideScreenProperties.h"

namespace Quorvane::SveldUi {

// Several configurations can be active at once; the first in authored order wins, and null means
// that none is. The pointer leads into _optimizedScreens, so it is invalid once AuthorScreens()
// has run.
const ScreenTypeConditions* ResolutionMonitor::CurrentScreenConfiguration()
{
    const auto& screens = Measured()._optimizedScreens;
    const auto found = std::ranges::find_if(screens, &ScreenTypeConditions::IsActive);
    return found == screens.end() ? nullptr : &*found;
}

std::vector<const ScreenTypeConditions*> ResolutionMonitor::GetCurrentScreenConfigurations()
{
    std::vector<const ScreenTypeConditions*> active;
    for (const ScreenTypeConditions& config : Measured()._optimizedScreens) {
        if (config.IsActive)
            active.push_back(&config);
    }
    return active;
}

const ScreenTypeConditions* ResolutionMonitor::GetConfig(const QString& name)
{
    const auto& screens = Measured()._optimizedScreens;
    const auto found = std::ranges::find(screens, name, &ScreenTypeConditions::Name);
    return found == screens.end() ? nullptr : &*found;
}

void ResolutionMonitor::SetOptimizedResolution(Vector2 resolution)
{
    // Setting the same value again is ignored, which spares a notice to the whole scene.
    if (Vector2(std::exchange(Instance()._optimizedResolutionFallback, resolution)) != resolution)
        Instance().ResolutionChanged();
}

void ResolutionMonitor::SetOptimizedDpi(float dpi)
{
    if (std::exchange(Instance()._optimizedDpiFallback, dpi) != dpi)
        Instance().ResolutionChanged();
}

// An unknown name quietly gets the fallback here, while GetOptimizedDpi() also logs an error for
// it.
Vector2 ResolutionMonitor::GetOptimizedResolution(const QString& screenName)
{
    const ScreenTypeConditions* config = Instance().OwnReference(screenName);
    return config ? config->OptimizedResolution() : OptimizedResolutionFallback();
}

float ResolutionMonitor::GetOptimizedDpi(const QString& screenName)
{
    if (const ScreenTypeConditions* config = Instance().OwnReference(screenName))
        return config->OptimizedDpi();
    // OwnReference() gives null for an empty name, the fallback's name and an unknown one. Only
    // the last is an error.
    if (!screenName.isEmpty() && screenName != Instance()._fallbackName)
        HostLog::Error("Screen Config with name " + screenName + " could not be found.");
    return OptimizedDpiFallback();
}

ScreenInfo ResolutionMonitor::GetOpimizedScreenInfo(const QString& name)
{
    const ScreenTypeConditions* config = name.isEmpty() ? nullptr : GetConfig(name);
    const ScreenInfo fallback{OptimizedResolutionFallback(), OptimizedDpiFallback()};
    // A configuration without its own OptimizedScreenInfo gets both fallback values.
    return config ? config->OptimizedScreenInfo.value_or(fallback) : fallback;
}

bool ResolutionMonitor::IsOptimizedResolution(int width, int height)
{
    const auto matches = [=](Vector2 size) {
        // The casts drop fractions, so a stored width of 1080.5 matches 1080.
        return static_cast<int>(size.x) == width && static_cast<int>(size.y) == height;
    };
    return matches(OptimizedResolutionFallback())
        || std::ranges::any_of(Instance()._optimizedScreens, matches, &ScreenTypeConditions::OptimizedResolution);
}

float ResolutionMonitor::InvokeStaticMethod(ImpactMode mode, const Component* caller, Vector2 optimizedResolution,
    Vector2 actualResolution, float optimizedDpi, float actualDpi)
{
    if (mode < ImpactMode::StaticMethod1 || mode > ImpactMode::StaticMethod5)
        throw ArgumentException(Format("{0} is no custom sizing method.", mode));
    if (!HasInstance())
        return 1;
    // StaticMethod1 uses slot 0 and StaticMethod3 slot 2. This needs the five modes to stay
    // consecutive in ImpactMode.
    const int slot = static_cast<int>(mode) - static_cast<int>(ImpactMode::StaticMethod1);
    const StaticSizerMethod& method = Instance()._staticSizerMethods[slot];
    return method.IsEmpty() ? 1 : method.Invoke(caller, optimizedResolution, actualResolution, optimizedDpi, actualDpi);
}

void ResolutionMonitor::Update()
{
    // Only the size and the dirty mark are compared. The density is measured again along with
    // them.
    if (CurrentResolution() != Screen::Size() || Instance()._isDirty)
        Instance().ResolutionChanged();
}

ResolutionMonitor& ResolutionMonitor::Measured()
{
    ResolutionMonitor& monitor = Instance();
    if (!monitor._lastScreen)
        monitor.Measure();
    return monitor;
}

void ResolutionMonitor::Measure()
{
    // Cleared before dependents are told, so a mark that one of them sets stays for the next
    // Update().
    _isDirty = false;
    // Stored before the entries are checked, so a check that comes back through Measured() does
    // not start another measurement.
    _lastScreen = ScreenInfo{Screen::Size(), _dpiManager.GetDpi()};
    for (ScreenTypeConditions& config : _optimizedScreens)
        config.IsScreenType();
}

void ResolutionMonitor::ResolutionChanged()
{
    Measure();
    auto dependencies = Scene::FindComponents<IResolutionDependency>();
    // Overriders go first, and the order within both groups is kept. They recalculate a frame
    // later and then tell the dependents below them again.
    std::ranges::stable_partition(dependencies, [](IResolutionDependency* dependency) {
        return dynamic_cast<OverrideScreenProperties*>(dependency) != nullptr;
    });
    for (IResolutionDependency* dependency : dependencies)
        Guarded([dependency] { dependency->OnResolutionChanged(); });
}

const ScreenTypeConditions* ResolutionMonitor::OwnReference(const QString& screenName) const
{
    return screenName.isEmpty() || screenName == _fallbackName ? nullptr : GetConfig(screenName);
}

// The order of the entries matters, as the first active one becomes the current configuration. An
// entry that throws while being read is not added.
void ResolutionMonitor::AuthorScreens(const QVariantList& entries)
{
    _optimizedScreens.clear();
    for (const QVariant& entry : _authoredScreens = entries)
        Guarded([&] { _optimizedScreens.push_back(ScreenTypeConditions::FromTemplate(entry)); });
}

void ResolutionMonitor::AuthorMethods(const QVariantList& entries)
{
    _authoredMethods = entries;
    for (int slot = 0; StaticSizerMethod & method : _staticSizerMethods) {
        // The first entry serves StaticMethod1. A list that is too short yields invalid values
        // rather than reading past its end, and surplus entries are ignored.
        TemplateMap map(entries.value(slot++));
        map.Read("assemblyName", method.AssemblyName);
        map.Read("typeName", method.TypeName);
        map.Read("methodName", method.MethodName);
    }
}

void ResolutionMonitor::AuthorDpiOverrides(const QVariantList& entries)
{
    // Starting from an empty list keeps old overrides from winning over new ones, since GetDpi()
    // takes the first match.
    _dpiManager.Overrides.clear();
    for (const QVariant& entry : _authoredDpiOverrides = entries) {
        DpiManager::DpiOverride& added = _dpiManager.Overrides.emplace_back();
        TemplateMap map(entry);
        map.Read("deviceModel", added.DeviceModel);
        map.Read("dpi", added.Dpi);
    }
}

}
