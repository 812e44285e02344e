/*
 * Connects the entries of a SizeConfigCollection with the monitor's configurations. The collection
 * sorts by IndexOf before it calls ChooseCurrent, so the first match is the one of highest
 * priority.
 */
#include "ui/framework/resolution/SizeConfigCollection.h"

#include "ui/framework/resolution/ResolutionMonitor.h"

namespace Quorvane::SveldUi::ScreenConfigs {

int IndexOf(const QString& name)
{
    const auto& screens = ResolutionMonitor::Instance().OptimizedScreens();
    const auto found = std::ranges::find(screens, name, &ScreenTypeConditions::Name);
    // An unknown name gets -1 and so sorts ahead of the known ones.
    return found == screens.end() ? -1 : static_cast<int>(found - screens.begin());
}

std::optional<size_t> ChooseCurrent(const std::vector<QString>& names)
{
    if (!ResolutionMonitor::CurrentScreenConfiguration())
        return std::nullopt;
    for (size_t index = 0; index < names.size(); ++index) {
        // An entry without a name ends the search before the Fallbacks are tried, and the caller's
        // fallback is used.
        if (names[index].isEmpty())
            return std::nullopt;
        if (const auto* config = ResolutionMonitor::GetConfig(names[index]); config && config->IsActive)
            return index;
    }
    // Reached only when no entry's own configuration is active. The first listed fallback that has
    // an entry wins.
    for (const ScreenTypeConditions* config : ResolutionMonitor::GetCurrentScreenConfigurations()) {
        for (const QString& fallback : config->Fallbacks) {
            if (const auto found = std::ranges::find(names, fallback); found != names.end())
                return found - names.begin();
        }
    }
    return std::nullopt;
}

}
