import Veltaro.Host
import Veltaro.Sveld

// Its children from left to right, each as wide as it asks to be.
SceneObject {
    property alias group: group
    property alias padding: group.padding
    property alias spacing: group.spacing
    property alias alignment: group.childAlignment

    SveldAxisAlignedLayoutGroup {
        id: group
        orientation: SveldAxisAlignedLayoutGroup.Horizontal
        childAlignment: TextAnchor.MiddleLeft
        childForceExpandWidth: false
        padding: 0
        spacing: 0
    }
}
