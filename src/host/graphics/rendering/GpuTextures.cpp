/*
 * Looks up a texture by window, pixels and options, and creates it when no user holds one.
 */
#include "host/graphics/rendering/GpuTextures.h"

#include <map>
#include <mutex>

namespace Quorvane::GpuTextures {
namespace {

using Key = std::tuple<const QQuickWindow*, qint64, int>;

std::mutex mutex;
// Weak, so the map itself keeps no texture alive.
std::map<Key, std::weak_ptr<QSGTexture>> textures;

}

std::shared_ptr<QSGTexture> Acquire(
    QQuickWindow& window, const QImage& pixels, QQuickWindow::CreateTextureOptions options)
{
    // Copies of a QImage that still share their data have the same cache key, so they find the
    // same texture.
    const Key key{&window, pixels.cacheKey(), options.toInt()};
    const std::scoped_lock lock(mutex);
    std::weak_ptr<QSGTexture>& entry = textures[key];
    std::shared_ptr<QSGTexture> texture = entry.lock();
    if (!texture) {
        // This deleter locks the mutex, so the last pointer to a texture must not be dropped while
        // the mutex is held.
        texture.reset(window.createTextureFromImage(pixels, options), [key](QSGTexture* unused) {
            const std::scoped_lock lock(mutex);
            textures.erase(key);
            delete unused;
        });
        entry = texture;
    }
    return texture;
}

int Count()
{
    const std::scoped_lock lock(mutex);
    return static_cast<int>(textures.size());
}

}
