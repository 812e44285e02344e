import Veltaro.Host
import Veltaro.Sveld

// A card with a ring around a `figure`, above its "InfoText".
VStack {
    property alias key: content.key
    property alias values: content.values
    property alias background: background
    property alias ring: ring
    property alias figure: figure

    alignment: TextAnchor.MiddleCenter
    padding: Theme.margin
    spacing: 40
    stretches: false

    SveldImage { id: background; color: Theme.card; radius: Theme.largeRadius; raycastTarget: false }
    Content {
        id: content

        Value { name: "InfoText"; target: info; property: "text" }
    }

    ProgressRing {
        id: ring

        size: 440
        thickness: 32

        Label {
            id: figure

            color: Theme.heading
            fontSize: 104
            fontWeight: Theme.bold
            alignment: TextAnchor.MiddleCenter
        }
    }
    Label { id: info; alignment: TextAnchor.MiddleCenter }
}
