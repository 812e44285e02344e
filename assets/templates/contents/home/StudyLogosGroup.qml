import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

// The logos share the width by their aspects, so that they come out equally high.
HStack {
    padding: [0, 0, 0, 20]
    spacing: Theme.margin
    group.childForceExpandHeight: true

    SveldLayoutElement { preferredHeight: 160; flexibleHeight: 0 }
    SveldValueApplier { id: applier }
    Content {
        Value { name: "Height"; target: applier; method: "SetOptimizedHeight" }
        Value { name: "HasFirstLogo"; target: first; property: "active" }
        Value { name: "Logo1Texture"; target: first.picture; method: "SetTexture" }
        Value { name: "Logo1Aspect"; target: first; property: "aspect" }
        Value { name: "HasSecondLogo"; target: second; property: "active" }
        Value { name: "Logo2Texture"; target: second.picture; method: "SetTexture" }
        Value { name: "Logo2Aspect"; target: second; property: "aspect" }
    }

    component Logo: SceneObject {
        id: logo

        property alias picture: picture
        property real aspect: 1

        SveldRawImage { id: picture; preserveAspect: true }
        SveldLayoutElement { preferredWidth: 0; flexibleWidth: logo.aspect }
    }

    Logo { id: first }
    Logo { id: second }
}
