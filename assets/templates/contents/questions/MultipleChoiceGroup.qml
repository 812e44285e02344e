import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

// A title that folds its choices away. It starts open, so that no choice is overlooked.
HStack {
    Content {
        contentParent: choices

        Value { name: "Title"; target: title; property: "text" }
        Value { name: "MinHeaderAnchorX"; target: indent; property: "flexibleWidth" }
    }

    SceneObject {
        SveldLayoutElement { id: indent; flexibleWidth: 0 }
    }
    VStack {
        spacing: Theme.gap

        SveldLayoutElement { preferredWidth: 0; flexibleWidth: 1 }

        HStack {
            padding: [40, 40, Theme.smallGap, Theme.smallGap]
            spacing: Theme.gap

            SveldImage { id: face; radius: Theme.radius }
            SveldLayoutElement { minHeight: Theme.touchSize }
            SveldToggle {
                isOn: true
                tints: false
                sveldToggleTransitions: [
                    Transitions { mode: Transitions.ObjectActiveness; target: body; off: false },
                    Transitions { mode: Transitions.ObjectActiveness; target: foldIcon; off: false },
                    Transitions { mode: Transitions.ObjectActiveness; target: unfoldIcon; on: false }
                ]

                Transitions {
                    mode: Transitions.ColorTint
                    target: face
                    normal: Theme.card
                    highlighted: Theme.card
                    pressed: Theme.cardPressed
                }
            }

            Label {
                id: title

                color: Theme.heading
                fontWeight: Theme.semibold

                SveldLayoutElement { preferredWidth: 0; flexibleWidth: 1 }
            }
            Icon { id: foldIcon; icon: "chevron-up" }
            Icon { id: unfoldIcon; icon: "chevron-down" }
        }
        VStack {
            id: body

            padding: [40, 0, 0, 0]

            Card {
                color: Theme.line
                radius: Theme.round

                SveldLayoutElement { ignoreLayout: true }
                ScaledRect { anchor: TextAnchor.MiddleLeft; width: 6; offset: "8,0" }
            }
            VStack { id: choices; spacing: Theme.gap }
        }
    }
}
