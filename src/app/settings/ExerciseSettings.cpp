#include "app/settings/ExerciseSettings.h"

#include "app/settings/Settings.h"

namespace Quorvane::Veltaro {

ExerciseSettings::ExerciseSettings()
    : SettingsCryptBase("exercise", FileLocation::UserFolder)
{
}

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
    SetPausesJson({});
    SetCurrentStepIndex(-1);
    SetAssignmentId(-1);
    SetUpcomingSessionId(-1);
    SetPreviousSessionId(-1);
    SetExerciseWasStartedPreviously(false);
    SetProcessedAnswerSteps(-1);
}

QString ExerciseSettings::PerUser(const char* prefix)
{
    return Settings::User().PerUser(prefix);
}

}
