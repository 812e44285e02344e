#include "host/graphics/SpriteCache.h"

#include <QCache>

namespace Quorvane::SpriteCache {
namespace {

constexpr qsizetype MaxBytes = 32 << 20;
QCache<QString, SpritePtr> cache(MaxBytes);

}

SpritePtr GetOrCreate(const QString& key, const std::function<SpritePtr()>& create)
{
    if (const SpritePtr* cached = cache.object(key))
        return *cached;
    SpritePtr sprite = create();
    if (sprite)
        cache.insert(key, new SpritePtr(sprite), sprite->GetTexture()->Pixels().sizeInBytes());
    return sprite;
}

void Clear()
{
    cache.clear();
}

}
