/*
 * Fetches an image by its URL into a file and keeps its texture on request. Downloading and
 * loading both go through Fetch, which lets callers share a running ImageFetch. The public
 * routines hand shared_from_this() to static coroutines, so the object must be owned by a
 * shared_ptr, as Create arranges.
 */
#include "exercise/model/images/DynamicImageInfo.h"

#include "exercise/model/ExerciseHost.h"
#include "exercise/model/ExerciseRandom.h"
#include "exercise/model/images/ImageFetch.h"
#include "foundation/logging/LogExtensions.h"
#include "host/files/DataFolder.h"

namespace Quorvane::Veltaro {

DynamicImageInfo::DynamicImageInfo(QString url, const std::optional<QString>& folder)
    : _url(std::move(url))
    , _folder(folder ? DataFolder::Path(*folder) : ParadigmImageStoragePath())
{
}

ImageInfoPtr DynamicImageInfo::Create(QString url, const std::optional<QString>& folder)
{
    return std::make_shared<DynamicImageInfo>(std::move(url), folder);
}

QString DynamicImageInfo::ParadigmImageStoragePath()
{
    return DataFolder::Path("images");
}

const QString& DynamicImageInfo::FilePath()
{
    // Worked out on first use and then kept. The name depends only on the URL, so the same URL in
    // the same folder leads to the same file.
    if (!_filePath)
        _filePath = Format("{0}/_{1}.png", _folder, ExerciseRandom::StableHash(_url));
    return *_filePath;
}

std::shared_ptr<ImageFetch> DynamicImageInfo::Fetch()
{
    auto fetch = _fetch.lock();
    // Joins a fetch that is still running. One that has ended or been released is replaced by a
    // new one, so a failed download can be tried again.
    if (!fetch || !fetch->KeepWaiting())
        _fetch = fetch = ImageFetch::Start(_url, FilePath());
    return fetch;
}

Routine DynamicImageInfo::DownloadIfNecessary(Action onSuccess, Action onFail)
{
    return Download(shared_from_this(), std::move(onSuccess), std::move(onFail));
}

RoutineHandle DynamicImageInfo::DownloadIfNecessary(Component* host, Action onSuccess, Action onFail)
{
    return host->StartRoutine(DownloadIfNecessary(std::move(onSuccess), std::move(onFail)));
}

// Takes the image by value, which keeps it alive in the coroutine while the fetch is awaited.
Routine DynamicImageInfo::Download(ImageInfoPtr self, Action onSuccess, Action onFail)
{
    const auto fetch = self->Fetch();
    co_await fetch;
    if (!fetch->Result()) {
        self->_failure = fetch->FailureOutcome();
        self->_failureHeaders = fetch->FailureHeaders();
    }
    // Binds to whichever callback fits the result; an empty one is skipped.
    if (const Action& report = fetch->Result() ? onSuccess : onFail)
        report();
}

Routine DynamicImageInfo::LoadTextureRoutine(Action loadingFinished)
{
    return Load(shared_from_this(), std::move(loadingFinished));
}

void DynamicImageInfo::LoadTexture(Action loadingFinished)
{
    // Runs on the exercise host, so the caller needs no component of its own.
    ExerciseHost::Instance().StartRoutine(LoadTextureRoutine(std::move(loadingFinished)));
}

Routine DynamicImageInfo::Load(ImageInfoPtr self, Action loadingFinished)
{
    // A texture already held skips the fetch, and loadingFinished is then called without waiting.
    if (!self->_texture) {
        const auto fetch = self->Fetch();
        co_await fetch;
        if (!fetch->Result()) {
            // A failure ends the routine here with a log entry, and loadingFinished is not called.
            LogError(self.get(), "could not load or download texture: " + self->_url);
            co_return;
        }
        self->_texture = fetch->Result();
    }
    if (loadingFinished)
        loadingFinished();
}

void DynamicImageInfo::UnloadTexture()
{
    if (!_texture)
        LogError(this, "Cannot unload texture because it hasn't been loaded: " + _url);
    _texture.reset();
}

}
