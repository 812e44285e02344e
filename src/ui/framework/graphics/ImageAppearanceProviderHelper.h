#pragma once

#include "host/graphics/MeshGraphic.h"
#include "ui/framework/graphics/IImageAppearanceProvider.h"

namespace Quorvane::SveldUi {

/// What SveldImage and SveldRawImage share: the second base of both.
class ImageAppearanceProviderHelper : public IImageAppearanceProvider {
public:
    /// These two take effect with the next redraw.
    void SetColoringMode(ColorMode mode) { _colorMode = mode; }
    void SetSecondColor(Color color) { _secondColor = color; }

    ColorMode ColoringMode() const override { return _colorMode; }
    Color SecondColor() const override { return _secondColor; }
    Color MainColor() const override { return _graphic.GetColor(); }
    const QString& MaterialType() const override { return _materialType; }
    void SetMaterialType(const QString& type) override;
    MaterialEffect GetMaterialEffect() const override { return _materialEffect; }
    void SetMaterialEffect(MaterialEffect effect) override;
    const VertexMaterialData& MaterialProperties() const override { return _materialProperties; }
    MaterialPtr CurrentMaterial() const override { return _graphic.GetMaterial(); }
    void SetMaterialProperty(int propertyIndex, float value) override;
    float GetMaterialPropertyValue(int propertyIndex) const override;
    void SetMaterialDirty() override { _graphic.SetVerticesDirty(); }

    /// The gradient's colour at a point, which is held to the bounds.
    static Color32 GetGradientColor(ColorMode mode, Color a, Color b, Rect bounds, Vector2 point);

protected:
    explicit ImageAppearanceProviderHelper(MeshGraphic& graphic)
        : _graphic(graphic)
    {
    }
    ~ImageAppearanceProviderHelper() = default;

    /// A quad with its part of the gradient over `bounds`, and with the material's parameters.
    void AddAppearanceQuad(VertexHelper& mesh, Rect bounds, Rect position, Rect uv) const;
    /// For OnCreate.
    void TakeAuthoredProperties();

    /// The parameters as templates and animators see them.
    float MaterialProperty1() const { return _values[0]; }
    float MaterialProperty2() const { return _values[1]; }
    float MaterialProperty3() const { return _values[2]; }
    void SetMaterialProperty1(float value) { AuthorMaterialProperty(0, value); }
    void SetMaterialProperty2(float value) { AuthorMaterialProperty(1, value); }
    void SetMaterialProperty3(float value) { AuthorMaterialProperty(2, value); }

private:
    static constexpr int MaxProperties = 3;

    void UpdateMaterial();
    void AuthorMaterialProperty(int index, float value);

    MeshGraphic& _graphic;
    ColorMode _colorMode = ColorMode::Color;
    Color _secondColor = Color::White();
    QString _materialType;
    MaterialEffect _materialEffect = MaterialEffect::Normal;
    VertexMaterialData _materialProperties;
    std::array<float, MaxProperties> _values{};
    /// A template may give these before it names the material, which would reset them.
    std::array<std::optional<float>, MaxProperties> _authoredValues;
};

}

/// Lets templates set the appearance.
#define SVELD_APPEARANCE_PROPERTIES                                                                                    \
    Q_PROPERTY(Quorvane::SveldUi::Appearance::ColorMode colorMode READ ColoringMode WRITE SetColoringMode)             \
    Q_PROPERTY(QColor secondColor READ SecondColor WRITE SetSecondColor)                                               \
    Q_PROPERTY(QString materialType READ MaterialType WRITE SetMaterialType)                                           \
    Q_PROPERTY(                                                                                                        \
        Quorvane::SveldUi::Appearance::MaterialEffect materialEffect READ GetMaterialEffect WRITE SetMaterialEffect)   \
    Q_PROPERTY(float materialProperty1 READ MaterialProperty1 WRITE SetMaterialProperty1)                              \
    Q_PROPERTY(float materialProperty2 READ MaterialProperty2 WRITE SetMaterialProperty2)                              \
    Q_PROPERTY(float materialProperty3 READ MaterialProperty3 WRITE SetMaterialProperty3)
