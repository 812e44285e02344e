import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

// For testers. The button's size and text follow the screen's width, and are set in code.
SceneObject {
    active: false

    Label {
        name: "ReportButton"
        anchorMin: "0.5,1"
        anchorMax: "0.5,1"
        pivot: "0.5,1"
        alignment: TextAnchor.MiddleCenter
        graphic.raycastTarget: true

        SveldButton { pressedColor: Theme.dimmed }
    }
    SceneObject { name: "ReportWindow" }
}
