import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

SceneObject {
    name: "PointerRing"
    anchorMin: "0,0"
    anchorMax: "0,0"
    sizeDelta: "40,40"

    SveldImage { color: Theme.accent; radius: Theme.round; outline: 8; raycastTarget: false }
}
