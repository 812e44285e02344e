#include "rest/client/calls/ApiGroup.h"

#include "rest/client/ApiClient.h"

namespace Quorvane::Veltaro::Api {

ApiGroupBase::ApiGroupBase(std::shared_ptr<Api::Configuration> configuration)
{
    ApiGroupBase::SetConfiguration(std::move(configuration));
}

ApiGroupBase::ApiGroupBase(const QString& basePath)
    : _configuration(std::make_shared<Api::Configuration>())
{
    _configuration->SetBasePath(basePath);
}

void ApiGroupBase::SetConfiguration(std::shared_ptr<Api::Configuration> configuration)
{
    _configuration = configuration ? std::move(configuration) : Api::Configuration::Default();
}

QString ApiGroupBase::BasePath() const
{
    return _configuration->ApiClient().BaseUrl();
}

}
