/*
 * Resets the exercise state after an exercise or at logout, and rescues stored texts that no
 * longer decrypt. Most of those go to `DamagedRecords`, which writes its list back through this
 * same store.
 */
#include "app/settings/ExerciseSettings.h"

#include "app/settings/DamagedRecords.h"
#include "app/settings/Settings.h"

namespace Quorvane::Veltaro {

ExerciseSettings::ExerciseSettings()
    : SettingsCryptBase("exercise", FileLocation::UserFolder)
{
}

// Leaves the exercise's JSON, its pauses and the session ids in place; the logout variant clears
// these as well.
void ExerciseSettings::CleanupCurrentExercise()
{
    SetNextAssignmentTime(DateTimeOffset::Now() + TimeSpan::FromDays(1));
    SetCurrentStepIndex(-1);
    SetAssignmentId(-1);
    SetExerciseWasStartedPreviously(false);
}

void ExerciseSettings::LogoutCleanUpCurrentExercise()
{
    SetNextAssignmentTime(DateTimeOffset::Now() + TimeSpan::FromDays(1));
    SetCurrentExerciseJson({});
    // Pauses and processed steps have keys per user, so they are reset for the user whom
    // `Settings::User()` stands for at this moment.
    SetPausesJson({});
    SetCurrentStepIndex(-1);
    SetAssignmentId(-1);
    SetUpcomingSessionId(-1);
    SetPreviousSessionId(-1);
    SetExerciseWasStartedPreviously(false);
    SetProcessedAnswerSteps(-1);
}

void ExerciseSettings::KeepUndecryptable(const QString& key, const QString& stored)
{
    // The list of damaged records cannot go through `DamagedRecords::Keep`, which would load that
    // very list again. Its text waits in the member until `DamagedRecords::Load` takes it.
    if (key == PerUser("damaged-records-")) {
        _undecryptableDamaged = stored;
        return;
    }
    // What the participant gave, or what the backend must still be told, is never written over: it waits apart,
    // encrypted as it was, to be recovered.
    static const std::pair<const char*, const char*> stores[] = {{"current-results-", "answers"},
        {"session-reports-", "session reports"}, {"set-aside-answers-", "set-aside answers"},
        {"set-aside-answers-damaged-", "damaged set-aside answers"}};
    for (const auto& [prefix, store] : stores) {
        if (key == PerUser(prefix))
            DamagedRecords::Keep(store, stored, true);
    }
}

QString ExerciseSettings::PerUser(const char* prefix)
{
    return Settings::User().PerUser(prefix);
}

}
