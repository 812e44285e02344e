#pragma once

#include "host/graphics/Sprite.h"

#include <functional>

/// Lets all who show a sprite share its pixels, and keeps the few that were drawn or loaded last. Main thread only.
namespace Quorvane::SpriteCache {

SpritePtr GetOrCreate(const QString& key, const std::function<SpritePtr()>& create);
/// Sprites that are in use live on.
void Clear();

}
