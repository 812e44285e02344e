#include "host/graphics/SpriteCache.h"

#include <QCache>

#include <unordered_map>

namespace Quorvane::SpriteCache {
namespace {

/// Room for what is no longer shown, so that a page that opens again need not draw its pictures anew. Every
/// page draws its background at sizes of its own, so a larger room would only fill up with pictures that never return.
constexpr qsizetype MaxUnusedBytes = 4 << 20;
QCache<QString, SpritePtr> recent(MaxUnusedBytes);
/// Whatever is shown, however large, so that all who show it share its pixels.
std::unordered_map<QString, std::weak_ptr<const Sprite>> shown;
size_t sweepAt = 64;

void ForgetTheUnshown()
{
    std::erase_if(shown, [](const auto& entry) { return entry.second.expired(); });
    sweepAt = std::max<size_t>(64, 2 * shown.size());
}

void Keep(const QString& key, const SpritePtr& sprite)
{
    // A sprite too large for the room is refused, and is kept only while it is shown.
    recent.insert(key, new SpritePtr(sprite), sprite->GetTexture()->Pixels().sizeInBytes());
}

}

SpritePtr GetOrCreate(const QString& key, const std::function<SpritePtr()>& create)
{
    if (const SpritePtr* cached = recent.object(key))
        return *cached;
    if (const auto found = shown.find(key); found != shown.end()) {
        if (SpritePtr sprite = found->second.lock()) {
            Keep(key, sprite);
            return sprite;
        }
    }
    SpritePtr sprite = create();
    if (sprite) {
        Keep(key, sprite);
        shown.insert_or_assign(key, sprite);
        if (shown.size() >= sweepAt)
            ForgetTheUnshown();
    }
    return sprite;
}

void Clear()
{
    recent.clear();
    ForgetTheUnshown();
}

}
