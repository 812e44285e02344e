#pragma once

#include "host/graphics/Material.h"
#include "host/values/Texture.h"

#include <QSGMaterial>
#include <QSGTexture>

namespace Quorvane {

/// What the scene graph needs to draw one mesh. Meshes whose materials compare equal are drawn together.
class MeshMaterial : public QSGMaterial {
public:
    /// A copy of everything but the texture, which the render thread can read while the app goes on.
    struct Settings {
        Settings() = default;
        Settings(const Material& material, Texture::Sampling sampling, bool snapsToPixels);

        bool BlendsByAlpha() const;
        auto Compared() const
        {
            return std::tie(source, destination, clipThreshold, combinesAlpha, snapsToPixels, sampling.smooth,
                sampling.repeats, sampling.mipmaps, sampling.anisotropy);
        }

        QString shaderAsset;
        BlendMode source = BlendMode::One;
        BlendMode destination = BlendMode::Zero;
        float clipThreshold = 0;
        bool combinesAlpha = false;
        bool snapsToPixels = false;
        Texture::Sampling sampling;
    };

    MeshMaterial(Settings settings, std::shared_ptr<QSGTexture> texture, bool isOpaque);

    QSGMaterialType* type() const override { return _type; }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial* other) const override;

private:
    class Shader;

    Settings _settings;
    std::shared_ptr<QSGTexture> _texture;
    QSGMaterialType* _type;
};

}
