#pragma once

#include "rest/client/Configuration.h"

namespace Quorvane::Veltaro::Api {

class IApiAccessor {
public:
    virtual ~IApiAccessor() = default;
    virtual const std::shared_ptr<Api::Configuration>& Configuration() const = 0;
    virtual void SetConfiguration(std::shared_ptr<Api::Configuration> configuration) = 0;
    virtual QString BasePath() const = 0;
};

/// Base of the endpoint groups. A group holds nothing but its configuration.
class ApiGroup : public IApiAccessor {
public:
    /// Null means the default configuration.
    explicit ApiGroup(std::shared_ptr<Api::Configuration> configuration = {});
    /// With a configuration, and so a client, of its own.
    explicit ApiGroup(const QString& basePath);

    const std::shared_ptr<Api::Configuration>& Configuration() const override { return _configuration; }
    void SetConfiguration(std::shared_ptr<Api::Configuration> configuration) override;
    QString BasePath() const override;

    Headers DefaultHeader() const { return _configuration->DefaultHeader(); }
    void AddDefaultHeader(const QString& key, const QString& value) { _configuration->AddDefaultHeader(key, value); }

private:
    std::shared_ptr<Api::Configuration> _configuration;
};

}
