import Veltaro.Host
import Veltaro.Sveld

// A text box that is a content.
TextBox {
    id: root

    property alias key: content.key

    typed.alignment: TextAnchor.MiddleLeft

    ValueApplier { id: applier; target: root.outline }
    Content {
        id: content
        Value { name: "Placeholder"; target: root.hint; property: "text" }
        Value { name: "Text"; target: root.field; property: "text" }
        Value { name: "Color"; target: applier; method: "SetColor" }
    }
}
