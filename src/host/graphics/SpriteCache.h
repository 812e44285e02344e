#pragma once

#include "host/graphics/Sprite.h"

#include <functional>

/// Keeps the sprites that were drawn or loaded last, so that all who show one share its pixels. Main thread only.
namespace Quorvane::SpriteCache {

SpritePtr GetOrCreate(const QString& key, const std::function<SpritePtr()>& create);
/// Sprites that are in use live on.
void Clear();

}
