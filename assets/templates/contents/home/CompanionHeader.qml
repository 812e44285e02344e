import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

// A morning landscape on a participant's home page, or the coloured head of a menu page.
VStack {
    // Beside the assignment box in landscape, as wide as that.
    SveldLayoutElement { minWidth: 0; preferredWidth: 0; configs: ({ Landscape: { flexibleWidth: 1 } }) }
    StateChanger {
        id: looks
        ActivenessUiState { state: "StudyWelcome"; object: landscape; isActive: true }
        ActivenessUiState { state: "StudyWelcome"; object: banner }
        TextUiState { state: "Tasks"; label: title.graphic; text: "tasks_title"; isLocalizationId: true }
        SpriteUiState { state: "Tasks"; image: glyph.graphic; sprite: "icons/tasks.svg" }
        TextUiState { state: "Adviser"; label: title.graphic; text: "adviser_title"; isLocalizationId: true }
        SpriteUiState { state: "Adviser"; image: glyph.graphic; sprite: "icons/book.svg" }
        TextUiState { state: "Account"; label: title.graphic; text: "account_title"; isLocalizationId: true }
        SpriteUiState { state: "Account"; image: glyph.graphic; sprite: "icons/user.svg" }
    }
    Content {
        Value { name: "State"; target: looks; method: "SetState" }
        Value { name: "Title"; target: welcome; property: "text" }
        Value { name: "Title"; target: title; property: "text" }
    }

    VStack {
        id: landscape
        active: false
        padding: [56, 56, 48, 200]

        SveldImage {
            color: Theme.accentWash
            secondColor: Theme.warmWash
            colorMode: Appearance.VerticalGradient
            radius: Theme.largeRadius
        }

        Card {
            color: Theme.warm
            radius: Theme.round
            SveldLayoutElement { ignoreLayout: true }
            ScaledRect { anchor: TextAnchor.LowerRight; width: 150; height: 150; offset: "-130,70" }
        }
        SceneObject {
            SveldImage { sprite: "pictures/hills.svg"; raycastTarget: false }
            SveldLayoutElement { ignoreLayout: true }
            ScaledRect { anchor: TextAnchor.LowerCenter; height: 200 }
        }
        Label { id: welcome; color: Theme.heading; fontSize: Theme.headerSize; fontWeight: Theme.bold }
    }
    // Its upper part lies behind the page's back button. On its side, where height is scarce, the title stands beside
    // that button instead, so that the head leaves the page's entries most of the window.
    HStack {
        id: banner
        padding: ({ size: [0, 0, 210, 70], configs: { Landscape: [48 + Theme.touchSize, 0, 24, 24] } })
        spacing: 40

        Card {
            color: Theme.accent
            radius: Theme.largeRadius
            SveldLayoutElement { ignoreLayout: true }
            ScaledRect { margins: [-Theme.margin, -Theme.margin, -Theme.largeRadius, 0] }
        }
        WideLabel { id: title; color: Theme.textOnAccent; fontSize: Theme.headerSize; fontWeight: Theme.bold }
        Icon { id: glyph; icon: "tasks"; color: Theme.accentWash; size: 140 }
    }
}
