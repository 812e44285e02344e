#pragma once

#include "host/localization/LocalizedString.h"
#include "rest/records/shared/Enums.h"

/// How the task history presents each kind of task.
namespace Quorvane::Veltaro::SessionCategoryExtensions {

/// The state of a "TaskButton".
QString ToIconState(Api::Enums::Category category);
LocalizedString ToLocalizedString(Api::Enums::Category category);
/// " · part 1" for a task that comes in two parts, and else nothing.
QString GetPartString(Api::Enums::Category category);
/// Its term is empty where there is none.
LocalizedString GetDescription(Api::Enums::Category category);

}
