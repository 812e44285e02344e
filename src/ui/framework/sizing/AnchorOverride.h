#pragma once

#include "host/scene/SceneObject.h"
#include "ui/framework/resolution/ConfiguredSettings.h"

namespace Quorvane::SveldUi {

/// Keeps its object's anchors on points of other objects, wherever those are in the scene:
/// `references: [{ reference: header, maxY: "LowerLeft" }]`. A later reference wins over an earlier one.
class AnchorOverride : public Component, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    SVELD_CONFIGURED(references, _anchors.Fallback)
    SVELD_CONFIGURED(configs, _anchors)

public:
    VELTARO_NESTED_ENUM(ReferenceLocation, Disabled, Center, Pivot, LowerLeft, UpperRight)

    struct AnchorReference {
        Ref<SceneObject> Reference;
        ReferenceLocation MinX{};
        ReferenceLocation MaxX{};
        ReferenceLocation MinY{};
        ReferenceLocation MaxY{};
    };

    struct AnchorReferenceCollection : IScreenConfigConnection {
        std::vector<AnchorReference> Elements;

        void Author(const QVariant& references);
        QVariant Authored() const;
        void Read(TemplateMap& map) { Author(map.Take("references")); }
    };

    AnchorReferenceCollection& CurrentAnchors() { return _anchors.Current(); }
    bool IsParentOf(const SceneObject* object) const { return Object()->isAncestorOf(object); }

    void OnResolutionChanged() override { UpdateAnchors(); }

protected:
    void OnUpdate() override { UpdateAnchors(); }

private:
    void UpdateAnchors();
    /// The reference's rectangle in shares of the parent's. None when either is missing or the parent is empty.
    std::optional<Rect> TryGetAnchor(const AnchorReference& reference) const;

    ConfiguredSettings<AnchorReferenceCollection> _anchors;
};

}
