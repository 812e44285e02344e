import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

// A blank screen with one point for the eyes to rest on.
Card {
    color: Theme.page
    radius: 0

    Layout {}

    Card {
        color: Theme.outline
        radius: Theme.round
        ScaledRect { anchor: TextAnchor.MiddleCenter; width: 36; height: 36 }
    }
}
