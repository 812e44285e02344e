#pragma once

#include "host/core/Owner.h"
#include "rest/client/calls/ApiException.h"
#include "rest/client/http/Http.h"

#include <optional>

namespace Quorvane::Veltaro::Api {

class ApiClient;

using ApiKeys = std::map<QString, QString>;

/// The error that stands for a reply, if any. No operation uses it: failures reach their callers as data.
using ExceptionFactory = std::function<std::optional<ApiException>(const QString& operation, const RestResponse&)>;

/// What a client reads of its configuration.
class IReadableConfiguration : public Tracked {
public:
    /// The app's time-out for a reply: the client waits for it in real time, and the answer queue as long on its own
    /// clock.
    static constexpr int ReplyTimeoutMilliseconds = 10000;

    const QString& BasePath() const { return _basePath; }
    const Headers& DefaultHeader() const { return _defaultHeader; }
    /// In milliseconds of real time, for a whole exchange.
    int Timeout() const { return _timeout; }
    const QString& UserAgent() const { return _userAgent; }
    /// Which login the default headers carry: a number that a renewal of its token keeps, and that changes with each
    /// new login. 0 when nobody is logged in.
    int Login() const { return _login; }
    /// The participant's language, in which the backend is asked to answer; asked anew for each request. Empty when
    /// there is none.
    QString AcceptLanguage() const { return _acceptLanguage ? _acceptLanguage() : QString(); }
    /// Adds the User-Agent and the Accept-Language, unless the request has its own.
    void AddClientHeaders(Headers& headers) const;
    const QString& DateTimeFormat() const { return _dateTimeFormat; }
    const QString& TempFolderPath() const { return _tempFolderPath; }
    const ApiKeys& ApiKey() const { return _apiKey; }
    const ApiKeys& ApiKeyPrefix() const { return _apiKeyPrefix; }
    std::optional<QString> GetApiKeyWithPrefix(const QString& apiKeyIdentifier) const;

    /// These three are only kept; no request carries them.
    const std::optional<QString>& Username() const { return _username; }
    const std::optional<QString>& Password() const { return _password; }
    const std::optional<QString>& AccessToken() const { return _accessToken; }

protected:
    ~IReadableConfiguration() = default;

    QString _basePath;
    Headers _defaultHeader;
    int _timeout = ReplyTimeoutMilliseconds;
    int _login = 0;
    QString _userAgent;
    std::function<QString()> _acceptLanguage;
    QString _dateTimeFormat;
    QString _tempFolderPath;
    ApiKeys _apiKey;
    ApiKeys _apiKeyPrefix;
    std::optional<QString> _username;
    std::optional<QString> _password;
    std::optional<QString> _accessToken;
};

/// The settings of one REST client, and that client's owner. Main thread only.
class Configuration : public IReadableConfiguration {
public:
    static constexpr const char* Version = "1.0.0";
    static constexpr const char* ISO8601_DATETIME_FORMAT = "o";
    static const ExceptionFactory DefaultExceptionFactory;

    Configuration();
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    /// The one that serves the whole app.
    static std::shared_ptr<Configuration> Default();
    /// Null starts afresh.
    static void SetDefault(std::shared_ptr<Configuration> configuration);

    /// Made at first use. Raises while the base path is empty.
    Api::ApiClient& ApiClient();
    std::shared_ptr<Api::ApiClient> CreateApiClient();

    void SetBasePath(const QString& basePath);
    void SetTimeout(int milliseconds) { _timeout = milliseconds; }
    void SetUserAgent(QString userAgent) { _userAgent = std::move(userAgent); }
    void SetAcceptLanguage(std::function<QString()> language) { _acceptLanguage = std::move(language); }
    /// Empty means the round-trip format.
    void SetDateTimeFormat(const QString& format);
    /// Empty means the system's; any other folder is created.
    void SetTempFolderPath(const QString& path);

    void SetDefaultHeader(Headers headers) { _defaultHeader = std::move(headers); }
    void AddDefaultHeader(const QString& key, const QString& value) { _defaultHeader[key] = value; }
    void RemoveDefaultHeader(const QString& key) { _defaultHeader.erase(key); }
    void SetLogin(int login) { _login = login; }

    void SetApiKey(ApiKeys keys) { _apiKey = std::move(keys); }
    void SetApiKeyPrefix(ApiKeys prefixes) { _apiKeyPrefix = std::move(prefixes); }
    void AddApiKey(const QString& key, const QString& value) { _apiKey[key] = value; }
    void AddApiKeyPrefix(const QString& key, const QString& value) { _apiKeyPrefix[key] = value; }

    void SetUsername(std::optional<QString> name) { _username = std::move(name); }
    void SetPassword(std::optional<QString> password) { _password = std::move(password); }
    void SetAccessToken(std::optional<QString> token) { _accessToken = std::move(token); }

private:
    std::shared_ptr<Api::ApiClient> _apiClient;
};

/// The type of the default instance.
class GlobalConfiguration : public Configuration { };

}
