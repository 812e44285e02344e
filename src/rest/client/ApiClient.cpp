#include "rest/client/ApiClient.h"

#include "foundation/events/EventManager.h"
#include "foundation/logging/LogExtensions.h"
#include "host/core/HostLog.h"
#include "host/files/Files.h"
#include "host/frames/FrameLoop.h"
#include "rest/client/ApiEvents.h"
#include "rest/client/Dispatcher.h"
#include "rest/client/Outcome.h"
#include "rest/client/calls/OperationCall.h"
#include "rest/client/http/ITransport.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>

#include <future>

namespace Quorvane::Veltaro::Api {
namespace {

QString Status(const RestResponse& response)
{
    return Format("{0} - {1}", response.statusCode, StatusName(response.statusCode));
}

}

/// All that the network thread needs of a call, so that it never reads the configuration.
struct ApiClient::Call {
    ~Call()
    {
        // What a callback captures belongs to the main thread, and must be let go of there.
        if (!FrameLoop::IsMainThread())
            FrameLoop::Post([kept = std::make_shared<ResponseCallback>(std::exchange(callback, {}))] {});
    }

    RestRequestPtr request;
    ResponseCallback callback;
    std::weak_ptr<Dispatcher> dispatcher;
    std::shared_ptr<ITransport> transport;
    std::chrono::milliseconds timeout;
    /// Sent again after its 401 and the login's renewal.
    bool isRenewed = false;

    void OnMainThread(Action action) const
    {
        if (const auto alive = dispatcher.lock())
            alive->Invoke(std::move(action));
    }
};

ApiClient::ApiClient(const std::shared_ptr<Api::Configuration>& configuration)
    : _configuration(configuration.get())
{
    SetBaseUrl(Configuration().BasePath());
}

ApiClient::ApiClient(const QString& basePath)
{
    if (basePath.isEmpty())
        throw ArgumentException("basePath cannot be empty");
    SetBaseUrl(basePath);
}

const IReadableConfiguration& ApiClient::Configuration() const
{
    return _configuration ? *_configuration.Get() : *Api::Configuration::Default();
}

void ApiClient::SetBaseUrl(const QString& url)
{
    _baseUrl = QUrl(url).toString(QUrl::FullyEncoded);
    while (_baseUrl.endsWith('/'))
        _baseUrl.chop(1);
}

RestRequestPtr ApiClient::PrepareRequest(const CallParameters& parameters) const
{
    CallParameters complete = parameters;
    Configuration().AddClientHeaders(complete.headerParams);
    complete.login = Configuration().Login();
    complete.care = RequestCare::Held();
    return std::make_shared<RestRequest>(_baseUrl, complete);
}

void ApiClient::CallApiAsync(const CallParameters& parameters, ResponseCallback callback)
{
    RetryAsync(PrepareRequest(parameters), std::move(callback));
}

void ApiClient::RetryAsync(RestRequestPtr request, ResponseCallback callback)
{
    Send(MakeCall(std::move(request), std::move(callback)));
}

RestResponse ApiClient::CallApi(const CallParameters& parameters)
{
    const CallPtr call = MakeCall(PrepareRequest(parameters), {});
    InterceptRequest(call);

    auto reply = std::make_shared<std::promise<RestResponse>>();
    auto future = reply->get_future();
    call->transport->Send(call->request->Http(), call->timeout,
        [reply = std::move(reply)](const RestResponse& response) { reply->set_value(response); });
    const RestResponse response = Classified(future.get(), ExpectsJson(*call->request));

    InterceptResponse(call, response);
    return response;
}

void ApiClient::IgnoreResponse(RestRequestPtr request)
{
    const std::scoped_lock lock(_ignoreLock);
    _ignoredResponses.push_back(std::move(request));
}

bool ApiClient::UnignoreResponse(const RestRequestPtr& request)
{
    const std::scoped_lock lock(_ignoreLock);
    const auto found = std::ranges::find(_ignoredResponses, request);
    if (found == _ignoredResponses.end())
        return false;
    _ignoredResponses.erase(found);
    return true;
}

std::unique_ptr<QIODevice> ApiClient::DeserializeStream(const RestResponse& response) const
{
    static const QRegularExpression fileName(R"(filename=['"]?([^'"\s]+)['"]?$)");
    const auto header = response.headers.find("Content-Disposition");
    const QString name =
        header == response.headers.end() ? "" : SanitizeFilename(fileName.match(header->second).captured(1));

    std::unique_ptr<QIODevice> stream;
    if (name.isEmpty() || name == "." || name == "..") {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(response.body);
        stream = std::move(buffer);
    } else {
        Files::Write(Configuration().TempFolderPath() + name, response.body);
        stream = std::make_unique<QFile>(Configuration().TempFolderPath() + name);
    }
    if (!stream->open(QIODevice::ReadOnly))
        throw IOException(stream->errorString());
    return stream;
}

bool ApiClient::IsBackendsBody(const RestResponse& response, bool expectsJson)
{
    const auto type = response.headers.find("Content-Type");
    if (type != response.headers.end() && type->second.contains("text/html", Qt::CaseInsensitive))
        return false;
    const QByteArray body = response.body.trimmed();
    if (!expectsJson || body.isEmpty())
        return true;
    try {
        JsonValue::Parse(body);
        return true;
    } catch (const FormatException&) {
        return false;
    }
}

bool ApiClient::ExpectsJson(const RestRequest& request)
{
    const auto accept = request.Http().headers.find("Accept");
    return accept != request.Http().headers.end() && accept->second.contains("json", Qt::CaseInsensitive);
}

/// The body of a failure is the backend's word when it holds a list of errors, which a gateway's page does not; a
/// delivery's, when it is what was asked for.
RestResponse ApiClient::Classified(RestResponse response, bool expectsJson)
{
    // What the renewal found out about the login stays with the reply.
    const bool isLoginEnded = response.outcome.IsLoginEnded();
    const bool isDelivered =
        OutcomeOf(response.statusCode) == Outcome::Delivered && IsBackendsBody(response, expectsJson);
    std::optional<List<ApiError>> errors;
    if (!isDelivered && !response.body.isEmpty()) {
        try {
            if (const auto body = Conversions::Deserialize<ApiErrorResponse>(response))
                errors = body->Errors();
        } catch (const ApiException&) {
        }
    }
    // A token refused by the backend's own check says so in its challenge, also without a body; a gateway asks for
    // other credentials, if any.
    const auto challenge = response.headers.find("WWW-Authenticate");
    const bool isBearerChallenge = response.statusCode == 401 && challenge != response.headers.end()
        && challenge->second.trimmed().startsWith("Bearer", Qt::CaseInsensitive);
    response.outcome = ReplyOutcome(response.statusCode, isDelivered || errors.has_value() || isBearerChallenge,
        ErrorCodesOf(errors.value_or(List<ApiError>())));
    if (isLoginEnded)
        response.outcome = response.outcome.LoginEnded();
    return response;
}

ApiClient::CallPtr ApiClient::MakeCall(RestRequestPtr request, ResponseCallback callback, bool isRenewed) const
{
    return std::make_shared<Call>(std::move(request), std::move(callback), Dispatcher::Current(), ITransport::Current(),
        std::chrono::milliseconds(Configuration().Timeout()), isRenewed);
}

void ApiClient::InterceptRequest(const CallPtr& call)
{
    call->OnMainThread([self = shared_from_this(), call] {
        Broadcast(self.get(), ApiEvents::RequestSent, ApiRequestArgs(call->request, call->callback));
    });
}

void ApiClient::InterceptResponse(const CallPtr& call, const RestResponse& response)
{
    if (UnignoreResponse(call->request)) {
        LogError(this, "Ignoring responses of synchronous requests might lead to unexpected behavior.");
    } else if (response.outcome.CarriesResult() && response.outcome.Is(Outcome::Delivered)) {
        call->OnMainThread([self = shared_from_this(), request = call->request, response] {
            Broadcast(self.get(), ApiEvents::SuccessResponseReceived, ApiResponseArgs(request, response));
        });
    } else if (response.outcome.IsNotModified()) {
        LogInfo(this, "Not Modified.");
    } else {
        LogError(this, "API call not successful: " + Status(response));
        call->OnMainThread([self = shared_from_this(), request = call->request, response] {
            self->BroadcastFailure(request, response, {});
        });
    }
}

void ApiClient::Send(const CallPtr& call)
{
    InterceptRequest(call);
    ResponseCallback late;
    if (call->request->TakesLateReply()) {
        late = [self = shared_from_this(), call](
                   const RestResponse& response) { self->InterceptLateResponse(call, response); };
    }
    call->transport->Send(
        call->request->Http(), call->timeout,
        [self = shared_from_this(), call](
            const RestResponse& response) { self->InterceptAsyncResponse(call, response); },
        std::move(late));
}

void ApiClient::InterceptAsyncResponse(const CallPtr& call, const RestResponse& response)
{
    if (UnignoreResponse(call->request))
        return;

    // Nothing is sent again at once: whoever repeats by itself waits as the retry pace says, and a person is offered
    // to try again where that may pass.
    const ReplyOutcome outcome(response.statusCode);
    // A page in a delivery's place delivers nothing, and is told as the passing fault that it is.
    if (outcome.StatusClass() == Outcome::Delivered && IsBackendsBody(response, ExpectsJson(*call->request)))
        return Succeeded(call, response);
    // By the same road as the failure, so that listeners always hear of the lost connection first.
    if (outcome.IsNoReply()) {
        call->OnMainThread([self = shared_from_this(), request = call->request, response = Classified(response)] {
            Broadcast(self.get(), ApiEvents::ConnectionRefused, ApiResponseArgs(request, response));
        });
    }
    Failed(call, response);
}

void ApiClient::InterceptLateResponse(const CallPtr& call, const RestResponse& response)
{
    // Its caller has heard of the time-out already. What the backend did all the same still counts: a delivery, or
    // its own word that it has what was sent, from an earlier send. Any other failure would tell it nothing new.
    const bool expectsJson = ExpectsJson(*call->request);
    if (OutcomeOf(response.statusCode) == Outcome::Delivered && IsBackendsBody(response, expectsJson)) {
        call->OnMainThread([this, self = shared_from_this(), response] {
            LogInfo(this, "A reply came after its time-out: " + Status(response));
        });
        return Succeeded(call, response);
    }
    call->OnMainThread([this, self = shared_from_this(), call, response = Classified(response, expectsJson)] {
        if (!response.outcome.IsAlreadyThere())
            return;
        LogInfo(this, "A reply came after its time-out: " + Status(response));
        Report(call, response, false);
    });
}

void ApiClient::Succeeded(const CallPtr& call, const RestResponse& response)
{
    call->OnMainThread(
        [this, self = shared_from_this(), call, response = Classified(response, ExpectsJson(*call->request))] {
            if (response.outcome.IsNotModified())
                LogInfo(this, "Not Modified.");
            else if (!response.outcome.CarriesResult())
                LogInfo(this, "Information response received: " + StatusName(response.statusCode));
            // The waiting indicator closes on the event, so a faulty callback must not keep it from coming.
            if (call->callback)
                Guarded([&] { call->callback(response); });
            Broadcast(this, ApiEvents::SuccessResponseReceived, ApiResponseArgs(call->request, response));
        });
}

void ApiClient::Failed(const CallPtr& call, const RestResponse& response)
{
    call->OnMainThread([this, self = shared_from_this(), call, response] {
        RestResponse classified = Classified(response, ExpectsJson(*call->request));
        // Its token was renewed for it just now, so a refusal says nothing of the login.
        if (call->isRenewed)
            classified.outcome = classified.outcome.LoginHeld();
        LogError(this, "Request failed: " + Status(classified));
        // A 401, or "Unauthorized" with any status: only a refused renewal tells that the login itself is over.
        const bool isRefusedToken = classified.outcome.Is(Outcome::LoginRefused);
        // Only what may pass offers a retry: a gateway's page as much as no reply.
        if (!isRefusedToken || call->isRenewed || !HandOverUnauthorized(call, classified))
            Report(call, classified, classified.outcome.Is(Outcome::PassingFault));
    });
}

bool ApiClient::HandOverUnauthorized(const CallPtr& call, const RestResponse& refusal)
{
    if (!_unauthorizedHandler)
        return false;
    const RenewalOutcome outcome = [self = shared_from_this(), call](std::optional<RestResponse> failure) {
        if (failure) {
            const RestResponse classified = Classified(*failure);
            return self->Report(call, classified, classified.outcome.Is(Outcome::PassingFault));
        }
        const auto& headers = self->Configuration().DefaultHeader();
        const auto login = headers.find("Authorization");
        const auto request = call->request->WithHeader(
            "Authorization", login == headers.end() ? std::nullopt : std::optional(login->second));
        self->Send(self->MakeCall(request, call->callback, true));
    };
    bool isTaken = false;
    Guarded([&] { isTaken = _unauthorizedHandler(call->request, refusal, outcome); });
    return isTaken;
}

void ApiClient::Report(const CallPtr& call, const RestResponse& response, bool allowManualRetry)
{
    // Nor may a faulty listener leave the caller waiting.
    Guarded([&] { BroadcastFailure(call->request, response, allowManualRetry ? call->callback : nullptr); });
    if (call->callback)
        call->callback(response);
}

void ApiClient::BroadcastFailure(
    const RestRequestPtr& request, const RestResponse& response, const ResponseCallback& retry)
{
    // The app itself no longer acts on it: the renewal takes a 401 before anyone hears of it.
    if (response.outcome.StatusClass() == Outcome::LoginRefused)
        Broadcast(this, ApiEvents::UnauthorizedRequest);
    Broadcast(this, ApiEvents::FailResponseReceived, ApiResponseArgs(request, response, retry));
}

}
