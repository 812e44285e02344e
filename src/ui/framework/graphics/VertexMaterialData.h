#pragma once

#include "ui/framework/Namespace.h"

#include <QString>

#include <vector>

namespace Quorvane::SveldUi {

/// The parameters of a material. They travel in the vertices, so images can differ and still share the material.
struct VertexMaterialData {
    struct FloatProperty {
        enum class Mapping { TexcoordX, TexcoordY, TangentW };

        bool IsRestricted() const { return Min < Max; }
        /// Writes the value into the channel that carries it.
        void SetValue(float& uvX, float& uvY, float& tangentW) const;
        /// Without the range, which only matters for authoring.
        FloatProperty Clone() const { return {Name, Value, PropertyMap}; }

        QString Name;
        float Value = 0;
        Mapping PropertyMap = Mapping::TexcoordX;
        float Min = 0;
        float Max = 0;
    };

    void Apply(float& uvX, float& uvY, float& tangentW) const;
    void Clear() { FloatProperties.clear(); }
    void CopyTo(VertexMaterialData& target) const { target = Clone(); }
    VertexMaterialData Clone() const;

    std::vector<FloatProperty> FloatProperties;
};

}
