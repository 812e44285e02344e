import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

// The answers at the foot of a paradigm screen, and in landscape a column of `landscapeWidth` beside the picture. It
// keeps `reserved` free while they are hidden, so that the picture stays where it is.
VStack {
    id: root

    property real reserved: Theme.buttonHeight
    property real landscapeWidth: 720
    property alias values: content.values

    alignment: TextAnchor.LowerCenter
    padding: [Theme.margin, Theme.margin, Theme.gap, Theme.margin]

    SveldLayoutElement {
        minHeight: ({ size: root.reserved + Theme.gap + Theme.margin, configs: { Landscape: 0 } })
        flexibleHeight: 0
        minWidth: ({ size: 0, configs: { Landscape: root.landscapeWidth + 2 * Theme.margin } })
        preferredWidth: ({ size: 0, configs: { Landscape: root.landscapeWidth + 2 * Theme.margin } })
        configs: ({ Landscape: { flexibleWidth: 0 } })
    }
    Unshrinkable {}
    Content { id: content; key: "ControlsParent" }
}
