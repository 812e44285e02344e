/*
 * Writes a delivery history into the stored JSON of its record and reads it back, leaving out
 * whatever still has its default value.
 */
#include "exercise/model/answers/DeliveryHistory.h"

#include "rest/records/core/Record.h"

namespace Quorvane::Veltaro {

namespace Api {
namespace {

VELTARO_RECORD(StoredHistory, (Faults, int, Key("$faults")), (OutOfTheWay, bool, Key("$outOfTheWay")),
    (Refusals, int, Key("$refusals")), (UnansweredSince, DateTimeOffset, Key("$unansweredSince")))

}
}

Api::JsonValue DeliveryHistory::Beside(const Api::JsonValue& stored) const
{
    // Turns 0 and false into an absent member: with 3 faults and 0 refusals, "$faults" is written
    // and "$refusals" is not.
    const auto ifAny = [](auto value) { return value ? std::optional(value) : std::nullopt; };
    return stored.With(Api::JsonValue::Parse(
        Api::Json::Write(Api::StoredHistory(ifAny(faults), ifAny(isOutOfTheWay), ifAny(refusals), unansweredSince))));
}

DeliveryHistory DeliveryHistory::Of(const QByteArray& stored, bool isSessionReport)
{
    // Where Read yields no value, an empty history takes its place and each stored field falls
    // back to its default.
    const auto history = Api::Json::Read<Api::StoredHistory>(stored).value_or(Api::StoredHistory());
    return {.isSessionReport = isSessionReport,
        .refusals = history.Refusals().value_or(0),
        .faults = history.Faults().value_or(0),
        .isOutOfTheWay = history.OutOfTheWay().value_or(false),
        .unansweredSince = history.UnansweredSince()};
}

}
