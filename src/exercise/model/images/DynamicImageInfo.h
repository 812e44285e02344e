#pragma once

#include "host/scene/Component.h"
#include "host/values/Texture.h"
#include "rest/client/Outcome.h"

namespace Quorvane::Veltaro {

class DynamicImageInfo;
class ImageFetch;
using ImageInfoPtr = std::shared_ptr<DynamicImageInfo>;
using ImageList = std::vector<ImageInfoPtr>;

/// A remote image with a PNG file as its cache. Reading, decoding and writing happen off the main thread.
/// It must be held by a shared pointer.
class DynamicImageInfo : public std::enable_shared_from_this<DynamicImageInfo> {
public:
    /// `folder` lies in the data folder. Without it, the image is cached with those of the exercise.
    explicit DynamicImageInfo(QString url = {}, const std::optional<QString>& folder = {});
    static ImageInfoPtr Create(QString url, const std::optional<QString>& folder = {});

    /// The cache folder of all images that an exercise shows.
    static QString ParadigmImageStoragePath();

    const QString& Url() const { return _url; }
    void SetUrl(QString url) { _url = std::move(url); }
    /// Fixed at its first use.
    const QString& FilePath();
    /// Null unless loaded.
    const TexturePtr& Texture() const { return _texture; }

    /// Makes sure that there is a cache file that can be decoded. Any callback here may be empty. A file that is
    /// there already is never fetched again.
    Routine DownloadIfNecessary(Action onSuccess, Action onFail);
    RoutineHandle DownloadIfNecessary(Component* host, Action onSuccess, Action onFail);

    /// Fills Texture, at once when it is loaded already. After a failure `loadingFinished` is not called.
    Routine LoadTextureRoutine(Action loadingFinished = {});
    void LoadTexture(Action loadingFinished = {});
    /// A screen that still shows the texture keeps it.
    void UnloadTexture();
    /// What the reply to the last failed download meant.
    const Api::ReplyOutcome& FailureOutcome() const { return _failure; }
    const Api::Headers& FailureHeaders() const { return _failureHeaders; }

private:
    /// The fetch that is under way, or else a new one.
    std::shared_ptr<ImageFetch> Fetch();
    static Routine Download(ImageInfoPtr self, Action onSuccess, Action onFail);
    static Routine Load(ImageInfoPtr self, Action loadingFinished);

    QString _url;
    QString _folder;
    std::optional<QString> _filePath;
    TexturePtr _texture;
    std::weak_ptr<ImageFetch> _fetch;
    Api::ReplyOutcome _failure;
    Api::Headers _failureHeaders;
};

}
