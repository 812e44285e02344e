#pragma once

#include "host/frames/Wait.h"
#include "host/values/Texture.h"
#include "rest/client/http/ITransport.h"

#include <atomic>

namespace Quorvane::Veltaro {

/// Decodes a cache file on a worker thread. A file that is missing or unreadable is downloaded, once.
class ImageFetch : public WaitObject {
public:
    static std::shared_ptr<ImageFetch> Start(const QString& url, const QString& filePath);

    bool KeepWaiting() const override { return !_isOver; }
    /// For when the wait is over. Null after a failure, which has been logged.
    const TexturePtr& Result() const { return _result; }
    /// What the failed download's reply meant; one that brought no picture could not be used.
    const Api::ReplyOutcome& FailureOutcome() const { return _failure; }
    /// Those of its reply, such as a "Retry-After".
    const Api::Headers& FailureHeaders() const { return _failureHeaders; }

private:
    static void Run(const std::shared_ptr<ImageFetch>& self);
    TexturePtr ReadFile() const;
    TexturePtr WriteFile(const Api::RestResponse& response);
    void Finish(TexturePtr result);

    QString _url;
    QString _filePath;
    Api::HttpRequest _request;
    std::shared_ptr<Api::ITransport> _transport;
    TexturePtr _result;
    Api::ReplyOutcome _failure;
    Api::Headers _failureHeaders;
    std::atomic<bool> _isOver = false;
};

}
