/*
 * Passes the spacing and padding calculated for the current screen to the base group, on enabling
 * and whenever asked again.
 */
#include "ui/framework/layout/SveldLinearLayoutGroup.h"

namespace Quorvane::SveldUi {

void SveldLinearLayoutGroup::CalculateCellSize()
{
    SetSpacing(_spacingSizers.Calculate(this));
    SetPadding(_paddingSizers.Calculate(this).ToRectOffset());
}

void SveldLinearLayoutGroup::OnEnable()
{
    HorizontalOrVerticalLayoutGroup::OnEnable();
    CalculateCellSize();
}

}
