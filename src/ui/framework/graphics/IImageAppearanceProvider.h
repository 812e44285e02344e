#pragma once

#include "host/graphics/Material.h"
#include "host/values/Color.h"
#include "ui/framework/graphics/Appearance.h"
#include "ui/framework/graphics/VertexMaterialData.h"

namespace Quorvane::SveldUi {

/// An image with a gradient, and with a material from Materials that has up to three parameters.
class IImageAppearanceProvider {
public:
    virtual ColorMode ColoringMode() const = 0;
    virtual Color SecondColor() const = 0;
    virtual Color MainColor() const = 0;

    /// A name that Materials does not have gives the default material. A change resets the parameters.
    virtual const QString& MaterialType() const = 0;
    virtual void SetMaterialType(const QString& type) = 0;
    virtual MaterialEffect GetMaterialEffect() const = 0;
    virtual void SetMaterialEffect(MaterialEffect effect) = 0;
    virtual const VertexMaterialData& MaterialProperties() const = 0;
    virtual MaterialPtr CurrentMaterial() const = 0;

    /// Both raise ArgumentException unless the index is 0, 1 or 2.
    virtual void SetMaterialProperty(int propertyIndex, float value) = 0;
    virtual float GetMaterialPropertyValue(int propertyIndex) const = 0;
    virtual void SetMaterialDirty() = 0;

protected:
    ~IImageAppearanceProvider() = default;
};

}
