import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit

// The buttons at the foot of a page. It keeps its height whatever lies above it, and takes no room while it is empty.
// In landscape, where height is scarce, the buttons stand side by side.
VStack {
    anchorMax: "1,0"
    alignment: TextAnchor.LowerCenter
    padding: [Theme.margin, Theme.margin, Theme.gap, Theme.margin]
    spacing: Theme.gap
    group.configs: ({ Landscape: { orientation: SveldAxisAlignedLayoutGroup.Horizontal } })

    IgnoredWhenEmpty {}
    Unshrinkable {}
}
