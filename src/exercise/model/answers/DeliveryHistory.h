#pragma once

#include "host/values/DateTimeOffset.h"
#include "rest/records/core/JsonValue.h"

#include <optional>

namespace Quorvane::Veltaro {

/// What a record has met on its way to the backend, which the answer queue decides by. It is stored with the record,
/// so that a restart starts none of it again.
struct DeliveryHistory {
    /// A session's state or pause, which holds nothing that the participant gave. Not stored: it is what the record is.
    bool isSessionReport = false;
    /// The backend's own refusals for good, each counted when it comes.
    int refusals = 0;
    /// Passing faults in a row, counted at each, for the pace of its own tries once it lets the others pass.
    int faults = 0;
    /// The backend has taken others while this one failed: it holds nothing back any more, also after a restart.
    bool isOutOfTheWay = false;
    /// The date of its latest send, while no reply to that send has come. Kept only for a pause, which must not go
    /// again while that reply may still come, also after a restart.
    std::optional<DateTimeOffset> unansweredSince;

    bool operator==(const DeliveryHistory&) const = default;

    /// A record's stored form, the object `stored` with the history among its members: "$faults", "$outOfTheWay",
    /// "$refusals" and "$unansweredSince", each only where it is not 0, false or absent. Raises FormatException where
    /// `stored` is no object.
    Api::JsonValue Beside(const Api::JsonValue& stored) const;
    /// What a stored form holds of it. Raises FormatException where its members are not of their types.
    static DeliveryHistory Of(const QByteArray& stored, bool isSessionReport = false);
};

}
