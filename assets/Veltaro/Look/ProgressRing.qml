import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit

// A ring whose arc `fill` sets. Give it a square place of `size`.
SceneObject {
    id: root

    property alias fill: fill
    property real size: 200
    property real thickness: 20

    SveldImage { color: Theme.accentWash; radius: Theme.round; outline: root.thickness; raycastTarget: false }
    SveldLayoutElement { minWidth: root.size; minHeight: root.size }
    RadialFillWithBorders {
        id: fill
        image: arc
        startCap: startCap
        endCap: endCap
        relativePlugDistanceFromCenter: (1 - root.thickness / root.size) / 2
    }

    component Cap: Card {
        anchorMin: "0.5,1"
        anchorMax: "0.5,1"
        color: Theme.accent
        radius: Theme.round
    }

    SceneObject {
        SveldImage {
            id: arc
            color: Theme.accent
            radius: Theme.round
            outline: root.thickness
            type: SveldImage.Filled
            fillMethod: SveldImage.Radial
            raycastTarget: false
        }
    }
    Cap { id: startCap; SizeDeltaSizer { width: root.thickness; height: root.thickness } }
    Cap { id: endCap; name: "EndCap"; SizeDeltaSizer { width: root.thickness; height: root.thickness } }
}
