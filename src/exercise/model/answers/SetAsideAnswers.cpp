/*
 * Keeps refused answers as one JSON list in the exercise settings. Keep reads the whole list,
 * appends to it and writes it back, while ProcessedStepsOf restores the entries of an assignment
 * to find how far they reach.
 */
#include "exercise/model/answers/SetAsideAnswers.h"

#include "app/settings/Settings.h"
#include "foundation/logging/LogExtensions.h"
#include "host/core/Exception.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto Facility = "SetAsideAnswers";

}

bool SetAsideAnswers::Keep(const PendingAnswer& answer, int assignmentId, int status, const QStringList& errorCodes)
{
    std::vector<Api::SetAsideAnswer> kept = Load();
    const QString stored = Settings::Exercise().SetAsideAnswersJson();
    // Keep never writes an empty list, so text in the settings with nothing loaded from it means
    // that Load could not read it.
    if (kept.empty() && !stored.isEmpty()) {
        // What cannot be read now waits apart to be recovered, instead of being written over.
        TryOnDisk(Facility, "The damaged set-aside answers could not be kept.", [&] {
            const QString damaged = Settings::Exercise().DamagedSetAsideAnswersJson();
            // Text that was damaged earlier is kept too, with the new text after it on a new line.
            Settings::Exercise().SetDamagedSetAsideAnswersJson(damaged.isEmpty() ? stored : damaged + '\n' + stored);
        });
    }
    // Store throws for an answer without a record, so only answers that have one may be passed in.
    kept.emplace_back(assignmentId, answer.StepIdentifier(), status,
        Api::List<QString>(errorCodes.begin(), errorCodes.end()), DateTimeOffset::Now(), answer.Store());
    return TryOnDisk(Facility, "The set-aside answer could not be stored.", [&] {
        Settings::Exercise().SetSetAsideAnswersJson(
            QString::fromUtf8(Api::Json::Write(kept, Api::Json::Style::Indented)));
    });
}

std::vector<Api::SetAsideAnswer> SetAsideAnswers::Load()
{
    const QString json = Settings::Exercise().SetAsideAnswersJson();
    if (json.isEmpty())
        return {};
    try {
        return Api::Json::Read<std::vector<Api::SetAsideAnswer>>(json.toUtf8())
            .value_or(std::vector<Api::SetAsideAnswer>());
    } catch (const FormatException& error) {
        // Only this program writes it, and the file is replaced at once, so this is a damaged disk.
        LogErrorFormat(Facility, "The set-aside answers cannot be read: {0}", error.Message());
        return {};
    }
}

int SetAsideAnswers::ProcessedStepsOf(int assignmentId)
{
    int processed = 0;
    for (const Api::SetAsideAnswer& kept : Load()) {
        // Entries of other assignments, and entries without a stored answer, do not count.
        if (kept.AssignmentId() != assignmentId || !kept.Answer())
            continue;
        // Caught for each entry, so that one unreadable answer does not hide the counts of the
        // others.
        try {
            // Each count is a total and not a step of one, so the highest wins: entries with 4, no
            // count and 6 give 6.
            processed = std::max(processed, PendingAnswer::Restore(*kept.Answer()).processedSteps.value_or(0));
        } catch (const FormatException&) {
            LogErrorFormat(Facility, "A set-aside answer of step {0} cannot be read.", kept.StepId().value_or(-1));
        }
    }
    return processed;
}

}
