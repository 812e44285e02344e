import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

// An entry of a menu. A state brings its icon and its texts.
MenuRow {
    id: root

    values: [
        Value { name: "State"; target: looks; method: "SetState" },
        Value { name: "Text"; target: root.detail; property: "text" }
    ]

    StateChanger {
        id: looks
        SpriteUiState { state: "Tasks"; image: root.glyph; sprite: "icons/tasks.svg" }
        TextUiState { state: "Tasks"; label: root.title; text: "tasks_title"; isLocalizationId: true }
        TextUiState { state: "Tasks"; label: root.detail; text: "tasks_short_text"; isLocalizationId: true }
        SpriteUiState { state: "Adviser"; image: root.glyph; sprite: "icons/book.svg" }
        TextUiState { state: "Adviser"; label: root.title; text: "adviser_title"; isLocalizationId: true }
        TextUiState { state: "Adviser"; label: root.detail; text: "adviser_short_text"; isLocalizationId: true }
        SpriteUiState { state: "Account"; image: root.glyph; sprite: "icons/user.svg" }
        TextUiState { state: "Account"; label: root.title; text: "account_title"; isLocalizationId: true }
        TextUiState { state: "Account"; label: root.detail; text: "account_short_text"; isLocalizationId: true }
    }
}
