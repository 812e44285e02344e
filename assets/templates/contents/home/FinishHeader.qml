import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

SceneObject {
    SveldLayoutElement { preferredHeight: 640 }
    Content {}

    SceneObject {
        SveldImage { sprite: "pictures/finish.svg"; raycastTarget: false }
        ScaledRect { anchor: TextAnchor.MiddleCenter; width: 800; height: 560 }
    }
}
