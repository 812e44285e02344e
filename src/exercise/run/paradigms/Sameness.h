#pragma once

#include "exercise/model/events/ParadigmArgs.h"
#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Polygon.h"

namespace Quorvane::Veltaro {

/// Fills in what was to be said about two pictures, and what the participant said. `answer` is null if nothing.
template <class TRecord>
void SetSameness(TRecord& record, bool areSame, const ClickAnswer* answer)
{
    using enum Api::Enums::Sameness;
    record.SetExpectedAnswer(areSame ? Same : Different);
    record.SetClickedPosition(Api::NormalizedPoint(answer ? answer->ClickedLocation() : Vector2()));
    if (answer)
        record.SetAnswer(answer->HasSeenDifferences() ? Different : Same);
}

}
