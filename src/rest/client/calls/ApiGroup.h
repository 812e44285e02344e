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

/// Base of every endpoint group. A group holds nothing but its configuration.
class ApiGroupBase : public IApiAccessor {
public:
    /// Null means the default configuration.
    explicit ApiGroupBase(std::shared_ptr<Api::Configuration> configuration = {});
    /// With a configuration, and so a client, of its own.
    explicit ApiGroupBase(const QString& basePath);

    const std::shared_ptr<Api::Configuration>& Configuration() const override { return _configuration; }
    void SetConfiguration(std::shared_ptr<Api::Configuration> configuration) override;
    QString BasePath() const override;

private:
    std::shared_ptr<Api::Configuration> _configuration;
};

/// Base of the groups generated from the backend's schema, which still offer the old ways to the default headers.
class ApiGroup : public ApiGroupBase {
public:
    using ApiGroupBase::ApiGroupBase;

    /// A copy.
    [[deprecated("DefaultHeader is deprecated, please use Configuration.DefaultHeader instead.")]] Headers
    DefaultHeader() const
    {
        return Configuration()->DefaultHeader();
    }
    [[deprecated("AddDefaultHeader is deprecated, please use Configuration.AddDefaultHeader instead.")]] void
    AddDefaultHeader(const QString& key, const QString& value) const
    {
        Configuration()->AddDefaultHeader(key, value);
    }
};

}
