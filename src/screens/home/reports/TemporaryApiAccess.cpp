/*
 * Swaps the endpoint, the login and the authorization header of the shared default configuration,
 * and puts them back on destruction. Each old value is saved before it is overwritten. As the
 * configuration is shared, whatever else uses it in the meantime sees the temporary values too.
 */
#include "screens/home/reports/TemporaryApiAccess.h"

#include "rest/client/Configuration.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/LoginApi.h"

namespace Quorvane::Veltaro {
namespace {

using namespace Api;

constexpr auto AUTH_HEADER_KEY = "Authorization";

/// Empty for a refusal, and for a reply that cannot be read.
QString TokenOf(const QString& username, const QString& password)
{
    // An exception that left the constructor would keep the destructor from running, and the
    // changed settings would stay.
    try {
        const auto reply = Swagger::LoginApi().ApiV1LoginPost(AuthenticateUserCommand(username, password));
        return reply ? reply->Token().value_or("") : "";
    } catch (const std::exception&) {
        return {};
    }
}

}

TemporaryApiAccess::TemporaryApiAccess(const QString& endpoint, const QString& username, const QString& password)
{
    const auto configuration = Configuration::Default();
    _previousEndpoint = configuration->BasePath();
    if (const Headers& headers = configuration->DefaultHeader(); headers.contains(AUTH_HEADER_KEY))
        _previousToken = headers.at(AUTH_HEADER_KEY);
    configuration->SetBasePath(endpoint);
    // Whatever it sends is no request of the participant's, and must not be sent again under their token.
    _previousLogin = configuration->Login();
    configuration->SetLogin(-1);

    // No account is no refusal: requests then keep the header that was there before.
    _isGranted = username.isEmpty() || password.isEmpty();
    if (_isGranted)
        return;
    const QString token = TokenOf(username, password);
    _isGranted = !token.isEmpty();
    configuration->AddDefaultHeader(AUTH_HEADER_KEY, "Bearer " + token);
}

TemporaryApiAccess::~TemporaryApiAccess()
{
    const auto configuration = Configuration::Default();
    configuration->SetBasePath(_previousEndpoint);
    configuration->SetLogin(_previousLogin);
    // Removed even when there was no header before, so that the temporary token does not outlast
    // the object.
    configuration->RemoveDefaultHeader(AUTH_HEADER_KEY);
    if (_previousToken)
        configuration->AddDefaultHeader(AUTH_HEADER_KEY, *_previousToken);
}

}
