/*
 * Keeps the unconfirmed answers in memory and writes the whole list back to the settings after
 * each change. Each entry pairs an answer with the JSON that stands for it on the disk, so Save
 * only gathers what is ready, and whoever changes an answer must renew its JSON first. Load
 * rebuilds the list value by value, so that one unreadable answer does not cost the others.
 * Answers are recognized by their record pointer, so Remove and Update need the very record that
 * was added or loaded.
 */
#include "exercise/run/queue/RequestsContainer.h"

#include "app/settings/DamagedRecords.h"
#include "app/settings/Settings.h"
#include "foundation/logging/LogExtensions.h"
#include "host/core/Exception.h"

namespace Quorvane::Veltaro {
namespace {

using namespace Api;

VELTARO_RECORD(StoredAnswers, (AssignmentId, int), (AnswerRequests, List<JsonValue>))

/// Where the damaged ones came from.
constexpr auto StoreName = "answers";

}

RequestsContainer RequestsContainer::Load()
{
    RequestsContainer container;
    const QString text = Settings::Exercise().CurrentResultsJson();
    if (text.isEmpty())
        return container;

    // What cannot be read waits apart with its text, to be recovered, and the rest goes on.
    bool isDamaged = false;
    // Only a FormatException is caught here; any other exception leaves Load. Each call puts aside
    // just the text it was given: the whole store for the outer read, a single value within the
    // loop.
    const auto attempt = [&](const QByteArray& json, const Action& read) {
        try {
            read();
        } catch (const FormatException& error) {
            isDamaged = true;
            LogErrorFormat(&container, "Stored answers cannot be read, and are kept apart: {0}", error.Message());
            DamagedRecords::Keep(StoreName, QString::fromUtf8(json));
        }
    };

    StoredAnswers stored;
    // If the read throws, or the text is a JSON null, `stored` stays at its default: the
    // assignment is then 0 and the loop below has nothing to go through.
    attempt(text.toUtf8(), [&] { stored = Json::Read<StoredAnswers>(text.toUtf8()).value_or(stored); });
    // Must be set before the loop, which gives this number to the answers that name no assignment.
    container._assignmentId = stored.AssignmentId().value_or(0);
    for (const JsonValue& value : stored.AnswerRequests().value_or(List<JsonValue>())) {
        attempt(value.Json(), [&] {
            PendingAnswer answer = PendingAnswer::Restore(value);
            // The form of before names its assignment only for the whole store, whose own changes with the next
            // answer of another one: stored again, it names its own.
            const bool namesItsOwn = answer.assignmentId != 0;
            if (!namesItsOwn)
                answer.assignmentId = container._assignmentId;
            container._entries.push_back({answer, namesItsOwn ? value : answer.Store()});
        });
    }

    LogInfoFormat(&container, "Now deserializing results JSON from\n{0}", container.StepIdentifiers());
    // Written back without the damaged parts, so that the next Load does not keep them apart a
    // second time.
    if (isDamaged || container.IsEmpty())
        container.Save();
    return container;
}

std::vector<PendingAnswer> RequestsContainer::AnswerRequests() const
{
    std::vector<PendingAnswer> answers;
    for (const Entry& entry : _entries)
        answers.push_back(entry.answer);
    return answers;
}

QString RequestsContainer::StepIdentifiersOf(const std::vector<PendingAnswer>& answers)
{
    QStringList identifiers;
    for (const PendingAnswer& answer : answers)
        identifiers += ToText(answer.StepIdentifier());
    return "[" + identifiers.join(", ") + "]";
}

int RequestsContainer::ProcessedStepsOf(int assignmentId) const
{
    int processed = 0;
    for (const Entry& entry : _entries) {
        // The highest count wins, whatever the order: answers with 3, none and 5 give 5, since a
        // missing count enters as 0.
        if (entry.answer.assignmentId == assignmentId)
            processed = std::max(processed, entry.answer.processedSteps.value_or(0));
    }
    return processed;
}

bool RequestsContainer::Add(PendingAnswer answer)
{
    if (!answer.record) {
        LogError(this, "Can't add AnswerRequest, it is null.");
        return false;
    }
    if (answer.assignmentId == 0)
        answer.assignmentId = Settings::Exercise().AssignmentId();
    if (Contains(answer.record)) {
        LogWarnFormat(this, "Skipping AnswerRequest. Step '{0}' is already in the container. Did you read from disk?",
            answer.StepIdentifier());
        return false;
    }

    // The store's own assignment follows the latest answer, while the entries of earlier ones keep
    // theirs.
    _assignmentId = answer.assignmentId;
    _entries.push_back({answer, answer.Store()});
    // After a failed write the entry stays in the list, so the answer can still be sent, and the
    // next Save writes it too.
    if (!Save())
        return false;
    LogInfoFormat(this, "Answer added. New JSON:\n{0}", StepIdentifiers());
    return true;
}

bool RequestsContainer::Remove(const StepAnswerPtr& record)
{
    if (!record) {
        LogError(this, "Can't remove AnswerRequest, is null.");
        return false;
    }
    // The number of erased entries serves as the test: 0 means that the record was not held, and
    // nothing is written.
    if (!std::erase_if(_entries, [&](const Entry& entry) { return entry.answer.record == record; })) {
        LogErrorFormat(this, "Can't remove AnswerRequest. Container doesn't contain AnswerReqiest for Step '{0}'",
            record->StepIdentifier());
        return false;
    }
    Save();
    LogInfoFormat(this, "Answer removed. New JSON:\n{0}", StepIdentifiers());
    return true;
}

void RequestsContainer::Update(const PendingAnswer& answer)
{
    const auto found =
        std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.answer.record == answer.record; });
    if (found == _entries.end())
        return;
    // Only the history is taken over; whatever else differs in the passed copy is ignored. The
    // JSON is then made anew, because Save writes that and not the answer.
    found->answer.history = answer.history;
    found->stored = found->answer.Store();
    Save();
}

void RequestsContainer::Clear()
{
    _entries.clear();
    Save();
}

bool RequestsContainer::Contains(const StepAnswerPtr& record) const
{
    return std::ranges::any_of(_entries, [&](const Entry& entry) { return entry.answer.record == record; });
}

bool RequestsContainer::Save() const
{
    List<JsonValue> stored;
    for (const Entry& entry : _entries)
        stored.push_back(entry.stored);
    // A full disk must not keep the answers from being sent.
    return TryOnDisk(this, "The pending answers could not be stored.", [&] {
        // An empty list is stored as an empty text, which Load takes as nothing stored.
        Settings::Exercise().SetCurrentResultsJson(IsEmpty() ? "" : StoredAnswers(_assignmentId, stored).ToJson());
    });
}

}
