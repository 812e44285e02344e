import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

// Marks a point of the picture that it lies in. Its white edges keep it visible on any colour.
SceneObject {
    id: root

    property alias key: content.key
    property real size: 180

    anchorMin: "0.5,0.5"
    anchorMax: "0.5,0.5"

    SveldImage { color: Theme.page; radius: Theme.round; outline: 24; raycastTarget: false }
    SizeDeltaSizer { width: root.size; height: root.size }
    ValueApplier { id: place }
    Content {
        id: content
        Value { name: "AnchorsX"; target: place; method: "SetAnchorsX" }
        Value { name: "AnchorsY"; target: place; method: "SetAnchorsY" }
        Value { name: "Color"; target: tint; method: "SetColor" }
        Value { name: "Alpha"; target: root; property: "opacity" }
    }

    SceneObject {
        SveldImage { id: line; color: Theme.accent; radius: Theme.round; outline: 14; raycastTarget: false }
        ScaledRect { margins: 5 }
        ValueApplier { id: tint; target: line }
    }
}
