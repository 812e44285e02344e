/*
 * Points the API client at a local HTTPS server that answers with the reply last set. The lock
 * lets a test replace the reply while the server's handler copies it.
 */
#include "support/rest/ApiTest.h"

#include "rest/client/http/NetworkTransport.h"

namespace Quorvane::Veltaro::Api {

// The mutex and the reply are declared before the server, so they exist before its handler can run
// and outlive it.
ApiTest::ApiTest()
    : server(authority.Issue(), [this](const Server::Request&) {
        const std::scoped_lock lock(_mutex);
        return _reply;
    })
{
    NetworkTransport::Instance()->TrustAuthority(authority.pem);
    Swagger::Initialize(ApiEnvironment::Testing, 30000);
    Configuration::Default()->SetBasePath(server.Url());
}

ApiTest::~ApiTest()
{
    Swagger::Shutdown();
}

void ApiTest::SetReply(Server::Reply reply)
{
    const std::scoped_lock lock(_mutex);
    _reply = std::move(reply);
}

Server::LoggedRequest ApiTest::LastRequest() const
{
    const auto requests = server.Requests();
    return requests.empty() ? Server::LoggedRequest() : requests.back();
}

}
