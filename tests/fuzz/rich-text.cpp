// Rich text as templates, translations and the backend's texts bring it, parsed and laid out at a width that the
// first byte chooses. Escaped, any text must be shown as it stands.
#include "FuzzInput.h"
#include "host/text/RichTextTags.h"
#include "host/text/TextLayout.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the font caches of the main thread must outlive the run, or the leak check takes them for
    // leaks at the exit.
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Quorvane;
    Fuzz::Input input(data, size);
    const float width = input.Byte() * 4.f;
    const QString source = QString::fromUtf8(input.Rest());

    const StyledText text = RichTextTags::Parse(source);
    int covered = 0;
    for (const TextRun& run : text.runs) {
        Fuzz::Require(run.start == covered && run.length > 0, "the runs cover the text in order");
        covered = run.End();
    }
    Fuzz::Require(covered == text.text.size(), "the runs cover the whole text");
    for (const TextLink& link : text.links)
        Fuzz::Require(link.start >= 0 && link.start + link.text.size() <= text.text.size(), "a link lies in the text");

    const TextLayout layout(text, {}, width);
    for (const TextRun& run : text.runs) {
        for (const TextLayout::Span& span : layout.Spans(run.start, run.length))
            Fuzz::Require(std::isfinite(span.rect.left()) && std::isfinite(span.rect.right()), "spans are finite");
    }
    Fuzz::Require(RichTextTags::Parse(RichTextTags::Escape(source)) == StyledText::Plain(source),
        "escaped text is shown as it stands");
    return 0;
}
