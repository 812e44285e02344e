#pragma once

#include "foundation/Namespace.h"
#include "host/values/Texture.h"

namespace Quorvane::Utilities {

/// With pixels of its own, and "_copy" added to the name.
TexturePtr GetCopy(const Texture& texture);

/// Writes `fileName` with ".png" into the folder `path`, which is created if need be. Raises IOException.
void SaveTextureAsPng(const Texture& texture, const QString& path, const QString& fileName);

}
