import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

// As wide as the page unless "Width" is less, no taller than "MaxHeight" pixels, and never distorted.
VStack {
    alignment: TextAnchor.MiddleCenter
    stretches: false

    Content {
        Value { name: "Texture"; target: picture; method: "SetTexture" }
        Value { name: "AspectRatio"; target: shape; property: "aspectRatio" }
        Value { name: "MaxHeight"; target: shape; property: "maxHeight" }
        Value { name: "Width"; target: applier; method: "SetOptimizedWidth" }
        Value { name: "Alpha"; target: applier; method: "SetAlpha" }
    }

    SceneObject {
        SveldRawImage { id: picture; preserveAspect: true }
        SveldLayoutElement { preferredWidth: 2000 }
        SveldAspectRatioFitter { id: shape; aspectMode: SveldAspectRatioFitter.WidthControlsHeight; aspectRatio: 1.5 }
        SveldValueApplier { id: applier; target: picture }
    }
}
