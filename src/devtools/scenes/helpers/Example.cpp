/*
 * Gives each operation of the key store its own fields and button on one page: storing, reading,
 * finding and deleting. Each button runs a member function that reads its fields at the time of
 * the click and shows any result in the output below it.
 */
#include "devtools/scenes/helpers/Example.h"

#include "app/device/ZubPrefs.h"
#include "host/text/RichTextTags.h"
#include "screens/flow/FormPage.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro {

using FormPage::TextOf;

void Example::OnStart()
{
    const auto page = ShowScreen<ToolPage>("Key files");
    _keyToStore = page->AddField("Key to store");
    _valueToStore = page->AddField("Value");
    AddOperation(*page, "Store", &Example::SetPasswordToStore);
    _keyToRead = page->AddField("Key to read");
    AddOperation(*page, "Read", &Example::GetPasswordFromStore);
    _valueRead = page->AddOutput();
    _keyToFind = page->AddField("Key to find");
    AddOperation(*page, "Find", &Example::HasKey);
    _wasFound = page->AddOutput();
    _keyToDelete = page->AddField("Key to delete");
    AddOperation(*page, "Delete", &Example::DeleteKey);
    AddOperation(*page, "Delete all", &Example::DeleteAllKeys);
}

// Takes a pointer to a member function, so that all the buttons share one way of handling failure:
// an exception from the store becomes a popup, and the page stays usable.
void Example::AddOperation(ToolPage& page, const QString& label, void (Example::*operation)())
{
    const auto run = [this, operation] {
        try {
            (this->*operation)();
        } catch (const Exception& refusal) {
            // The message is escaped because it may contain characters that would otherwise be
            // read as rich text tags.
            SystemPopupLayout::CreateError(LocalizedString::Verbatim("The key files refuse this"),
                LocalizedString::Verbatim(RichTextTags::Escape(refusal.Message())));
        }
    };
    page.AddButton(label, Bind(this, run), ButtonStyle::Secondary);
}

void Example::SetPasswordToStore()
{
    ZubPrefs::SetString(TextOf(*_keyToStore), TextOf(*_valueToStore));
}

void Example::GetPasswordFromStore()
{
    ToolPage::ShowOutput(*_valueRead, ZubPrefs::GetString(TextOf(*_keyToRead)));
}

void Example::HasKey()
{
    ToolPage::ShowOutput(*_wasFound, ZubPrefs::HasKey(TextOf(*_keyToFind)) ? "True" : "False");
}

void Example::DeleteKey()
{
    ZubPrefs::DeleteKey(TextOf(*_keyToDelete));
}

void Example::DeleteAllKeys()
{
    // Takes no key and does not ask first. It clears everything held in ZubPrefs, including the
    // login entries that the exercise tester remembers there.
    ZubPrefs::DeleteAll();
}

}
