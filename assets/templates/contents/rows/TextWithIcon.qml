import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

HStack {
    spacing: Theme.gap

    InteractionArea { id: area }
    SveldValueApplier { id: applier }
    StateChanger {
        id: looks
        SpriteUiState { state: "Checkmark"; image: glyph; sprite: "icons/check.svg" }
        ActivenessUiState { state: "Checkmark"; object: touchHeight; isActive: false }
        SpriteUiState { state: "Info"; image: glyph; sprite: "icons/info.svg" }
        ActivenessUiState { state: "Info"; object: touchHeight; isActive: true }
    }
    Content {
        Value { name: "Text"; target: label; property: "text" }
        Value { name: "TextColor"; target: textApplier; method: "SetColor" }
        Value { name: "TextAlpha"; target: textApplier; method: "SetAlpha" }
        Value { name: "RaycastTarget"; target: area; property: "raycastTarget" }
        Value { name: "IsMultiline"; target: label.graphic; property: "wraps" }
        Value { name: "OptimizedFontSize"; target: textApplier; method: "SetOptimizedFontSize" }
        Value { name: "HorizontalAlignment"; target: textApplier; method: "SetHorizontalAlignment" }
        Value { name: "IconState"; target: looks; method: "SetState" }
        Value { name: "IconColor"; target: iconApplier; method: "SetColor" }
        Value { name: "IconPosition"; target: iconApplier; method: "SetSiblingIndex" }
        Value { name: "ShowIcon"; target: icon; property: "active" }
        Value { name: "IconMaxWidth"; target: iconApplier; method: "SetOptimizedWidth" }
        Value { name: "IconSpacing"; target: applier; method: "SetOptimizedSpacing" }
    }

    VStack {
        id: icon
        SveldImage { id: glyph; icon: "info"; color: Theme.text; preserveAspect: true; raycastTarget: false }
        SveldLayoutElement { preferredWidth: Theme.iconSize; flexibleWidth: 0 }
        SveldAspectRatioFitter { aspectMode: SveldAspectRatioFitter.WidthControlsHeight; aspectRatio: 1 }
        SveldValueApplier { id: iconApplier; target: glyph }

        // A hint is there to be tapped.
        SceneObject { id: touchHeight; active: false; SveldLayoutElement { minHeight: Theme.touchSize } }
    }
    WideLabel {
        id: label
        SveldValueApplier { id: textApplier; target: label.graphic }
    }
}
