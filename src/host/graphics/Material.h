#pragma once

#include "host/core/Signal.h"

#include <QHash>
#include <QSet>

namespace Quorvane {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// The numbers that a material's two blend properties take.
enum class BlendMode {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};

/// A shader with its settings, shared by the graphics that draw with it. A new one blends by alpha.
class Material {
public:
    static inline const QString SrcBlendMode = "SrcBlendMode";
    static inline const QString DstBlendMode = "DstBlendMode";
    static inline const QString ClipThreshold = "ClipThreshold";
    /// Keyword: the colour is multiplied by its alpha before it is blended.
    static inline const QString CombineAlpha = "COMBINE_ALPHA";
    /// Keyword: pixels whose alpha is below the clip threshold are left out.
    static inline const QString ForceClip = "FORCE_CLIP";

    explicit Material(const QString& shader);

    /// "Materials/<shader>_<variant>" names one shared material. Null when the assets have no such shader.
    static MaterialPtr Load(const QString& resource);
    static const MaterialPtr& Default();

    /// The asset of the compiled fragment shader.
    const QString& ShaderAsset() const { return _shaderAsset; }

    /// A property that was never set is 0.
    float GetFloat(const QString& name) const { return _properties.value(name); }
    void SetFloat(const QString& name, float value);
    int GetInt(const QString& name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(const QString& name, int value) { SetFloat(name, static_cast<float>(value)); }
    bool IsKeywordEnabled(const QString& keyword) const { return _keywords.contains(keyword); }
    void SetKeyword(const QString& keyword, bool enabled);

    Signal<> Changed;

private:
    QString _shaderAsset;
    QHash<QString, float> _properties;
    QSet<QString> _keywords;
};

}
