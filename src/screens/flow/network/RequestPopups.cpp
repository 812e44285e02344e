#include "screens/flow/network/RequestPopups.h"

#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "app/text/TextPlaceholders.h"
#include "foundation/logging/LogExtensions.h"
#include "host/core/HostLog.h"
#include "host/text/RichTextTags.h"
#include "rest/client/Configuration.h"
#include "rest/client/calls/ApiException.h"
#include "rest/records/shared/ApiErrorResponse.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/popups/CommonPopups.h"

namespace Quorvane::Veltaro::RequestPopups {
namespace {

using Api::Outcome;

LayoutLayer& PopupLayer()
{
    return *LayoutManager::GetLayer(Globals::Tags::LayoutParent.SystemPopup);
}

/// The retry that an open popup offers, so that one which takes its place can offer it again.
struct Offer {
    std::weak_ptr<LayoutData> popup;
    Action retry;
};

std::vector<Offer>& Offers()
{
    static std::vector<Offer> offers;
    return offers;
}

bool IsOpen(const Offer& offer)
{
    const LayoutDataPtr popup = offer.popup.lock();
    return popup && !popup->IsClosed();
}

/// Those of the popups still open, which the caller is about to replace.
std::vector<Action> TakeOpenOffers()
{
    std::vector<Action> open;
    for (Offer& offer : std::exchange(Offers(), {}))
        if (IsOpen(offer))
            open.push_back(std::move(offer.retry));
    return open;
}

Action RetryAll(std::vector<Action> retries)
{
    return [retries = std::move(retries)] {
        for (const Action& retry : retries)
            retry();
    };
}

/// Also for the requests whose popups this one replaced: their callers would otherwise never hear again. None where
/// there is nothing to send again.
std::optional<Action> RetryOf(const ApiResponseArgs& failure, std::vector<Action> replaced = {})
{
    if (failure.Callback())
        replaced.push_back([failure] { Client().RetryAsync(failure.Request(), failure.Callback()); });
    if (replaced.empty())
        return std::nullopt;
    return RetryAll(std::move(replaced));
}

/// For a popup made without an OK where it has a retry: "try again" becomes its main button, with the OK beneath.
void AddOffer(SystemPopupLayout& popup, const std::optional<Action>& retry, bool addOkButton)
{
    if (!retry)
        return;
    CommonPopups::AddTryAgainButton(popup, *retry, addOkButton);
    std::erase_if(Offers(), [](const Offer& offer) { return !IsOpen(offer); });
    Offers().push_back({popup.Layout(), *retry});
}

/// A refused login, whose end tells of it: it reaches anyone only once the backend has refused its renewal, or for a
/// request of a login that is over. And a 403 that gives no reason of the backend's.
bool IsLeftUnsaid(const Api::RestResponse& response)
{
    const Api::ReplyOutcome& outcome = response.outcome;
    return outcome.Is(Outcome::LoginRefused) || (outcome.IsForbidden() && !outcome.IsBackendsWord());
}

QString GetErrorMessage(const Api::ApiError& error)
{
    const QString code = error.ErrorCode().value_or("");
    HostLog::Info("Errorcode: " + code);
    const auto wording = Localization::Translate("error_code_" + code);
    if (!wording)
        return RichTextTags::Escape(error.ErrorDescription().value_or(""));

    TextPlaceholders::Pairs pairs;
    for (const Api::ApiErrorParameter& parameter :
        error.ErrorParameters().value_or(Api::List<Api::ApiErrorParameter>())) {
        const QString value = parameter.Value() ? parameter.Value()->ToString() : QString();
        pairs.emplace_back('%' + parameter.Name().value_or("") + '%', RichTextTags::Escape(value));
    }
    return TextPlaceholders::Solve(wording, pairs);
}

/// Absent for a body that holds no list of errors, such as a proxy's HTML page.
std::optional<Api::List<Api::ApiError>> ErrorsOf(const Api::RestResponse& response)
{
    try {
        const auto body = Api::ApiClient::Deserialize<Api::ApiErrorResponse>(response);
        return body ? body->Errors() : std::nullopt;
    } catch (const Api::ApiException&) {
        return std::nullopt;
    }
}

LocalizedString MessageOf(const Api::List<Api::ApiError>& errors)
{
    QStringList messages;
    for (const Api::ApiError& error : errors)
        messages += GetErrorMessage(error);
    messages.removeAll(QString());
    return messages.isEmpty() ? "popup_message_unknown_error" : LocalizedString::Verbatim(messages.join("\n\n"));
}

/// What a failure says, by its outcome. `ownNoReply`: a caller that handles the failure itself takes a missing reply
/// for a missing connection, which the network's popups check first.
std::pair<LocalizedString, LocalizedString> WordsOf(
    const Api::ReplyOutcome& outcome, const std::optional<Api::List<Api::ApiError>>& errors, bool ownNoReply)
{
    if (outcome.IsBackendsWord() && errors)
        return {"popup_header_default_error", MessageOf(*errors)};
    if (outcome.IsNoReply() && ownNoReply)
        return {"popup_header_no_internet", "popup_message_no_internet"};
    // Only an error status says that the server has a problem.
    if (outcome.IsNoReply() || outcome.IsRedirect() || outcome.StatusClass() == Outcome::Delivered)
        return {"popup_header_default_error", "popup_message_unknown_error"};
    return {"popup_header_critical_network_error", "popup_text_critical_network_error"};
}

std::pair<LocalizedString, LocalizedString> WordsOf(const Api::ErrorResponse& failure)
{
    return WordsOf(failure.Outcome(), failure.Data() ? failure.Data()->Errors() : std::nullopt, true);
}

void ShowErrorPopup(const ApiResponseArgs& failure)
{
    const Api::RestResponse& response = failure.Response().value();
    const auto [header, text] = WordsOf(response.outcome, ErrorsOf(response), false);
    // At the start nothing else leads on from a failure that may be tried again.
    const bool addOkButton = !failure.Callback() || Settings::NonPersistent().AppState() != AppState::AppInitialization;
    const std::optional<Action> retry = RetryOf(failure);
    const SystemPopupPtr popup = SystemPopupLayout::CreateError(header, text, addOkButton && !retry);
    PopupLayer().SetTemporaryQueuing(QueuingBehaviour::ClosePrevious);
    AddOffer(*popup, retry, addOkButton);
}

}

Api::ApiClient& Client()
{
    return Api::Configuration::Default()->ApiClient();
}

SystemPopupPtr ShowSentOffline(const ApiRequestArgs& sent)
{
    // After an error popup the layer replaces it by the next.
    const bool replaces = PopupLayer().Queuing() == QueuingBehaviour::ClosePrevious;
    const Action replaced = RetryAll(replaces ? TakeOpenOffers() : std::vector<Action>());
    const SystemPopupPtr popup = CommonPopups::ShowNoInternet(false);
    CommonPopups::AddTryAgainButton(*popup, {});
    // Trying again is its one way on, and so is any other end of it, such as a popup that takes its place: whoever
    // waits on the request must hear of it.
    popup->Layout()->CloseEventHandler().Connect(Owner::Forever(), [sent, replaced](LayoutData&) {
        const bool isReplyToCome = Client().UnignoreResponse(sent.Request());
        if (!isReplyToCome)
            Client().RetryAsync(sent.Request(), sent.Callback());
        replaced();
    });
    return popup;
}

SystemPopupPtr ShowConnectionLost(const ApiResponseArgs& failure)
{
    const std::optional<Action> retry = RetryOf(failure, TakeOpenOffers());
    PopupLayer().SetTemporaryQueuing(QueuingBehaviour::ClosePrevious);
    const SystemPopupPtr popup = CommonPopups::ShowNoInternet(!retry);
    AddOffer(*popup, retry, true);
    return popup;
}

void TryAgain(const SystemPopupPtr& popup)
{
    const auto offer = std::ranges::find_if(
        Offers(), [layout = popup->Layout()](const Offer& open) { return open.popup.lock() == layout; });
    const Action retry = offer == Offers().end() ? Action() : offer->retry;
    popup->Close();
    if (retry)
        retry();
}

void HandleNetworkErrors(const ApiResponseArgs& failure)
{
    if (const LayoutDataPtr open = PopupLayer().CurrentlyDisplayedLayout(); open && open->IsInScene()) {
        return LogInfoFormat("NetworkCommunicationObserver",
            "Don't display generic fail response as there already is an open popup: {0}", open->Id());
    }
    // A failure without a response cannot be explained, and says so.
    if (!failure.Response() || !IsLeftUnsaid(*failure.Response()))
        ShowErrorPopup(failure);
}

SystemPopupPtr ShowPassingFault(const Api::ErrorResponse& failure, Action tryAgain, bool addOkButton)
{
    // A 401 that no renewal took refused nothing, and may pass as much as a gateway's page.
    if (failure.Outcome().IsBackendsRefusal() || failure.Outcome().IsLoginEnded())
        return nullptr;
    const SystemPopupPtr popup = ShowFailure(failure, false);
    CommonPopups::AddTryAgainButton(*popup, std::move(tryAgain), addOkButton);
    return popup;
}

SystemPopupPtr ShowFailure(const Api::ErrorResponse& failure, bool addOkButton)
{
    const auto [header, text] = WordsOf(failure);
    return SystemPopupLayout::CreateError(header, text, addOkButton);
}

}
