/*
 * Turns the choice of a material, up to three parameter values and a gradient into vertex data for
 * a graphic. A changed type or effect looks the material up in Materials, hands it to the graphic
 * and resets the values to that material's own. SetMaterialProperty then overrides single values,
 * so it has to come after the choice of material. TakeAuthoredProperties restores the values that
 * a template gave too early, and AddAppearanceQuad writes the result into each vertex.
 */
#include "ui/framework/graphics/ImageAppearanceProviderHelper.h"

#include "host/core/Exception.h"
#include "ui/framework/graphics/Materials.h"

namespace Quorvane::SveldUi {
namespace {

int Checked(int propertyIndex)
{
    if (propertyIndex < 0 || propertyIndex > 2)
        throw ArgumentException("the propertyIndex can have the value 0, 1 or 2.");
    return propertyIndex;
}

}

void ImageAppearanceProviderHelper::SetMaterialType(const QString& type)
{
    if (std::exchange(_materialType, type) != type)
        UpdateMaterial();
}

void ImageAppearanceProviderHelper::SetMaterialEffect(MaterialEffect effect)
{
    if (std::exchange(_materialEffect, effect) != effect)
        UpdateMaterial();
}

void ImageAppearanceProviderHelper::SetMaterialProperty(int propertyIndex, float value)
{
    _values[Checked(propertyIndex)] = value;
    // The value is stored even if the material has no such parameter. Color Overlay has one, so
    // index 1 changes nothing in the drawing.
    if (propertyIndex < std::ssize(_materialProperties.FloatProperties)) {
        _materialProperties.FloatProperties[propertyIndex].Value = value;
        _graphic.SetVerticesDirty();
    }
}

float ImageAppearanceProviderHelper::GetMaterialPropertyValue(int propertyIndex) const
{
    return _values[Checked(propertyIndex)];
}

Color32 ImageAppearanceProviderHelper::GetGradientColor(ColorMode mode, Color a, Color b, Rect bounds, Vector2 point)
{
    switch (mode) {
    case ColorMode::Color:
        return Color32::From(a);
    case ColorMode::HorizontalGradient:
        return Color32::From(Mathf::Lerp(a, b, Mathf::InverseLerp(bounds.Min().x, bounds.Max().x, point.x)));
    case ColorMode::VerticalGradient:
        // Runs from the largest y to the smallest: with y from 0 to 100, a point at 75 takes a
        // quarter of the way from a to b.
        return Color32::From(Mathf::Lerp(a, b, Mathf::InverseLerp(bounds.Max().y, bounds.Min().y, point.y)));
    }
    throw NotImplementedException(Format("There is no colour mode {0}.", static_cast<int>(mode)));
}

void ImageAppearanceProviderHelper::AddAppearanceQuad(VertexHelper& mesh, Rect bounds, Rect position, Rect uv) const
{
    UiQuad quad = VertexHelper::Quad(position, uv, {});
    for (UiVertex& vertex : quad) {
        // Measured over the bounds and not the quad, so that several quads can continue one
        // gradient.
        vertex.color = GetGradientColor(_colorMode, MainColor(), _secondColor, bounds, vertex.position);
        _materialProperties.Apply(vertex.uv1.x, vertex.uv1.y, vertex.tangentW);
    }
    mesh.AddQuad(quad);
}

void ImageAppearanceProviderHelper::TakeAuthoredProperties()
{
    for (int index = 0; index < MaxProperties; ++index) {
        if (const auto value = std::exchange(_authoredValues[index], std::nullopt))
            SetMaterialProperty(index, *value);
    }
}

void ImageAppearanceProviderHelper::UpdateMaterial()
{
    const MaterialInfo* info = Materials::Instance().GetMaterialInfo(_materialType, _materialEffect);
    _materialProperties.Clear();
    if (info)
        info->Properties.CopyTo(_materialProperties);
    _graphic.SetMaterial(info ? info->Material : nullptr);

    const auto& properties = _materialProperties.FloatProperties;
    // Entries past the material's last parameter keep their former value.
    for (size_t index = 0; index < std::min(properties.size(), _values.size()); ++index)
        _values[index] = properties[index].Value;
}

void ImageAppearanceProviderHelper::AuthorMaterialProperty(int index, float value)
{
    if (!_graphic.Object())
        _authoredValues[index] = value;
    SetMaterialProperty(index, value);
}

}
