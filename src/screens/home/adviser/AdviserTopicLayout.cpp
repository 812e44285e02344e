/*
 * Shows one article, whose texts all have terms derived from the topic's own term, and lets the
 * participant bookmark it. A bookmark is written to the local settings first and then sent; the
 * reply confirms it or puts the old state back. The two buttons share one action, and exactly one
 * of them is visible at a time.
 */
#include "screens/home/adviser/AdviserTopicLayout.h"

#include "app/settings/Settings.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/BookmarksApi.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/home/PageTexts.h"
#include "screens/home/adviser/AdviserTerms.h"

namespace Quorvane::Veltaro {
namespace {

namespace Contents = Globals::Contents;
using namespace AdviserTerms;

constexpr QChar Fold = u'~';
constexpr float CategoryAlpha = 0.5f;

// Leading space is kept. Both versions of a text are trimmed this way, so that their lengths can
// be compared.
QString TrimmedAtEnd(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

}

AdviserTopicLayout::AdviserTopicLayout(AdviserCategory category, const QString& topic)
    : _topic(topic.toLower())
{
    // The header and the parts below use the lower-case topic, which is also the form in which it
    // is bookmarked.
    InitializeHeader(_topic, {}, [category](AppInfoLayout& page) {
        page.AddText(OfCategory(category, "title"))
            ->SetValueOverride(Contents::TextAutoHeight.Value.Alpha, CategoryAlpha);
    });
    AddSeparator();
    AddText(ReSuffix(_topic, "summarization"));
    const Action toggle = [this] { ToggleBookmark(); };
    _rememberButton = AddButton(Starred("btn_remember"), toggle);
    _forgetButton = AddButton("btn_remove_from_bookmarks", toggle, ButtonStyle::SecondaryDangerous);
    ShowBookmark(Settings::RememberedTopics().Contains(_topic));
    AddSeparator();
    for (const char* infoPart : {"specifications", "study_base", "references"})
        AddInfoSection(infoPart);
}

void AdviserTopicLayout::AddInfoSection(const QString& infoPart)
{
    const auto text = Localization::Translate(ReSuffix(_topic, infoPart));
    if (!text)
        return;
    // "Short. ~More." gives "Short." here and "Short. More." below, so the button appears. "Short.
    // ~" gives "Short." twice and gets none.
    const QString shortText = TrimmedAtEnd(text->section(Fold, 0, 0));
    const QString longText = TrimmedAtEnd(QString(*text).remove(Fold));
    AddSecondaryHeader(infoPart);
    const ContentDataPtr paragraph = PageTexts::AddRich(*this, shortText);
    if (longText.size() > shortText.size()) {
        // Created without an action, because the handler needs the button itself in order to hide
        // it.
        const ContentDataPtr more = AddButton("learn_more", {}, ButtonStyle::Secondary);
        more->AddCustomEvent(this, [paragraph, longText, more = more.get()] {
            paragraph->SetValueOverride(Contents::TextAutoHeight.Value.Text, longText);
            more->SetVisible(false);
        });
    }
    AddSpace();
}

void AdviserTopicLayout::ToggleBookmark()
{
    // A request that has failed can still succeed, when the participant tries it again.
    const auto settle = [this](bool isRemembered) -> Action {
        const Action show = Bind(this, [this, isRemembered] { ShowBookmark(isRemembered); });
        // Two owners: the setting is corrected as long as the session lasts, but the buttons are
        // touched only while this page exists.
        return Bind(AuthenticationObserver::Instance().Session(), [topic = _topic, isRemembered, show] {
            Settings::RememberedTopics().RememberTopic(topic, isRemembered);
            show();
        });
    };
    // Must be read before the next line changes it. For a new bookmark it is false: true is stored
    // and posted, success settles on true and failure on false.
    const bool wasRemembered = Settings::RememberedTopics().Contains(_topic);
    Settings::RememberedTopics().RememberTopic(_topic, !wasRemembered);
    const Api::BookmarksApi& api = Api::Swagger::BookmarksApi();
    if (wasRemembered)
        api.ApiV1CitizenScienceBrainCompanionBookmarksByTopicDeleteAsync(_topic, settle(false), settle(true));
    else
        api.ApiV1CitizenScienceBrainCompanionBookmarksPostAsync(
            Api::CreateBookmarkRequest(_topic), settle(true), settle(false));
}

void AdviserTopicLayout::ShowBookmark(bool isRemembered)
{
    // Called on opening and after a reply, not on the tap, so the buttons change only when the
    // request has settled.
    _rememberButton->SetVisible(!isRemembered);
    _forgetButton->SetVisible(isRemembered);
}

}
