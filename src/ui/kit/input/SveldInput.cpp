/*
 * Each instance, once created, replaces the one LatestInstance returned before.
 */
#include "ui/kit/input/SveldInput.h"

namespace Quorvane::Veltaro {

Ref<SveldInput> SveldInput::_latestInstance;

void SveldInput::OnCreate()
{
    _latestInstance = this;
}

}
