import Veltaro.Sveld
import Veltaro.Look

// The study's welcome above the assignment box. In landscape the two stand side by side, equally wide: one above the
// other they would leave the box's button under the panel at the foot of the page.
VStack {
    id: column
    spacing: Theme.gap
    group.configs: ({ Landscape: { orientation: SveldAxisAlignedLayoutGroup.Horizontal, childForceExpandWidth: false } })

    Content { contentParent: column }
}
