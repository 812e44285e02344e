/*
 * Builds screen configurations from the asset's entries and evaluates them. FromTemplate fills the
 * fields and switches on the checks whose keys are present. IsScreenType combines those checks and
 * stores the result in IsActive, which ScreenConfigs::ChooseCurrent reads later without running
 * them again.
 */
#include "ui/framework/resolution/ScreenTypeConditions.h"

#include "ui/framework/resolution/ResolutionMonitor.h"
#include "ui/framework/resolution/TemplateMap.h"

namespace Quorvane::SveldUi {
namespace {

void ReadSizeCheck(TemplateMap& map, IsScreenOfCertainSize& check)
{
    // The units must be read before the size, because SetMinSize and SetMaxSize convert with the
    // current Units: 10 centimeters are stored as about 3.94 inches. Without a size the check
    // stays as it was.
    map.Read("measure", check.MeasureType);
    map.Read("units", check.Units);
    if (Vector2 range; map.Read("size", range)) {
        check.IsActive = true;
        check.SetMinSize(range.x);
        check.SetMaxSize(range.y);
    }
}

void ReadAspectCheck(TemplateMap& map, IsCertainAspectRatio& check)
{
    map.Read("inverse", check.Inverse);
    // Only the range switches the check on; "inverse" alone does not.
    if (Vector2 range; map.Read("aspect", range)) {
        check.IsActive = true;
        check.MinAspect = range.x;
        check.MaxAspect = range.y;
    }
}

}

// Switches checks on but leaves their expected values at the defaults, so orientation alone asks
// for landscape.
ScreenTypeConditions::ScreenTypeConditions(const QString& name, Checks checks)
    : Name(name)
{
    CheckOrientation.IsActive = checks.orientation;
    CheckScreenSize.IsActive = CheckAspectRatio.IsActive = checks.bigger;
    CheckDeviceType.IsActive = checks.deviceType;
}

ScreenTypeConditions ScreenTypeConditions::FromTemplate(const QVariant& entry)
{
    ScreenTypeConditions config;
    TemplateMap map(entry);
    map.Read("name", config.Name);
    // The member's default fills the optional, which makes these writes through it valid. An entry
    // that leaves out both keys keeps 1920 x 1080 at 96 DPI.
    map.Read("resolution", config.OptimizedScreenInfo->Resolution);
    map.Read("dpi", config.OptimizedScreenInfo->Dpi);
    map.Read("fallbacks", config.Fallbacks);
    config.CheckOrientation.IsActive = map.Read("orientation", config.CheckOrientation.ExpectedOrientation);
    ReadSizeCheck(map, config.CheckScreenSize);
    ReadAspectCheck(map, config.CheckAspectRatio);
    config.CheckDeviceType.IsActive = map.Read("device", config.CheckDeviceType.ExpectedDeviceInfo);
    // Must follow the last read, since any key still in the map counts as unknown and raises
    // FormatException.
    map.Finish();
    return config;
}

bool ScreenTypeConditions::IsScreenType()
{
    // A check that is off counts as passed, so a configuration with no check on applies to every
    // screen.
    const auto passes = [](const IScreenTypeCheck& check) { return !check.IsActive || check.IsScreenType(); };
    IsActive =
        passes(CheckOrientation) && passes(CheckScreenSize) && passes(CheckAspectRatio) && passes(CheckDeviceType);
    return IsActive;
}

Vector2 ScreenTypeConditions::OptimizedResolution() const
{
    return OptimizedScreenInfo ? OptimizedScreenInfo->Resolution : ResolutionMonitor::OptimizedResolutionFallback();
}

float ScreenTypeConditions::OptimizedDpi() const
{
    return OptimizedScreenInfo ? OptimizedScreenInfo->Dpi : ResolutionMonitor::OptimizedDpiFallback();
}

}
