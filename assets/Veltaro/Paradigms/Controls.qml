import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

// The answers at the foot of a paradigm screen. It keeps `reserved` free while they are hidden, so that the picture
// stays where it is.
VStack {
    id: root

    property real reserved: Theme.buttonHeight
    property alias values: content.values

    alignment: TextAnchor.LowerCenter
    padding: [Theme.margin, Theme.margin, Theme.gap, Theme.margin]

    SveldLayoutElement { minHeight: root.reserved + Theme.gap + Theme.margin; flexibleHeight: 0 }
    Unshrinkable {}
    Content { id: content; key: "ControlsParent" }
}
