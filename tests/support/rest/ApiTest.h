#pragma once

#include "devtools/https/HttpsServer.h"
#include "rest/client/Configuration.h"
#include "rest/endpoints/Swagger.h"
#include "support/HostTest.h"

namespace Quorvane::Veltaro::Api {

/// The initialised client, talking to a real HTTPS server that records requests and gives one set reply.
class ApiTest : public HostTest {
protected:
    ApiTest();
    ~ApiTest() override;

    void SetReply(Server::Reply reply);
    Server::LoggedRequest LastRequest() const;

    /// Runs frames until the call has finished.
    template <class Call>
    std::shared_ptr<Call> Finish(std::shared_ptr<Call> call)
    {
        EXPECT_TRUE(Await([&] { return !call->KeepWaiting(); }));
        return call;
    }

    const Server::Certificate authority = Server::Certificate::Authority();

private:
    std::mutex _mutex;
    Server::Reply _reply;

protected:
    Server::HttpsServer server;
};

}
