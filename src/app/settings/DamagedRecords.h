#pragma once

#include "rest/records/core/Record.h"

namespace Quorvane::Veltaro {

namespace Api {
/// A stored text that could not be read: a record, or a whole store. `Store` names where it was, and `IsEncrypted`
/// says that the text is as the disk held it, encrypted, since it could not be decrypted.
VELTARO_RECORD(DamagedRecord, (Store, QString), (Text, QString), (IsEncrypted, bool), (KeptAt, DateTimeOffset))
}

/// What cannot be read of the stored answers, session reports and set-aside answers, kept with its text, encrypted,
/// in the logged-in user's settings, for whoever must recover it. Nothing reads it back, and nothing but a reset of all
/// settings removes it.
class DamagedRecords {
public:
    /// False when it could not be written.
    static bool Keep(const QString& store, const QString& text, bool isEncrypted = false);
    /// Oldest first. Should the list itself be unreadable, its text is the first.
    static std::vector<Api::DamagedRecord> Load();
};

}
