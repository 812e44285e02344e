import Veltaro.Sveld
import Veltaro.Look

// The shadow lies under whatever is put into it, and the padding is the room into which the shadow spreads.
VStack {
    // Beside the study's welcome in landscape, as wide as that.
    SveldLayoutElement { minWidth: 0; preferredWidth: 0; configs: ({ Landscape: { flexibleWidth: 1 } }) }
    SveldValueApplier { id: applier; target: shadow }
    SveldValueApplier { id: paddingApplier }
    Content {
        contentParent: inside
        Value { name: "PaddingLeft"; target: paddingApplier; method: "SetOptimizedPaddingLeft" }
        Value { name: "PaddingRight"; target: paddingApplier; method: "SetOptimizedPaddingRight" }
        Value { name: "PaddingTop"; target: paddingApplier; method: "SetOptimizedPaddingTop" }
        Value { name: "PaddingBottom"; target: paddingApplier; method: "SetOptimizedPaddingBottom" }
        Value { name: "ShadowColor"; target: applier; method: "SetColor" }
    }

    VStack {
        id: inside
        SveldImage { id: shadow; color: Theme.shadow; radius: Theme.radius; softness: 25; raycastTarget: false }
    }
}
