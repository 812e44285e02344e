import Veltaro.Host
import Veltaro.Sveld

// A text that is a button as a whole.
TextContent {
    id: root

    alignment: TextAnchor.MiddleLeft
    graphic.raycastTarget: true

    SveldLayoutElement { minHeight: Theme.touchSize }
    SveldButton {
        tints: false
        Transitions { mode: Transitions.ColorTint; target: root.graphic; pressed: Theme.dimmed; disabled: Theme.dimmed }
    }
}
