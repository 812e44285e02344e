import Veltaro.Sveld
import Veltaro.Kit

// A row that leads to another page: an icon on a disc, a title with a line of detail, and an arrow.
TappableRow {
    property alias disc: disc
    property alias glyph: glyph.graphic
    property alias title: title.graphic
    property alias detail: detail.graphic

    padding: [36, 24, Theme.gap, Theme.gap]
    faceColor: Theme.card
    pressedColor: Theme.cardPressed
    values: [
        Value { name: "Title"; target: title; property: "text" },
        Value { name: "HasIcon"; target: disc; property: "active" }
    ]

    Card {
        id: disc
        color: Theme.accentWash
        radius: Theme.round
        SveldLayoutElement { minWidth: 124; minHeight: 124 }

        Icon { id: glyph; icon: "help"; ScaledRect { margins: 26 } }
    }
    VStack {
        spacing: 4
        SveldLayoutElement { preferredWidth: 0; flexibleWidth: 1 }

        Label { id: title; color: Theme.heading; fontWeight: Theme.semibold }
        Label { id: detail; color: Theme.mutedText; fontSize: Theme.smallSize; IgnoredWhenEmpty {} }
    }
    Icon { icon: "chevron-right" }
}
