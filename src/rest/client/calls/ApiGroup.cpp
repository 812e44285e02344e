#include "rest/client/calls/ApiGroup.h"

#include "rest/client/ApiClient.h"

namespace Quorvane::Veltaro::Api {

ApiGroup::ApiGroup(std::shared_ptr<Api::Configuration> configuration)
{
    ApiGroup::SetConfiguration(std::move(configuration));
}

ApiGroup::ApiGroup(const QString& basePath)
    : _configuration(std::make_shared<Api::Configuration>())
{
    _configuration->SetBasePath(basePath);
}

void ApiGroup::SetConfiguration(std::shared_ptr<Api::Configuration> configuration)
{
    _configuration = configuration ? std::move(configuration) : Api::Configuration::Default();
}

QString ApiGroup::BasePath() const
{
    return _configuration->ApiClient().BaseUrl();
}

}
