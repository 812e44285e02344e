#pragma once

#include "foundation/data/ScopedHold.h"
#include "rest/client/http/Http.h"

#include <QtGlobal>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace Quorvane::Veltaro::Api {

using TextPairs = std::vector<std::pair<QString, QString>>;

/// What the caller of a request takes on itself, for the request's whole life, re-sends included.
struct RequestCare {
    /// It tells the participant of the request's failure itself, and the popups of the network leave it alone.
    bool handlesOwnFailure = false;
    /// Nothing shows that it is under way: no waiting indicator, nor a popup for its being sent offline.
    bool isUnseen = false;
    /// It hears of a reply that delivers after the time-out too, after the time-out itself.
    bool takesLateReply = false;

    /// Held by a caller just around its sends: the requests made meanwhile take that on. Main thread only.
    static HoldCount& OwnFailureHolds();
    static HoldCount& UnseenHolds();
    static HoldCount& LateReplyHolds();
    /// What the holds say now.
    static RequestCare Held();
};

struct FileParameter {
    QString name;
    QByteArray bytes;
    QString fileName;
};

/// What an operation hands to the client.
struct CallParameters {
    /// Below the base path, with "{name}" for each path parameter.
    QString path;
    Method method = Method::Get;
    TextPairs queryParams;
    /// A text goes out as JSON, bytes under `contentType`.
    std::variant<std::monostate, QString, QByteArray> postBody;
    Headers headerParams;
    TextPairs formParams;
    std::vector<FileParameter> fileParams;
    TextPairs pathParams;
    std::optional<QString> contentType;
    /// The login that the call is made under; 0 for none. The client fills it in, and the care too.
    int login = 0;
    /// Its reply still counts when it comes after the time-out, of which the callback hears first.
    bool takesLateReply = false;
    RequestCare care;
};

/// One call, fixed when it is made. Every re-send uses the same object, whose identity tells calls apart.
class RestRequest {
public:
    /// Raises ApiException 400 for a path value that would change the route.
    RestRequest(const QString& baseUrl, const CallParameters& parameters);

    /// The path with its placeholders, so it holds no value of the call.
    const QString& Resource() const { return _resource; }
    const HttpRequest& Http() const { return _http; }
    /// The login it was made under, which a renewed token keeps and another participant's does not. 0 for none.
    int Login() const { return _login; }
    bool TakesLateReply() const { return _takesLateReply; }
    bool HandlesOwnFailure() const { return _care.handlesOwnFailure; }
    bool IsUnseen() const { return _care.isUnseen; }
    /// A new call of the same request, with the header set to the value, or without it.
    std::shared_ptr<const RestRequest> WithHeader(const QString& name, const std::optional<QString>& value) const;
    /// The same for a request and the calls that WithHeader makes of it, such as one sent again with a renewed token.
    quint64 Origin() const { return _origin; }

private:
    QString _resource;
    HttpRequest _http;
    int _login = 0;
    bool _takesLateReply = false;
    RequestCare _care;
    quint64 _origin;
};

using RestRequestPtr = std::shared_ptr<const RestRequest>;

}
