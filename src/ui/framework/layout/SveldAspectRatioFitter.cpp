/*
 * Copies the mode and ratio of the current settings into the base fitter, on enabling and through
 * Apply.
 */
#include "ui/framework/layout/SveldAspectRatioFitter.h"

namespace Quorvane::SveldUi {

void SveldAspectRatioFitter::Settings::Read(TemplateMap& map)
{
    map.Read("aspectMode", AspectMode);
    map.Read("aspectRatio", AspectRatio);
}

void SveldAspectRatioFitter::Apply()
{
    SetMode(CurrentSettings().AspectMode);
    SetRatio(CurrentSettings().AspectRatio);
}

void SveldAspectRatioFitter::OnEnable()
{
    AspectRatioFitter::OnEnable();
    Apply();
}

}
