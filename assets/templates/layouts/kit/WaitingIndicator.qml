import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

Card {
    color: Theme.veil
    radius: 0

    Layout {}

    Sheet {
        padding: Theme.margin
        ScaledRect { anchor: TextAnchor.MiddleCenter; width: 320; height: 320 }

        ProgressRing {
            LoadingSpinner { speed: 0.7 }
        }
    }
}
