import Veltaro.Host
import Veltaro.Sveld

// Its children from top to bottom, each as wide as the stack.
SceneObject {
    property alias group: group
    property alias padding: group.padding
    property alias spacing: group.spacing
    property alias alignment: group.childAlignment
    property alias stretches: group.childForceExpandWidth

    SveldAxisAlignedLayoutGroup { id: group; orientation: SveldAxisAlignedLayoutGroup.Vertical; padding: 0; spacing: 0 }
}
