import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

// A task bar above `body`. The blocker covers the body alone, so a pause can still be taken.
// In landscape the body's parts stand side by side, so that the picture can take the height of the window.
VStack {
    id: root

    property alias headerKey: bar.headerKey
    property alias body: body.data
    property var bodyConfigs: ({ Landscape: { orientation: SveldAxisAlignedLayoutGroup.Horizontal, childForceExpandWidth: false, childForceExpandHeight: true } })
    // Beside the answers the picture reaches the foot of the window, so it keeps the margin that they keep.
    property var bodyPadding: ({ size: 0, configs: { Landscape: [0, 0, 0, Theme.margin] } })

    SveldImage { color: Theme.page }
    Layout {}

    TaskBar { id: bar }
    SceneObject {
        SveldLayoutElement { preferredHeight: 0; flexibleHeight: 1 }

        VStack {
            id: body
            padding: root.bodyPadding
            group.configs: root.bodyConfigs
        }
        SceneObject {
            InteractionArea {}
            Content { key: "InteractionBlocker" }
        }
    }
}
