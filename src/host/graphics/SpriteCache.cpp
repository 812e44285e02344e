#include "host/graphics/SpriteCache.h"

#include <QCache>

namespace Quorvane::SpriteCache {

SpritePtr GetOrCreate(const QString& key, const std::function<SpritePtr()>& create)
{
    constexpr qsizetype MaxBytes = 32 << 20;
    static QCache<QString, SpritePtr> cache(MaxBytes);

    if (const SpritePtr* cached = cache.object(key))
        return *cached;
    SpritePtr sprite = create();
    if (sprite)
        cache.insert(key, new SpritePtr(sprite), sprite->GetTexture()->Pixels().sizeInBytes());
    return sprite;
}

}
