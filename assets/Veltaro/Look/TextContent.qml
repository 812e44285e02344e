import Veltaro.Sveld

// A label that is a content, with all the value names that headers and texts have.
Label {
    id: root

    property alias key: content.key
    property alias values: content.values
    property alias applier: applier

    SveldValueApplier { id: applier; target: root.graphic }
    Content {
        id: content
        Value { name: "Text"; target: root; property: "text" }
        Value { name: "Color"; target: applier; method: "SetColor" }
        Value { name: "Alpha"; target: applier; method: "SetAlpha" }
        Value { name: "OptimizedFontSize"; target: applier; method: "SetOptimizedFontSize" }
        Value { name: "Linespacing"; target: root.graphic; property: "lineSpacing" }
    }
}
