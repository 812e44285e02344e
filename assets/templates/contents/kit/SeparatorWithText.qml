import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

HStack {
    id: root

    // Of a page's width to the least height. A long text takes the height that it needs.
    property real aspectRatio: 8

    spacing: Theme.gap

    Content {
        Value { name: "Text"; target: label; property: "text" }
        Value { name: "TextColor"; target: applier; method: "SetColor" }
        Value { name: "AspectRatio"; target: root; property: "aspectRatio" }
    }
    SveldLayoutElement { minHeight: (1080 - 2 * Theme.margin) / root.aspectRatio }

    Rule {}
    Label {
        id: label
        color: Theme.mutedText
        fontSize: Theme.smallSize
        fontWeight: Theme.semibold
        alignment: TextAnchor.MiddleCenter
        ValueApplier { id: applier; target: label.graphic }
    }
    Rule {}
}
