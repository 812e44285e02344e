/*
 * Sets up materials from shader names, shares them by resource name, and emits Changed when a
 * property or keyword takes a new value.
 */
#include "host/graphics/Material.h"

#include "host/app/Assets.h"

#include <QRegularExpression>

namespace Quorvane {

Material::Material(const QString& shader)
    : _shaderAsset("shaders/" + shader + ".frag.qsb")
{
    SetInt(SrcBlendMode, static_cast<int>(BlendMode::SrcAlpha));
    SetInt(DstBlendMode, static_cast<int>(BlendMode::OneMinusSrcAlpha));
}

MaterialPtr Material::Load(const QString& resource)
{
    static const QRegularExpression form("^Materials/([A-Za-z]+)_[A-Za-z]+$");
    // Weak pointers let a material go with its last holder. The next Load then starts afresh with
    // the constructor's settings.
    static QHash<QString, std::weak_ptr<Material>> loaded;

    MaterialPtr material = loaded.value(resource).lock();
    if (material)
        return material;
    // "Materials/Glow_Soft" captures "Glow" and leads to "shaders/Glow.frag.qsb". A name of
    // another form captures nothing.
    material = std::make_shared<Material>(form.match(resource).captured(1));
    if (!Assets::Exists(material->ShaderAsset()))
        return nullptr;
    loaded[resource] = material;
    return material;
}

const MaterialPtr& Material::Default()
{
    static const auto material = std::make_shared<Material>("Standard");
    return material;
}

void Material::SetFloat(const QString& name, float value)
{
    // A new name is first inserted as 0, so setting it to 0 emits nothing.
    if (std::exchange(_properties[name], value) != value)
        Changed();
}

void Material::SetKeyword(const QString& keyword, bool enabled)
{
    if (IsKeywordEnabled(keyword) == enabled)
        return;
    if (enabled)
        _keywords.insert(keyword);
    else
        _keywords.remove(keyword);
    Changed();
}

}
