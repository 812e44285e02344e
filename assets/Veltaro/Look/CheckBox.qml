import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit

// The look of a check box. Its `box` and its `mark` are switched apart; with neither, it takes no room.
SceneObject {
    property alias box: box
    property alias mark: mark
    property alias tick: tick

    SveldLayoutElement { minWidth: 84; minHeight: 84 }
    IgnoredWhenEmpty {}

    Card {
        id: box
        color: Theme.page
        radius: 18
        SveldImage { color: Theme.outline; radius: 18; outline: Theme.stroke; raycastTarget: false }
    }
    Card {
        id: mark
        active: false
        color: Theme.accentPressed
        radius: 18

        Icon { id: tick; icon: "check"; color: Theme.textOnAccent; ScaledRect { margins: 8 } }
    }
}
