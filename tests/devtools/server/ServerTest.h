/*
 * Gives each test its own study server and a client whose replies come back as a status with
 * parsed JSON. Get and LogIn go through Send, which puts /api/v1/ before the path; a successful
 * LogIn leaves its token on the client for later requests.
 */
#pragma once

#include "support/server/TestStudyServer.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server {

/// A fresh study server, and a client that talks JSON to it. Paths start below /api/v1.
class ServerTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        Json body;

        /// The status, and the error code if there is one: "409 EntryAlreadyExists".
        std::string Text() const
        {
            // Only the first error is shown. A body without "errors" gives the bare status, which
            // is why Get can compare with "200".
            const std::string code = body.contains("errors") ? body["errors"][0]["errorCode"] : "";
            return std::to_string(status) + (code.empty() ? "" : ' ' + code);
        }
    };

    Outcome Send(const QByteArray& method, const QString& path, const Json& body = {})
    {
        const auto result = client.Send(method, "/api/v1/" + path, body.is_null() ? QByteArray() : JsonText(body));
        return {result.status, ParseJson(result.body)};
    }

    Json Get(const QString& path, const Json& id = {})
    {
        // With a null id the path is sent as it stands; otherwise the number replaces its "%1".
        const Outcome outcome = Send("GET", id.is_null() ? path : path.arg(id.get<int>()));
        EXPECT_EQ(outcome.Text(), "200") << qPrintable(path) << ' ' << id;
        return outcome.body;
    }

    Outcome LogIn(const QString& userName, const QString& password = TestStudyServer::Password)
    {
        const Outcome outcome = Send("POST", "Login", {{"userName", userName}, {"password", password}});
        // After a refused login the client keeps the token that it had before.
        if (outcome.status == 200)
            UseToken(outcome.body["token"]);
        return outcome;
    }

    void UseToken(const QString& token) { client.SetHeader("Authorization", "Bearer " + token.toUtf8()); }

    Outcome SetState(const Json& sessionId, const char* state)
    {
        return Send("PUT", "Sessions/" + QString::number(sessionId.get<int>()), {{"state", state}});
    }

    // The server has to be declared before the client, which is built from its address and
    // certificate and is destroyed first.
    TestStudyServer server;
    PlainClient client{server.Url(), server.CertificatePem()};
};

}
