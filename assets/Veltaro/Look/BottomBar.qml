import Veltaro.Host
import Veltaro.Kit

// The buttons at the foot of a page. It keeps its height whatever lies above it, and takes no room while it is empty.
VStack {
    anchorMax: "1,0"
    alignment: TextAnchor.LowerCenter
    padding: [Theme.margin, Theme.margin, Theme.gap, Theme.margin]
    spacing: Theme.gap

    IgnoredWhenEmpty {}
    Unshrinkable {}
}
