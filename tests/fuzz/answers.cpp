// The stored queue of answers that wait for the backend, as the settings give it back after a start: its text, or
// the compressed bytes that the text is kept in. Every answer that is loaded must be stored and restored whole.
#include "FuzzInput.h"
#include "app/settings/Settings.h"
#include "exercise/run/queue/RequestsContainer.h"
#include "host/core/Exception.h"
#include "host/core/HostLog.h"
#include "host/crypto/BZip2.h"
#include "host/files/DataFolder.h"

#include <QStringDecoder>
#include <QTemporaryDir>

namespace Quorvane::Veltaro {
namespace {

std::optional<QString> Text(Fuzz::Input& input)
{
    if (!(input.Byte() & 1))
        return QString::fromUtf8(input.Rest());
    QByteArray bytes;
    try {
        bytes = BZip2::Decompress(input.Rest());
    } catch (const FormatException&) {
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return decoder.hasError() ? std::nullopt : std::optional(text);
}

}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    using namespace Quorvane;
    static const QTemporaryDir folder;
    DataFolder::Set(folder.filePath("data"));
    ConfigFolder::Set(folder.filePath("config"));
    HostLog::SetEnabled(false);
    Veltaro::Settings::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Quorvane::Veltaro;
    Quorvane::Fuzz::Input input(data, size);
    const auto text = Text(input);
    if (!text)
        return 0;

    Settings::Exercise().SetCurrentResultsJson(*text);
    const RequestsContainer container = RequestsContainer::Load();
    for (const PendingAnswer& answer : container.AnswerRequests()) {
        const PendingAnswer restored = PendingAnswer::Restore(answer.Store());
        Quorvane::Fuzz::Require(restored.record->IsSameAnswer(*answer.record), "a stored answer is restored whole");
        Quorvane::Fuzz::Require(restored.sessionId == answer.sessionId, "an answer keeps its session");
        Quorvane::Fuzz::Require(restored.processedSteps == answer.processedSteps, "an answer keeps its count");
    }
    return 0;
}
