/*
 * Keeps a list of materials with one entry for a pair of name and effect, and answers look-ups by
 * linear search. EnsurePredefinedMaterials goes through each predefined name and each row of the
 * blending table, loads the pairs that the list lacks and sets the blending on those it has.
 * Images take their material and its default parameters from the entry found.
 */
#include "ui/framework/graphics/Materials.h"

#include "host/values/Format.h"

#include <QMetaEnum>

namespace Quorvane::SveldUi {
namespace {

struct Blending {
    MaterialEffect effect;
    BlendMode source;
    BlendMode destination;
    float clipThreshold;
    bool combineAlpha;
    bool forceClip;
};

// The order matters: entries are added in it, so Normal comes first for a newly added name if its
// resource loads.
constexpr Blending Blendings[] = {
    {MaterialEffect::Normal, BlendMode::SrcAlpha, BlendMode::OneMinusSrcAlpha, 0.001f, false, false},
    {MaterialEffect::Additive, BlendMode::OneMinusDstColor, BlendMode::One, 0.001f, true, false},
    {MaterialEffect::LinearDodge, BlendMode::SrcAlpha, BlendMode::One, 0.001f, true, true},
    {MaterialEffect::Multiply, BlendMode::DstColor, BlendMode::Zero, 0.5f, false, true},
    {MaterialEffect::Overlay, BlendMode::DstAlpha, BlendMode::OneMinusDstColor, 0.5f, false, true},
};

void Configure(Material& material, const Blending& blending)
{
    material.SetInt(Material::SrcBlendMode, static_cast<int>(blending.source));
    material.SetInt(Material::DstBlendMode, static_cast<int>(blending.destination));
    material.SetFloat(Material::ClipThreshold, blending.clipThreshold);
    material.SetKeyword(Material::CombineAlpha, blending.combineAlpha);
    material.SetKeyword(Material::ForceClip, blending.forceClip);
}

QString NameOf(MaterialEffect effect)
{
    return QMetaEnum::fromType<MaterialEffect>().valueToKey(static_cast<int>(effect));
}

}

QString MaterialInfo::ToString() const
{
    return Format("{0} ({1})", Name, NameOf(Effect));
}

const MaterialInfo* Materials::GetMaterialInfo(const QString& name, MaterialEffect effect) const
{
    const auto found = std::ranges::find_if(
        _materials, [&](const MaterialInfo& info) { return info.Name == name && info.Effect == effect; });
    // Points into the vector, so it holds only until the list grows.
    return found != _materials.end() ? &*found : nullptr;
}

MaterialPtr Materials::GetMaterial(const QString& name) const
{
    // The effect is ignored, and the first entry with the name wins.
    const auto found = std::ranges::find(_materials, name, &MaterialInfo::Name);
    return found != _materials.end() ? found->Material : nullptr;
}

QStringList Materials::GetAllMaterialNames()
{
    // The list is made in the order that is wanted here.
    EnsurePredefinedMaterials();
    QStringList names;
    for (const MaterialInfo& info : _materials)
        names += info.Name;
    // A name occurs once for each of its effects; the first occurrence stays, which keeps the
    // order of the list.
    names.removeDuplicates();
    return names;
}

std::set<MaterialEffect> Materials::GetAllMaterialEffects(const QString& name) const
{
    std::set<MaterialEffect> effects;
    for (const MaterialInfo& info : _materials) {
        if (info.Name == name)
            effects.insert(info.Effect);
    }
    return effects;
}

// The parameters are taken by value because the coroutine goes on after the caller's arguments may
// be gone.
Routine Materials::SetTogglePropertyDelayed(MaterialPtr material, QString toggleName, bool toggle)
{
    co_await NextFrame();
    material->SetInt(toggleName, toggle ? 1 : 0);
}

void Materials::EnsurePredefinedMaterials()
{
    using enum VertexMaterialData::FloatProperty::Mapping;
    AddIfNotPresent(Standard, {});
    AddIfNotPresent(Grayscale, {});
    // Hue is limited to 0 to 1. The other two give no range, which leaves Min equal to Max and so
    // counts as unrestricted.
    AddIfNotPresent(HueSaturationBrightness,
        {{{"Hue", 0, TexcoordX, 0, 1}, {"Saturation", 1, TexcoordY}, {"Brightness", 1, TangentW}}});
    AddIfNotPresent(ColorOverlay, {{{"Opacity", 0, TexcoordX, 0, 1}}});
}

void Materials::AddIfNotPresent(const QString& name, const VertexMaterialData& properties)
{
    for (const Blending& blending : Blendings) {
        const MaterialInfo* info = GetMaterialInfo(name, blending.effect);
        // "Hue Saturation Brightness" with Additive loads
        // "Materials/HueSaturationBrightness_Additive". The name is copied first because remove
        // changes the string in place.
        const MaterialPtr material = info
            ? info->Material
            : Material::Load("Materials/" + QString(name).remove(u' ') + "_" + NameOf(blending.effect));
        if (!material)
            continue;
        if (!info)
            _materials.push_back({name, material, properties, blending.effect});
        // Also done for entries that were already listed, so the table overrides their blending
        // settings.
        Configure(*material, blending);
    }
}

}
