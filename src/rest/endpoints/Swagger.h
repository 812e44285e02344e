#pragma once

#include "rest/client/Configuration.h"
#include "rest/endpoints/ApiEnvironment.h"
#include "rest/endpoints/Groups.h"

#include <memory>

namespace Quorvane::Veltaro::Api {

class Dispatcher;

#define VELTARO_DECLARE_GROUP(Group) class Group;
VELTARO_API_GROUPS(VELTARO_DECLARE_GROUP)

/// The app's way to the backend: `Swagger::VersionApi().ApiV1VersionGetYield()`. Include the group's header too.
class Swagger {
public:
    /// Settings of the build, which a program may replace before Initialize.
    static QString ProductionBasePath;
    static QString DevelopmentBasePath;
    static QString TestingBasePath;

    /// Only the first call counts.
    static void Initialize(
        ApiEnvironment environment, int timeoutInMilliseconds = Configuration::ReplyTimeoutMilliseconds);
    /// Back to the state before Initialize, with a new default configuration. For tests and the end of a program.
    static void Shutdown();

    static std::shared_ptr<Api::Dispatcher> Dispatcher();
    static void SetDispatcher(std::shared_ptr<Api::Dispatcher> dispatcher);

#define VELTARO_DECLARE_ACCESSOR(Group) static Api::Group& Group();
    VELTARO_API_GROUPS(VELTARO_DECLARE_ACCESSOR)
};

}
