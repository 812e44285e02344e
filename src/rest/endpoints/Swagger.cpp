/*
 * Sets up the client for one backend and hands out the endpoint groups. Initialize picks the base
 * path, fills the default Configuration and installs a dispatcher, after which the accessors work.
 * Each accessor creates its group on first use and keeps it in a map under the group's name.
 * Shutdown undoes this, and Initialize may then run again, with another environment if need be.
 */
#include "rest/endpoints/Swagger.h"

#include "foundation/Loom.h"
#include "host/app/Application.h"
#include "host/core/HostLog.h"
#include "host/frames/FrameLoop.h"
#include "host/localization/Localization.h"
#include "rest/client/Dispatcher.h"
#include "rest/client/RemoteCertificateValidator.h"
#include "rest/client/http/NetworkTransport.h"
#include "rest/endpoints/AllGroups.h"

namespace Quorvane::Veltaro::Api {
namespace {

bool isInitialized = false;
std::map<QString, std::unique_ptr<ApiGroupBase>> groups;

QString BasePathOf(ApiEnvironment environment)
{
    switch (environment) {
    case ApiEnvironment::AutoDetect:
        // Only logged: off the main thread the path is still chosen and returned.
        if (!FrameLoop::IsMainThread())
            HostLog::Error("Swagger.Initialize() should be called from the main thread.");
        return Application::IsDebugBuild() ? Swagger::DevelopmentBasePath : Swagger::ProductionBasePath;
    case ApiEnvironment::Development:
        return Swagger::DevelopmentBasePath;
    case ApiEnvironment::Production:
        return Swagger::ProductionBasePath;
    case ApiEnvironment::Testing:
        return Swagger::TestingBasePath;
    }
    // Reached only by a number cast to the enum that none of its names has.
    throw ArgumentException("The argument 'environment' has an unsupported value");
}

std::unique_ptr<ApiGroupBase>& SlotOf(const QString& name)
{
    // Checked before the lookup, so an early call raises an exception and leaves no empty slot
    // behind. Afterwards a name not yet in the map gets an empty slot, which the accessor fills.
    if (!isInitialized)
        throw Exception("Call Swagger.Initialize() before accessing " + name + "!");
    return groups[name];
}

}

QString Swagger::ProductionBasePath = VELTARO_PRODUCTION_URL;
QString Swagger::DevelopmentBasePath = VELTARO_DEVELOPMENT_URL;
QString Swagger::TestingBasePath = VELTARO_TESTING_URL;

void Swagger::Initialize(ApiEnvironment environment, int timeoutInMilliseconds)
{
    if (isInitialized)
        return;
    // BasePathOf raises an exception for an unsupported value before any setting is changed.
    Configuration::Default()->SetBasePath(BasePathOf(environment));
    Configuration::Default()->SetTimeout(timeoutInMilliseconds);
    Configuration::Default()->SetAcceptLanguage([] { return Localization::CurrentLanguageCode(); });
    // The network thread schedules on it, but cannot create it.
    Loom::Initialize();
    RemoteCertificateValidator::Instance().Initialize(Application::IsDebugBuild());
    SetDispatcher(Api::Dispatcher::Create());
    // Set last: if a step above throws, the accessors stay closed and Initialize can be called
    // again.
    isInitialized = true;
}

void Swagger::Shutdown()
{
    // The exchanges under way are dropped first, without their callbacks, while the dispatcher,
    // groups and configuration still exist. References that the accessors returned are invalid
    // once the groups are cleared. The three base paths keep their values.
    NetworkTransport::Instance()->Reset();
    SetDispatcher(nullptr);
    groups.clear();
    Configuration::SetDefault(nullptr);
    isInitialized = false;
}

std::shared_ptr<Dispatcher> Swagger::Dispatcher()
{
    return Api::Dispatcher::Current();
}

void Swagger::SetDispatcher(std::shared_ptr<Api::Dispatcher> dispatcher)
{
    // Inside Swagger the plain name Dispatcher means the method above, so the class needs its
    // namespace.
    Api::Dispatcher::SetCurrent(std::move(dispatcher));
}

// The cast to the group's class holds because a slot's key is the accessor's own name, so no other
// accessor fills it with another type. For VersionApi, #Group gives "VersionApi", and the slot
// takes an Api::VersionApi on the first call; later calls return the same object.
#define VELTARO_DEFINE_ACCESSOR(Group)                                                                                 \
    Group& Swagger::Group()                                                                                            \
    {                                                                                                                  \
        auto& slot = SlotOf(#Group);                                                                                   \
        if (!slot)                                                                                                     \
            slot = std::make_unique<Api::Group>();                                                                     \
        return static_cast<Api::Group&>(*slot);                                                                        \
    }
// One accessor for each name in Groups.h. make_unique needs the complete class, so a new group's
// header must be included here as well.
VELTARO_API_GROUPS(VELTARO_DEFINE_ACCESSOR)

}
