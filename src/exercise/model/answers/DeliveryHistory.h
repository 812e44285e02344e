#pragma once

namespace Quorvane::Veltaro {

/// What a record has met on its way to the backend, which the answer queue decides by. An answer stores it with its
/// record, so that a restart starts none of it again.
struct DeliveryHistory {
    /// A session's state or pause, which holds nothing that the participant gave. Not stored: it is what the record is.
    bool isSessionReport = false;
    /// The backend's own refusals for good, each counted when it comes.
    int refusals = 0;
    /// Passing faults in a row, counted at each, for the pace of its tries.
    int faults = 0;
    /// Of those, the tries that failed while the queue delivered other records and this one not, and the time since
    /// the try before each: only they tell a record that the backend keeps failing from an outage.
    int aloneFaults = 0;
    double aloneSeconds = 0;

    bool operator==(const DeliveryHistory&) const = default;
};

}
