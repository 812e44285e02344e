import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

// A finished task on the timeline of its month.
MenuRow {
    id: root

    padding: [20, 0, Theme.gap, Theme.gap]
    faceColor: Theme.clear
    pressedColor: Theme.card
    values: [
        Value { name: "State"; target: looks; method: "SetState" },
        Value { name: "Info"; target: root.detail; property: "text" },
        Value { name: "ShowLastLine"; target: lineAbove; property: "active" },
        Value { name: "ShowLineBelow"; target: lineBelow; property: "active" }
    ]

    StateChanger {
        id: looks
        SpriteUiState { state: "question"; image: root.glyph; sprite: "icons/list.svg" }
        SpriteUiState { state: "inside_outside"; image: root.glyph; sprite: "icons/house.svg" }
        SpriteUiState { state: "pattern_completion"; image: root.glyph; sprite: "icons/armchair.svg" }
        SpriteUiState { state: "pattern_separation"; image: root.glyph; sprite: "icons/magnifier.svg" }
        SpriteUiState { state: "digit_symbol"; image: root.glyph; sprite: "icons/edit.svg" }
        SpriteUiState { state: "face_name"; image: root.glyph; sprite: "icons/user.svg" }
        SpriteUiState { state: "unknown"; image: root.glyph; sprite: "icons/check.svg" }
    }

    component Line: Card {
        color: Theme.accentWash
        radius: 0
        pivot: "0,0.5"
        SveldLayoutElement { ignoreLayout: true }
    }

    // They begin at the rim of the disc. The lower one ends beneath the next task's.
    Line { id: lineAbove; anchorMin: "0,0.5"; anchorMax: "0,1"; ScaledRect { width: 8; margins: [78, 0, -30, 60] } }
    Line { id: lineBelow; anchorMax: "0,0.5"; ScaledRect { width: 8; margins: [78, 0, 60, -90] } }
}
