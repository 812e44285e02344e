#pragma once

#include "app/settings/SettingProperty.h"
#include "app/settings/SettingsCryptBase.h"
#include "host/values/DateTimeOffset.h"

namespace Quorvane::Veltaro {

/// "exercise.txt": all that is needed to resume the running or last exercise, with the answers not yet delivered.
class ExerciseSettings : public SettingsCryptBase {
    using enum FallbackCipher;
    using enum ValueCompression;

public:
    ExerciseSettings();

    VELTARO_SETTING(ExerciseWasStartedPreviously, bool, "waiting-for-resume", false)
    VELTARO_SETTING(UpcomingSessionId, int, "session-id", -1)
    VELTARO_SETTING(PreviousSessionId, int, "previous-session-id", -1)
    VELTARO_SETTING(AssignmentId, int, "assignment-id", -1)
    VELTARO_SETTING(CurrentStepIndex, int, "current-step", 0, Rsa)
    VELTARO_SETTING(CurrentExerciseJson, QString, "current-exercise", "", Rsa, BZip2)
    VELTARO_SETTING(CurrentResultsJson, QString, PerUser("current-results-"), "", Rsa, BZip2)
    /// The answers that the backend refused for good: kept, since nothing a participant gave is thrown away.
    VELTARO_SETTING(SetAsideAnswersJson, QString, PerUser("set-aside-answers-"), "", Rsa, BZip2)
    /// Set-aside answers that could not be read once, as they were, so that the next one stored does not replace them.
    VELTARO_SETTING(DamagedSetAsideAnswersJson, QString, PerUser("set-aside-answers-damaged-"), "", Rsa, BZip2)
    /// Stored records and stores that could not be read, with their text: see DamagedRecords.
    VELTARO_SETTING(DamagedRecordsJson, QString, PerUser("damaged-records-"), "", Rsa, BZip2)
    VELTARO_SETTING(PausesJson, QString, PerUser("pauses-"), "", Rsa, BZip2)
    /// What the participant said about a vision test that they chose to repeat, until the repeat's summary has it.
    VELTARO_SETTING(VisionTestRepeatJson, QString, PerUser("vision-test-repeat-"), "", Rsa, BZip2)
    /// What the backend must still be told about sessions, in the queue behind the answers.
    VELTARO_SETTING(SessionReportsJson, QString, PerUser("session-reports-"), "", Rsa, BZip2)
    VELTARO_SETTING(
        NextAssignmentTime, DateTimeOffset, "next-assignment-time", DateTimeOffset::Now() + TimeSpan(0, 1, 0))
    VELTARO_SETTING(LastExerciseCompletionTime, DateTimeOffset, "last-exercise-completion-time",
        DateTimeOffset::Now() - TimeSpan(0, 2, 0))
    VELTARO_SETTING(ProcessedAnswerSteps, int, PerUser("processed-answer-steps-"), 0)

    /// After an exercise has ended.
    void CleanupCurrentExercise();
    /// The user's pending answers stay, for the next login.
    void LogoutCleanUpCurrentExercise();

    /// The stored text of the list of damaged records, where it could not be decrypted when it was read last; once.
    std::optional<QString> TakeUndecryptableDamagedRecords() { return std::exchange(_undecryptableDamaged, {}); }

protected:
    void KeepUndecryptable(const QString& key, const QString& stored) override;

private:
    static QString PerUser(const char* prefix);

    std::optional<QString> _undecryptableDamaged;
};

}
