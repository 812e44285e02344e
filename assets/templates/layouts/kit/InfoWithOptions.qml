import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

VStack {
    Layout {}

    TopBar {
        BackButton {}
        Filler {}
        HStack {
            padding: [36, 36, 0, 0]
            spacing: 20

            SveldImage { id: face; radius: Theme.round }
            SveldLayoutElement { minHeight: Theme.touchSize }
            SpokenName { term: "spoken_language" }
            SveldButton {
                tints: false
                Transitions {
                    mode: Transitions.ColorTint
                    target: face
                    normal: Theme.card
                    highlighted: Theme.card
                    pressed: Theme.cardPressed
                }
            }
            Content { key: "LanguageButton"; Value { name: "Text"; target: language; property: "text" } }

            Icon { icon: "globe" }
            Label { id: language; fontSize: Theme.subheaderSize }
        }
    }
    ScrollArea {
        id: area
        stack.anchorMin: "0,0.6"
        stack.anchorMax: "1,0.6"
        stack.pivot: "0.5,0.6"
        // On its side a phone has height for the greeting only with closer lines.
        spacing: ({ size: Theme.margin, configs: { Landscape: Theme.smallGap } })
        padding: ({ size: [Theme.margin, Theme.margin, Theme.smallGap, Theme.margin],
                    configs: { Landscape: [Theme.margin, Theme.margin, 0, Theme.smallGap] } })
        SveldLayoutElement { flexibleHeight: 1 }
        Container { key: "MainContainer"; contentParent: area.stack }
    }
    BottomBar {
        FilledButton { key: "ContinueButton" }
    }
}
