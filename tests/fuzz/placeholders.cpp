// Texts with placeholders, and the values that fill them: each value is one part of the input, each text another.
#include "FuzzInput.h"
#include "app/text/TextPlaceholders.h"
#include "host/core/HostLog.h"
#include "host/text/RichTextTags.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Quorvane::HostLog::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Quorvane;
    Fuzz::Input input(data, size);
    Veltaro::TextPlaceholders::Pairs pairs;
    for (int count = input.Byte() % 4; count > 0; --count) {
        const QString placeholder = QString::fromUtf8(input.Until('\n'));
        pairs.emplace_back(placeholder, QString::fromUtf8(input.Until('\n')));
    }
    const QString solved = Veltaro::TextPlaceholders::Solve(QString::fromUtf8(input.Rest()), pairs);
    RichTextTags::Parse(solved);
    return 0;
}
