/*
 * Carries material parameters into the vertex channels they are mapped to, and copies parameter
 * sets.
 */
#include "ui/framework/graphics/VertexMaterialData.h"

#include "host/core/Exception.h"

namespace Quorvane::SveldUi {

void VertexMaterialData::FloatProperty::SetValue(float& uvX, float& uvY, float& tangentW) const
{
    switch (PropertyMap) {
    case Mapping::TexcoordX:
        uvX = Value;
        return;
    case Mapping::TexcoordY:
        uvY = Value;
        return;
    case Mapping::TangentW:
        tangentW = Value;
        return;
    }
    throw ArgumentException("The material property '" + Name + "' is mapped to no vertex channel.");
}

void VertexMaterialData::Apply(float& uvX, float& uvY, float& tangentW) const
{
    // Channels without a property keep the caller's value; if two properties share a channel, the
    // later one wins.
    for (const FloatProperty& property : FloatProperties)
        property.SetValue(uvX, uvY, tangentW);
}

VertexMaterialData VertexMaterialData::Clone() const
{
    VertexMaterialData copy;
    // The copied properties lose their ranges, so IsRestricted is false for them.
    for (const FloatProperty& property : FloatProperties)
        copy.FloatProperties.push_back(property.Clone());
    return copy;
}

}
