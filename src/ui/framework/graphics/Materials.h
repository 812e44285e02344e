#pragma once

#include "foundation/data/SingletonScriptableObject.h"
#include "host/frames/Routine.h"
#include "host/graphics/Material.h"
#include "ui/framework/graphics/Appearance.h"
#include "ui/framework/graphics/VertexMaterialData.h"

#include <set>

namespace Quorvane::SveldUi {

struct MaterialInfo {
    /// "Grayscale (Multiply)"
    QString ToString() const;

    QString Name;
    MaterialPtr Material;
    VertexMaterialData Properties;
    MaterialEffect Effect = MaterialEffect::Normal;
};

/// The materials that images choose from by name and effect.
class Materials : public QObject, public SingletonScriptableObject<Materials> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto FilePath = "Quorvane/Resources/Materials";
    static inline const QString Standard = "Standard";
    static inline const QString Grayscale = "Grayscale";
    static inline const QString HueSaturationBrightness = "Hue Saturation Brightness";
    static inline const QString ColorOverlay = "Color Overlay";

    Materials() { EnsurePredefinedMaterials(); }

    /// Null when there is none.
    const MaterialInfo* GetMaterialInfo(const QString& name, MaterialEffect effect) const;
    MaterialPtr GetMaterial(const QString& name) const;
    /// The three basic materials come first.
    QStringList GetAllMaterialNames();
    std::set<MaterialEffect> GetAllMaterialEffects(const QString& name) const;

    /// Sets the integer property to 1 or 0 in the next frame.
    static Routine SetTogglePropertyDelayed(MaterialPtr material, QString toggleName, bool toggle);

private:
    void EnsurePredefinedMaterials();
    /// For every effect whose material resource exists.
    void AddIfNotPresent(const QString& name, const VertexMaterialData& properties);

    std::vector<MaterialInfo> _materials;
};

}
