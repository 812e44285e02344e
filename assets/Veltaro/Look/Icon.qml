import Veltaro.Host
import Veltaro.Sveld

// One of assets/icons. Outside a layout group, give it a ScaledRect.
SceneObject {
    id: root

    property alias graphic: graphic
    property alias icon: graphic.icon
    property alias color: graphic.color
    property real size: Theme.iconSize

    SveldImage { id: graphic; color: Theme.accent; raycastTarget: false }
    SveldLayoutElement { minWidth: root.size; preferredWidth: root.size; minHeight: root.size; preferredHeight: root.size }
}
