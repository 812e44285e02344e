#include "exercise/model/images/ImageFetch.h"

#include "app/settings/Settings.h"
#include "foundation/logging/LogExtensions.h"
#include "host/app/ThreadPool.h"
#include "host/files/Files.h"
#include "rest/client/ApiClient.h"
#include "rest/client/Configuration.h"

#include <QUrl>

#include <mutex>

namespace Quorvane::Veltaro {

namespace {

constexpr auto Facility = "DynamicImageInfo";
/// Far longer than an API call may take: a large picture on a poor connection must still arrive.
constexpr std::chrono::minutes Timeout(3);

/// Two images can have one address, and a file takes one writer at a time.
std::mutex writeLock;

Api::HttpRequest RequestFor(const QString& url)
{
    const auto configuration = Api::Configuration::Default();
    Api::HttpRequest request{.url = QUrl(Format("{0}?imageSize={1}", url, Settings::Device().ImageSize())).toEncoded(),
        .headers = configuration->DefaultHeader()};
    configuration->AddClientHeaders(request.headers);
    return request;
}

}

std::shared_ptr<ImageFetch> ImageFetch::Start(const QString& url, const QString& filePath)
{
    const auto fetch = std::make_shared<ImageFetch>();
    fetch->_url = url;
    fetch->_filePath = filePath;
    fetch->_request = RequestFor(url);
    fetch->_transport = Api::ITransport::Current();
    ThreadPool::Run([fetch] { Run(fetch); });
    return fetch;
}

void ImageFetch::Run(const std::shared_ptr<ImageFetch>& self)
{
    // Let go of here, so that the transport's own thread is never the last to hold it.
    const auto transport = std::move(self->_transport);
    if (TexturePtr cached = self->ReadFile())
        return self->Finish(std::move(cached));

    transport->Send(self->_request, Timeout, [self](const Api::RestResponse& response) {
        // Answers travel on the transport's thread, and must not wait for a picture to be decoded.
        ThreadPool::Run([self, response] { self->Finish(self->WriteFile(Api::ApiClient::Classified(response))); });
    });
}

TexturePtr ImageFetch::ReadFile() const
{
    if (!Files::Exists(_filePath))
        return nullptr;
    try {
        if (TexturePtr texture = Texture::Decode(Files::Read(_filePath)))
            return texture;
        Files::Delete(_filePath);
        throw IOException("The file held no picture.");
    } catch (const Exception& error) {
        LogErrorFormat(Facility, "Error loading Texture '{0}': {1}", _filePath, error.Message());
        return nullptr;
    }
}

TexturePtr ImageFetch::WriteFile(const Api::RestResponse& response)
{
    try {
        _failure = response.outcome;
        _failureHeaders = response.headers;
        if (!response.outcome.CarriesResult())
            throw IOException(Api::StatusName(response.statusCode) + " " + response.errorMessage);
        TexturePtr texture = Texture::Decode(response.body);
        // Such as a gateway's page: the picture may still come.
        _failure = response.outcome.Unusable();
        if (!texture)
            throw IOException("The reply is no picture.");
        const QByteArray png = response.body.startsWith("\x89PNG") ? response.body : texture->EncodeToPng();
        const std::scoped_lock lock(writeLock);
        Files::Write(_filePath, png);
        return texture;
    } catch (const Exception& error) {
        LogErrorFormat(Facility, "Error downloading Texture '{0}': {1}", _url, error.Message());
        return nullptr;
    }
}

void ImageFetch::Finish(TexturePtr result)
{
    _result = std::move(result);
    _isOver = true;
}

}
