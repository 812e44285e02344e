/*
 * Fills in a REST client's settings, puts defaults in place of empty values, and builds the client
 * when it is first asked for. The configuration owns that client, and the client reads its
 * settings back from it. The base path is the exception: the client keeps its own copy, so a
 * change has to be passed on. One shared instance behind a mutex serves as the default.
 */
#include "rest/client/Configuration.h"

#include "host/files/Files.h"
#include "host/values/Format.h"
#include "rest/client/ApiClient.h"

#include <QDir>

namespace Quorvane::Veltaro::Api {
namespace {

// Guards the pointer below, not the settings of the object it points to.
std::mutex globalConfigSync;
std::shared_ptr<Configuration> globalConfiguration;

}

// Prefix "Bearer" and key "abc" give "Bearer abc". A prefix without a key still gives "Bearer "
// with its space; the result is absent only when neither is stored.
std::optional<QString> IReadableConfiguration::GetApiKeyWithPrefix(const QString& apiKeyIdentifier) const
{
    const auto find = [&](const ApiKeys& map) {
        return map.contains(apiKeyIdentifier) ? std::optional(map.at(apiKeyIdentifier)) : std::nullopt;
    };
    const auto prefix = find(_apiKeyPrefix);
    return prefix ? *prefix + " " + find(_apiKey).value_or("") : find(_apiKey);
}

void IReadableConfiguration::AddClientHeaders(Headers& headers) const
{
    headers.emplace("User-Agent", _userAgent);
    // Kept in a local because each call of AcceptLanguage() runs the callback again, which could
    // answer differently the second time.
    if (const QString language = AcceptLanguage(); !language.isEmpty())
        headers.emplace("Accept-Language", language);
}

const ExceptionFactory Configuration::DefaultExceptionFactory =
    [](const QString& operation, const RestResponse& response) -> std::optional<ApiException> {
    // Status 0 is below 400 but means that no reply came, so it has to be excluded by name. It has
    // no useful status name either, so its reason is the error message.
    if (response.statusCode != 0 && response.statusCode < 400)
        return std::nullopt;
    const QString reason = response.statusCode ? StatusName(response.statusCode) : response.errorMessage;
    return ApiException(response.statusCode, Format("Error calling {0}: {1}", operation, reason), response.body);
};

Configuration::Configuration()
{
    SetDateTimeFormat({});
    SetTempFolderPath({});
    SetUserAgent(QString("Veltaro-Api-Client/") + Version);
    SetBasePath(Api::ApiClient::PlaceholderBasePath);
}

std::shared_ptr<Configuration> Configuration::Default()
{
    const std::scoped_lock lock(globalConfigSync);
    // Tested under the lock, so that two threads asking first at the same time get the same
    // instance.
    if (!globalConfiguration)
        globalConfiguration = std::make_shared<GlobalConfiguration>();
    return globalConfiguration;
}

void Configuration::SetDefault(std::shared_ptr<Configuration> configuration)
{
    const std::scoped_lock lock(globalConfigSync);
    globalConfiguration = std::move(configuration);
}

ApiClient& Configuration::ApiClient()
{
    if (!_apiClient)
        _apiClient = CreateApiClient();
    return *_apiClient;
}

// A client made by calling this directly belongs to the caller: SetBasePath later reaches only the
// one kept in _apiClient.
std::shared_ptr<ApiClient> Configuration::CreateApiClient()
{
    auto client = std::make_shared<Api::ApiClient>(_basePath);
    client->SetConfiguration(this);
    return client;
}

void Configuration::SetBasePath(const QString& basePath)
{
    _basePath = basePath;
    if (_apiClient)
        _apiClient->SetBaseUrl(basePath);
}

void Configuration::SetDateTimeFormat(const QString& format)
{
    _dateTimeFormat = format.isEmpty() ? ISO8601_DATETIME_FORMAT : format;
}

void Configuration::SetTempFolderPath(const QString& path)
{
    if (!path.isEmpty())
        Files::CreateFolder(path);
    _tempFolderPath = path.isEmpty() ? QDir::tempPath() : path;
    // "/tmp" becomes "/tmp/" and "/tmp/" stays, so a file name can be appended directly.
    if (!_tempFolderPath.endsWith('/'))
        _tempFolderPath += '/';
}

}
