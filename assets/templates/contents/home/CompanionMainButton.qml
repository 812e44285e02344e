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
        SpriteUiState { state: "Introduction"; image: root.glyph; sprite: "icons/info.svg" }
        TextUiState { state: "Introduction"; label: root.title; text: "companion_introduction_title"; isLocalizationId: true }
        TextUiState { state: "Introduction"; label: root.detail; text: "companion_introduction_description"; isLocalizationId: true }
        SpriteUiState { state: "Memory"; image: root.glyph; sprite: "icons/bulb.svg" }
        TextUiState { state: "Memory"; label: root.title; text: "companion_memory_title"; isLocalizationId: true }
        TextUiState { state: "Memory"; label: root.detail; text: "companion_memory_description"; isLocalizationId: true }
        SpriteUiState { state: "Nutrition"; image: root.glyph; sprite: "icons/apple.svg" }
        TextUiState { state: "Nutrition"; label: root.title; text: "companion_nutrition_title"; isLocalizationId: true }
        TextUiState { state: "Nutrition"; label: root.detail; text: "companion_nutrition_description"; isLocalizationId: true }
        SpriteUiState { state: "Sport"; image: root.glyph; sprite: "icons/pulse.svg" }
        TextUiState { state: "Sport"; label: root.title; text: "companion_sport_title"; isLocalizationId: true }
        TextUiState { state: "Sport"; label: root.detail; text: "companion_sport_description"; isLocalizationId: true }
        SpriteUiState { state: "Sleep"; image: root.glyph; sprite: "icons/moon.svg" }
        TextUiState { state: "Sleep"; label: root.title; text: "companion_sleep_title"; isLocalizationId: true }
        TextUiState { state: "Sleep"; label: root.detail; text: "companion_sleep_description"; isLocalizationId: true }
    }
}
