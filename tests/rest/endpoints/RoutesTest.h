#pragma once

#include "rest/client/calls/Operation.h"
#include "support/rest/ApiTest.h"

#include <QBuffer>

namespace Quorvane::Veltaro::Api {

/// Holds each operation to what the backend expects of it, written out as literals.
class RoutesTest : public ApiTest {
protected:
    static constexpr auto NoBody = "none";
    static constexpr auto JsonObject = "json {";
    static constexpr auto JsonText = "json \"";

    /// Checks the request that `response` answered. The result's type is checked by compiling.
    template <class Result>
    void Expect(const std::type_identity_t<ApiResponse<Result>>& response, const char* line, const char* body = NoBody,
        const char* accept = "application/json")
    {
        ExpectRequest(response.StatusCode(), line, body, accept);
    }

    /// For operations that have no blocking variant.
    template <class Result>
    ApiResponse<Result> Finished(auto start)
    {
        ApiResponse<Result> outcome(0, {}, {});
        start([&outcome](const ApiResponse<Result>& response) { outcome = response; });
        EXPECT_TRUE(Await([&] { return outcome.StatusCode() != 0; }));
        return outcome;
    }

    Stream Upload();

private:
    void ExpectRequest(int status, const char* line, const char* body, const char* accept);

    std::list<QBuffer> _uploads;
};

}
