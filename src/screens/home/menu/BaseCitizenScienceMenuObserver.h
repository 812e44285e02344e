/*
 * Gives the menu observers their common parts: a page with the big header, and a button with
 * title, text and action. It also passes three groups of events on to BaseObserver, so that a
 * derived class can listen to them.
 */
#pragma once

#include "app/events/AppCycleEvents.h"
#include "app/events/EncryptionEvents.h"
#include "app/events/ExerciseEvents.h"
#include "foundation/events/BaseObserver.h"
#include "screens/home/menu/BigHeaderPageLayout.h"

namespace Quorvane::Veltaro {

/// Base of the observers behind the three menus of the home page.
template <class T>
class BaseCitizenScienceMenuObserver : public BaseObserver<T, AppCycleEvents, ExerciseEvents, EncryptionEvents> {
protected:
    static std::shared_ptr<FullScreenContentPageLayout> CreateLayoutWithBigHeader(
        const LocalizedString& headerText, const QString& headerState)
    {
        // Returned as the general page type, which TaskHistoryObserver keeps in order to add
        // contents later.
        return ShowScreen<BigHeaderPageLayout>(headerText, headerState);
    }

    /// A "CompanionMainButton" without an icon.
    static void AddMenuEntry(
        ContentStackLayout& page, const LocalizedString& title, const LocalizedString& text, const Action& onClick)
    {
        constexpr auto& Entry = Globals::Contents::CompanionMainButton;
        const ContentDataPtr button = page.AddContent(Entry);
        button->SetValueOverride(Entry.Value.HasIcon, false);
        page.Localize(button, Entry.Value.Title, title);
        page.Localize(button, Entry.Value.Text, text);
        // The click is tied to the page, as a static method has no observer to name.
        button->AddCustomEvent(&page, onClick);
    }
};

}
