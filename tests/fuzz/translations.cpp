// The comma-separated translation tables, as they come with the app or from the backend.
#include "FuzzInput.h"
#include "host/localization/TranslationTable.h"

// Merges arbitrary UTF-8 text into an empty translation table, once or twice as a bit of the input
// decides, and checks that text that is no table adds nothing and that each term kept names an
// existing language and can be looked up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Quorvane;
    Fuzz::Input input(data, size);
    const bool twice = input.Byte() & 1;
    const QString text = QString::fromUtf8(input.Rest());

    TranslationTable table;
    const bool isTable = table.Merge(text);
    Fuzz::Require(isTable || (table.Languages().empty() && table.Terms().empty()), "what is no table changes nothing");
    if (twice)
        table.Merge(text);
    // Checked after the second merge too, since merging into a filled table must not leave a
    // language index past the end.
    for (const auto& [key, term] : table.Terms()) {
        for (const auto& [place, translation] : term.translations) {
            Fuzz::Require(place.first >= 0 && place.first < std::ssize(table.Languages()), "a term's language exists");
            Fuzz::Require(table.Translate(key, place.first, place.second).has_value(), "a term has its translations");
        }
    }
    return 0;
}
