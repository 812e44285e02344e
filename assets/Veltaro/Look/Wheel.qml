import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit

// A wheel of five rows under a heading. The row in the band is the chosen one. In landscape, where the screen is low,
// it shows that row and most of each beside it, so that the button below stays in view.
VStack {
    property alias picker: picker
    property alias heading: heading

    spacing: Theme.smallGap

    SveldLayoutElement { preferredWidth: 0; flexibleWidth: 1 }

    Label {
        id: heading
        color: Theme.mutedText
        fontSize: Theme.smallSize
        alignment: TextAnchor.MiddleCenter
        SveldLayoutElement { minHeight: ({ size: 70, configs: { Landscape: 56 } }) }
    }
    Card {
        RectMask {}
        SveldLayoutElement { minHeight: ({ size: 5 * Theme.touchSize, configs: { Landscape: 2.5 * Theme.touchSize } }) }
        SveldScrollRect { content: rows; horizontal: false }
        ScrollPicker { id: picker }

        Card {
            color: Theme.accentWash
            ScaledRect { anchor: TextAnchor.MiddleCenter; height: Theme.touchSize }
            SveldImage { color: Theme.accent; radius: Theme.radius; outline: Theme.stroke }
        }
        VStack {
            id: rows
            anchorMin: "0,1"
            pivot: "0.5,1"

            SveldContentSizeFitter { verticalFit: SveldContentSizeFitter.PreferredSize }
            ScrollContent {
                minScrollVelocity: 600
                itemPrefab: Label {
                    id: row
                    color: Theme.mutedText
                    fontSize: Theme.subheaderSize
                    alignment: TextAnchor.MiddleCenter
                    graphic.raycastTarget: true

                    SveldLayoutElement { minHeight: Theme.touchSize }
                    ScrollPickerItem {
                        whenInitialized: Value { target: row; property: "text" }
                        whenSelected: [
                            Value { target: row; property: "color"; initial: Theme.accentPressed },
                            Value { target: row; property: "fontWeight"; initial: Theme.bold }
                        ]
                        whenDeselected: [
                            Value { target: row; property: "color"; initial: Theme.mutedText },
                            Value { target: row; property: "fontWeight"; initial: Theme.regular }
                        ]
                    }
                }
            }
        }
    }
}
