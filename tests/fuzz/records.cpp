// Record decoding: a reply of the backend, read as one of the records that the app reads. What is read must be
// written in a form that reads back to itself.
#include "FuzzInput.h"
#include "host/core/Exception.h"
#include "rest/records/accounts/Login.h"
#include "rest/records/authoring/AssignmentAuthoring.h"
#include "rest/records/paradigms/DigitSymbol.h"
#include "rest/records/sessions/Assignments.h"
#include "rest/records/sessions/Sessions.h"
#include "rest/records/sessions/SubjectSchedule.h"
#include "rest/records/shared/ApiErrorResponse.h"
#include "rest/records/studies/Localizations.h"
#include "rest/records/studies/Studies.h"

namespace Quorvane::Veltaro::Api {
namespace {

// A FormatException is the one accepted way to refuse a text; any other exception escapes and ends
// the run. An empty result leaves nothing to write back.
template <class T>
void ReadAndWriteBack(const QByteArray& json)
{
    std::optional<T> value;
    try {
        value = Json::Read<T>(json);
    } catch (const FormatException&) {
        return;
    }
    if (!value)
        return;
    if constexpr (Record<T>) {
        // The results are dropped, as these two calls merely have to get through whatever was
        // read.
        value->ToString();
        value->GetHashCode();
    }
    const QByteArray written = Json::Write(*value);
    const std::optional<T> again = Json::Read<T>(written);
    Fuzz::Require(again.has_value(), "what is written reads back");
    // Compares two writings, not the writing with the input, because JSON allows many spellings of
    // one value, for example with extra spaces.
    Fuzz::Require(Json::Write(*again) == written, "what is written reads back to itself");
}

using Reading = void (*)(const QByteArray&);

// The first input byte picks an entry by its remainder, so of these 13 byte 14 picks index 1.
// Moving or adding entries changes what stored inputs are read as.
constexpr Reading Readings[] = {
    &ReadAndWriteBack<AssignmentStepsResponse>,
    &ReadAndWriteBack<AssignmentResponse>,
    &ReadAndWriteBack<JWTResponse>,
    &ReadAndWriteBack<ApiErrorResponse>,
    &ReadAndWriteBack<SubjectScheduleResponse>,
    &ReadAndWriteBack<NextSessionResponse>,
    &ReadAndWriteBack<StudyInfoResponse>,
    &ReadAndWriteBack<LocalizationResponse>,
    &ReadAndWriteBack<Gesture>,
    &ReadAndWriteBack<List<DateTimeOffset>>,
    &ReadAndWriteBack<List<Guid>>,
    &ReadAndWriteBack<List<double>>,
    &ReadAndWriteBack<JsonValue>,
};

}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Quorvane::Veltaro::Api;
    Quorvane::Fuzz::Input input(data, size);
    const auto reading = Readings[input.Byte() % std::size(Readings)];
    // An empty input still runs: the byte reads as 0, which picks the first entry with an empty
    // text.
    reading(input.Rest());
    return 0;
}
