/*
 * Runs the adviser's screens through app events: the main page broadcasts a category, the category
 * page broadcasts a topic, and the listeners registered in Initialize open the next page. The
 * topics of each category are collected once from the translation terms, and that table also
 * decides which bookmarks can be shown. Bookmarks are fetched whenever the main page's object is
 * created and replace the locally remembered ones.
 */
#include "screens/home/adviser/BrainCompanionObserver.h"

#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/BookmarksApi.h"
#include "screens/home/adviser/AdviserTerms.h"
#include "screens/home/adviser/AdviserTopicLayout.h"

namespace Quorvane::Veltaro {
namespace {

namespace Contents = Globals::Contents;
using namespace AdviserTerms;

constexpr int BookmarkSpacing = 29;

}

void BrainCompanionObserver::Initialize()
{
    ListenTo(AppCycleEvents::CompanionAdviserMainScreenRequested, &BrainCompanionObserver::ShowMainAdviserScreen);
    ListenTo(AppCycleEvents::CompanionAdviserCategorySelected, &BrainCompanionObserver::ShowCategoryContent);
    ListenTo(AppCycleEvents::CompanionAdviserTopicSelected,
        [](const AdviserTopicArgs& args) { ShowScreen<AdviserTopicLayout>(args.Category(), args.Topic()); });
    // The empty suffix leaves a prefix that ends in an underscore, such as "companion_sleep_",
    // which is matched with the ending "__topic".
    for (const AdviserCategory category : EnumValues<AdviserCategory>())
        _topics[category] = Loca::FindTerms(OfCategory(category, {}), "__topic", true);
}

void BrainCompanionObserver::ShowMainAdviserScreen()
{
    Settings::NonPersistent().SetAppState(AppState::Menu);
    const auto page = CreateLayoutWithBigHeader("adviser_title", "Adviser");
    page->AddSpace();
    page->AddText("adviser_main_screen_text");
    page->AddSpace();
    const ContentDataPtr box = page->AddContent(Contents::CallToActionBox);
    page->AddSpace();
    for (const AdviserCategory category : EnumValues<AdviserCategory>()) {
        const ContentDataPtr button = page->AddContent(Contents::CompanionMainButton);
        button->SetValueOverride(Contents::CompanionMainButton.Value.State, EnumName(category));
        // Goes through the event and not straight to ShowCategoryContent, so other listeners can
        // learn of the choice too.
        button->AddCustomEvent(this, [this, category] {
            Broadcast(this, AppCycleEvents::CompanionAdviserCategorySelected, AdviserCategoryArgs(category));
        });
        page->AddSpace();
    }
    // Tied to the object's creation and not to this call, so a bookmark changed in an article is
    // picked up on the way back. The raw pointers keep the page from holding itself.
    page->Layout()->OnLinkedObjectCreated(
        this, [this, page = page.get(), box = box.get()] { LoadRememberedTopics(*page, *box); });
}

void BrainCompanionObserver::LoadRememberedTopics(LayoutWrapperBase& page, ContentData& box)
{
    // Empties the box while the request runs, so that an outdated list does not stay on view.
    box.Clear();
    const auto received = [this, page = &page, box = &box](
                              const std::optional<Api::List<Api::BookmarkResponse>>& reply) {
        QStringList topics;
        for (const Api::BookmarkResponse& bookmark : reply.value_or(Api::List<Api::BookmarkResponse>())) {
            if (bookmark.Topic())
                topics += *bookmark.Topic();
        }
        // Stored before showing, because ShowRememberedTopics reads from the settings. The article
        // page looks there too when it chooses its button.
        Settings::RememberedTopics().SetRememberedTopics(topics);
        ShowRememberedTopics(*page, *box);
    };
    // Bound to the page, as the callback writes to the page and its box through plain pointers.
    Api::Swagger::BookmarksApi().ApiV1CitizenScienceBrainCompanionBookmarksGetAsync(Bind(&page, received));
}

void BrainCompanionObserver::ShowRememberedTopics(LayoutWrapperBase& page, ContentData& box)
{
    // Cleared here as well, since a second reply would otherwise add its list below the first.
    box.Clear();
    box.SetValueOverride(Contents::CallToActionBox.Value.ElementSpacing, BookmarkSpacing);
    box.AddContent(Contents::SecondaryHeaderAutoHeight)
        ->SetValueOverride(Contents::SecondaryHeaderAutoHeight.Value.Text, Starred("remembered_topics_header"));

    QStringList topics = Settings::RememberedTopics().GetAllRememberedTopics();
    // Drops bookmarks without an article in the translations, which ensures that CategoryOf has a
    // value for each link below. Only this copy is filtered; the settings keep them.
    topics.removeIf([this](const QString& topic) { return !CategoryOf(topic); });
    for (const QString& topic : topics) {
        // A separator goes before each topic that differs from the first, so three different
        // topics get two.
        if (topic != topics.front())
            box.AddContent(Contents::TinySeparator);
        const ContentDataPtr link = box.AddContent(Contents::LinkListItem);
        page.Localize(link, Contents::LinkListItem.Value.Text, topic);
        link->AddCustomEvent(this, Selecting(*CategoryOf(topic), topic));
    }
    // Checked after the filtering, so the text also appears when none of the bookmarks can be
    // shown.
    if (topics.isEmpty()) {
        box.AddContent(Contents::TextAutoHeight)
            ->SetValueOverride(
                Contents::TextAutoHeight.Value.Text, Loca::Get("remembered_topics_text_none").ToString());
    }
}

void BrainCompanionObserver::ShowCategoryContent(const AdviserCategoryArgs& args)
{
    const auto page = AppInfoLayout::CreateLayout();
    page->InitializeHeader(OfCategory(args.Category(), "title"));
    page->AddSpace();
    page->AddText(OfCategory(args.Category(), "description"));
    page->AddSpace();
    // The table holds full topic terms, from which the short text's term is derived.
    for (const QString& topic : _topics[args.Category()])
        AddMenuEntry(*page, topic, ReSuffix(topic, "short_text"), Selecting(args.Category(), topic));
}

// Letter case is ignored because the article page bookmarks its topic in lower case, while the
// table keeps the spelling of the terms.
std::optional<AdviserCategory> BrainCompanionObserver::CategoryOf(const QString& topic) const
{
    for (const auto& [category, topics] : _topics) {
        if (topics.contains(topic, Qt::CaseInsensitive))
            return category;
    }
    return std::nullopt;
}

// Copies category and topic into the action, which runs long after the caller's arguments are
// gone.
Action BrainCompanionObserver::Selecting(AdviserCategory category, const QString& topic)
{
    return [this, category, topic] {
        Broadcast(this, AppCycleEvents::CompanionAdviserTopicSelected, AdviserTopicArgs(category, topic));
    };
}

}
