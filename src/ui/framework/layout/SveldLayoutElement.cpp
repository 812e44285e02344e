/*
 * Carries the settings and sizes for the current screen over to the base layout element, on
 * enabling and on each later Apply().
 */
#include "ui/framework/layout/SveldLayoutElement.h"

namespace Quorvane::SveldUi {

void SveldLayoutElement::Settings::Read(TemplateMap& map)
{
    // A flexible size given in an entry switches itself on, and `|=` keeps a switch that the
    // fallback had already set. The explicit switches are read further down, so
    // `flexibleWidthEnabled: false` still wins over a given `flexibleWidth`.
    FlexibleWidthEnabled |= map.Read("flexibleWidth", FlexibleWidth);
    FlexibleHeightEnabled |= map.Read("flexibleHeight", FlexibleHeight);
    map.Read("ignoreLayout", IgnoreLayout);
    map.Read("minWidthEnabled", MinWidthEnabled);
    map.Read("minHeightEnabled", MinHeightEnabled);
    map.Read("preferredWidthEnabled", PreferredWidthEnabled);
    map.Read("preferredHeightEnabled", PreferredHeightEnabled);
    map.Read("flexibleWidthEnabled", FlexibleWidthEnabled);
    map.Read("flexibleHeightEnabled", FlexibleHeightEnabled);
}

void SveldLayoutElement::Apply()
{
    const Settings& settings = CurrentSettings();
    SetIgnoresLayout(settings.IgnoreLayout);
    // A size that is switched off is passed as -1, and its sizer is not calculated at all. Axis 0
    // is the width, axis 1 the height.
    SetMinSize(0, settings.MinWidthEnabled ? _minWidth.Calculate(this) : -1);
    SetMinSize(1, settings.MinHeightEnabled ? _minHeight.Calculate(this) : -1);
    SetPreferredSize(0, settings.PreferredWidthEnabled ? _preferredWidth.Calculate(this) : -1);
    SetPreferredSize(1, settings.PreferredHeightEnabled ? _preferredHeight.Calculate(this) : -1);
    SetFlexibleSize(0, settings.FlexibleWidthEnabled ? settings.FlexibleWidth : -1);
    SetFlexibleSize(1, settings.FlexibleHeightEnabled ? settings.FlexibleHeight : -1);
}

void SveldLayoutElement::OnEnable()
{
    LayoutElement::OnEnable();
    Apply();
}

}
