/*
 * Draws meshes in Qt's scene graph with the blend factors, clipping and texture sampling of a
 * Material. The Settings constructor reads these once, and from then on the mesh material works
 * from that copy and a shared texture. One shader serves the materials of one type, filling
 * uniforms, texture slot and pipeline state from whichever material is being drawn. Type and
 * comparison therefore have to cover between them whatever makes two materials draw differently.
 */
#include "host/graphics/rendering/MeshMaterial.h"

#include "host/app/Assets.h"
#include "host/core/Exception.h"
#include "host/values/Vector.h"

#include <QSGMaterialShader>

#include <bit>
#include <cstring>

namespace Quorvane {
namespace {

using Pipeline = QSGMaterialShader::GraphicsPipelineState;

/// In the order of BlendMode.
constexpr std::array BlendFactors{Pipeline::Zero, Pipeline::One, Pipeline::DstColor, Pipeline::SrcColor,
    Pipeline::OneMinusDstColor, Pipeline::SrcAlpha, Pipeline::OneMinusSrcColor, Pipeline::DstAlpha,
    Pipeline::OneMinusDstAlpha, Pipeline::SrcAlphaSaturate, Pipeline::OneMinusSrcAlpha};

/// The uniform block of Mesh.vert and Mesh.frag.
struct Uniforms {
    // The struct is copied byte for byte, so order and offsets must match the block in the
    // shaders. With a Vector2 of two floats, the matrix ends at byte 64 and the other fields start
    // at 64, 72, 76 and 80 without padding.
    float matrix[16];
    Vector2 pixelGrid;
    float opacity;
    float clipThreshold;
    float combineAlpha;
};

BlendMode ReadBlendMode(const Material& material, const QString& property)
{
    // The number later serves as an index into BlendFactors. With eleven factors, 0 to 10 pass,
    // while -1 or 11 throws.
    const int value = material.GetInt(property);
    if (value < 0 || value >= std::ssize(BlendFactors))
        throw ArgumentOutOfRangeException(Format("{0} is no blend factor.", value));
    return static_cast<BlendMode>(value);
}

/// Qt tells shaders apart by the address of such an object.
QSGMaterialType* TypeOf(const QString& shaderAsset)
{
    // A std::map keeps its elements in place as it grows, so the address stays valid and equal
    // asset names share one type. The lock covers the insertion that the first use of a name
    // makes.
    static std::mutex mutex;
    static std::map<QString, QSGMaterialType> types;
    const std::scoped_lock lock(mutex);
    return &types[shaderAsset];
}

}

class MeshMaterial::Shader : public QSGMaterialShader {
public:
    explicit Shader(const QString& fragmentAsset)
    {
        setShaderFileName(VertexStage, Assets::Path("shaders/Mesh.vert.qsb"));
        setShaderFileName(FragmentStage, Assets::Path(fragmentAsset));
        // Without this flag Qt would not call updateGraphicsPipelineState, and the blend factors
        // would never be set.
        setFlag(UpdatesGraphicsPipelineState);
    }

    bool updateUniformData(RenderState& state, QSGMaterial* material, QSGMaterial*) override
    {
        const Settings& settings = Of(material)._settings;
        const QPointF viewport(state.viewportRect().width(), state.viewportRect().height());
        Uniforms uniforms{{}, settings.snapsToPixels ? viewport : QPointF(), state.opacity(), settings.clipThreshold,
            settings.combinesAlpha ? 1.0f : 0.0f};
        std::copy_n(state.combinedMatrix().constData(), std::size(uniforms.matrix), uniforms.matrix);
        std::memcpy(state.uniformData()->data(), &uniforms, sizeof uniforms);
        // True tells Qt that the buffer has changed. The block is rewritten on each call, without
        // a look at the previous material.
        return true;
    }

    void updateSampledImage(RenderState& state, int, QSGTexture** slot, QSGMaterial* material, QSGMaterial*) override
    {
        const Texture::Sampling& sampling = Of(material)._settings.sampling;
        const auto wrapMode = sampling.repeats ? QSGTexture::Repeat : QSGTexture::ClampToEdge;
        // The enum counts doublings. A level of 6 has a bit width of 3 and gives 2, which is 4x; 0
        // is raised to 1 and gives none, and 40 is lowered to 16 and gives 4.
        const int doublings = std::bit_width(static_cast<unsigned>(std::clamp(sampling.anisotropy, 1, 16))) - 1;

        // The sampling state lives in the texture, which other materials may share, so it is set
        // anew for each use.
        QSGTexture* texture = *slot = Of(material)._texture.get();
        texture->setFiltering(sampling.smooth ? QSGTexture::Linear : QSGTexture::Nearest);
        texture->setMipmapFiltering(sampling.mipmaps ? QSGTexture::Linear : QSGTexture::None);
        texture->setAnisotropyLevel(static_cast<QSGTexture::AnisotropyLevel>(doublings));
        texture->setHorizontalWrapMode(wrapMode);
        texture->setVerticalWrapMode(wrapMode);
        texture->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }

    bool updateGraphicsPipelineState(RenderState&, Pipeline* pipeline, QSGMaterial* material, QSGMaterial*) override
    {
        const Settings& settings = Of(material)._settings;
        pipeline->srcColor = BlendFactors[static_cast<size_t>(settings.source)];
        pipeline->dstColor = BlendFactors[static_cast<size_t>(settings.destination)];
        // These factors would also apply to the window's alpha and make it see-through.
        pipeline->colorWrite.setFlag(Pipeline::A, false);
        return true;
    }

private:
    // The cast holds because TypeOf's types are handed to MeshMaterials alone.
    static const MeshMaterial& Of(const QSGMaterial* material) { return *static_cast<const MeshMaterial*>(material); }
};

// A bad blend factor throws here, before a material exists. Without the ForceClip keyword the
// threshold is 0, whatever the property says.
MeshMaterial::Settings::Settings(const Material& material, Texture::Sampling sampling, bool snapsToPixels)
    : shaderAsset(material.ShaderAsset())
    , source(ReadBlendMode(material, Material::SrcBlendMode))
    , destination(ReadBlendMode(material, Material::DstBlendMode))
    , clipThreshold(material.IsKeywordEnabled(Material::ForceClip) ? material.GetFloat(Material::ClipThreshold) : 0)
    , combinesAlpha(material.IsKeywordEnabled(Material::CombineAlpha))
    , snapsToPixels(snapsToPixels)
    , sampling(sampling)
{
}

bool MeshMaterial::Settings::BlendsByAlpha() const
{
    return source == BlendMode::SrcAlpha && destination == BlendMode::OneMinusSrcAlpha;
}

// Members are initialized in the order of their declaration. The parameter has been moved from by
// the time the type is looked up, so the asset name comes from _settings.
MeshMaterial::MeshMaterial(Settings settings, std::shared_ptr<QSGTexture> texture, bool isOpaque)
    : _settings(std::move(settings))
    , _texture(std::move(texture))
    , _type(TypeOf(_settings.shaderAsset))
{
    // Blending may stay off only for an opaque mesh with the plain alpha pair, where an alpha of 1
    // gives source * 1 + destination * 0. Another pair, such as One and One, lets the background
    // through even then.
    setFlag(Blending, !isOpaque || !_settings.BlendsByAlpha());
}

// The scene graph takes ownership and reuses the shader for other materials of this type, so
// nothing but the asset name may go into it.
QSGMaterialShader* MeshMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new Shader(_settings.shaderAsset);
}

// Qt compares only materials of the same type, which makes the cast valid and lets Compared leave
// out the shader asset. A new setting that affects drawing has to be added to Compared, or
// differing meshes would be merged.
int MeshMaterial::compare(const QSGMaterial* other) const
{
    const auto& that = *static_cast<const MeshMaterial*>(other);
    const auto mine = std::pair(_texture->comparisonKey(), _settings.Compared());
    const auto theirs = std::pair(that._texture->comparisonKey(), that._settings.Compared());
    return mine == theirs ? 0 : mine < theirs ? -1 : 1;
}

}
