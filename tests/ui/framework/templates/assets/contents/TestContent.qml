import Veltaro.Host
import Veltaro.Sveld

SceneObject {
    id: root

    RichText { id: label }
    ValueApplier { id: applier; target: label }
    Content {
        Value { name: "Text"; target: label; property: "text"; initial: "default" }
        Value { name: "Alias"; target: applier; method: "SetText" }
        Value { name: "Color"; target: applier; method: "SetColor" }
        Value { name: "Size"; target: label; property: "pixelSize" }
        Value { name: "Size"; target: root; property: "angle" }
        Value { name: "Italic"; target: label; property: "italic" }
        Value { name: "Broken"; target: label; method: "NoSuchMethod" }
    }

    SceneObject {
        Button {}
    }
}
