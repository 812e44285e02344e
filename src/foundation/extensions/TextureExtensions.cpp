/*
 * Duplicates a texture in memory, and writes one to disk as PNG.
 */
#include "foundation/extensions/TextureExtensions.h"

#include "host/files/Files.h"

namespace Quorvane::Utilities {

TexturePtr GetCopy(const Texture& texture)
{
    const auto copy = std::make_shared<Texture>(texture.Pixels(), texture.Name() + "_copy");
    // The constructor call passes just pixels and name, so the sampling is carried over
    // separately.
    copy->SetSampling(texture.GetSampling());
    return copy;
}

void SaveTextureAsPng(const Texture& texture, const QString& path, const QString& fileName)
{
    Files::Write(path + u'/' + fileName + ".png", texture.EncodeToPng());
}

}
