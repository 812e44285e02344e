import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

HStack {
    spacing: Theme.gap

    Content {
        Value { name: "Text"; target: label; property: "text" }
        Value { name: "TextColor"; target: applier; method: "SetColor" }
        Value { name: "AspectRatio"; target: shape; property: "aspectRatio" }
    }
    SveldAspectRatioFitter { id: shape; aspectMode: SveldAspectRatioFitter.WidthControlsHeight; aspectRatio: 8 }

    Rule {}
    Label {
        id: label
        color: Theme.mutedText
        fontSize: Theme.smallSize
        fontWeight: Theme.semibold
        alignment: TextAnchor.MiddleCenter
        graphic.elides: true
        ValueApplier { id: applier; target: label.graphic }
    }
    Rule {}
}
