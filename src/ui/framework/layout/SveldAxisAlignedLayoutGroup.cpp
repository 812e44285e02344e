/*
 * Applies the settings of the current screen configuration before each cell size calculation. The
 * fallback is captured from the group's own values on the first CurrentSettings call.
 */
#include "ui/framework/layout/SveldAxisAlignedLayoutGroup.h"

namespace Quorvane::SveldUi {

void SveldAxisAlignedLayoutGroup::Settings::Read(TemplateMap& map)
{
    map.Read("childAlignment", ChildAlignment);
    map.Read("childForceExpandWidth", ChildForceExpandWidth);
    map.Read("childForceExpandHeight", ChildForceExpandHeight);
    map.Read("childControlWidth", ChildControlWidth);
    map.Read("childControlHeight", ChildControlHeight);
    map.Read("orientation", Orientation);
}

void SveldAxisAlignedLayoutGroup::SetOrientation(Axis orientation)
{
    SveldLinearLayoutGroup::SetOrientation(orientation);
    // Without this, the next CalculateCellSize would put the old orientation back. Before the
    // capture nothing needs storing, as the fallback will take the value just set.
    if (HasFallback())
        CurrentSettings().Orientation = orientation;
}

SveldAxisAlignedLayoutGroup::Settings& SveldAxisAlignedLayoutGroup::CurrentSettings()
{
    if (!HasFallback()) {
        // The values must follow the member order of Settings; two swapped booleans would still
        // compile. The name also marks the capture as done for HasFallback.
        _settings.Fallback = {{QStringLiteral("Fallback")}, ChildAlignment(), ChildForceExpandWidth(),
            ChildForceExpandHeight(), ChildControlWidth(), ChildControlHeight(), Orientation()};
    }
    return _settings.Current();
}

void SveldAxisAlignedLayoutGroup::ApplySettings(const Settings& settings)
{
    SetChildAlignment(settings.ChildAlignment);
    SetChildForceExpandWidth(settings.ChildForceExpandWidth);
    SetChildForceExpandHeight(settings.ChildForceExpandHeight);
    SetChildControlWidth(settings.ChildControlWidth);
    SetChildControlHeight(settings.ChildControlHeight);
    // Calls the base setter, because the one of this class would also write into the current
    // settings.
    SveldLinearLayoutGroup::SetOrientation(settings.Orientation);
}

void SveldAxisAlignedLayoutGroup::CalculateCellSize()
{
    ApplySettings(CurrentSettings());
    SveldLinearLayoutGroup::CalculateCellSize();
}

}
