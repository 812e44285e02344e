import Veltaro.Host
import Veltaro.Sveld

// Takes the room that is left, and fits a picture into it. The content is the picture alone, without the empty margins,
// so taps and marks can be measured against it.
SceneObject {
    property alias key: content.key
    property alias pivotInRoom: picture.pivot
    // Another place in the room for a screen configuration: `({ Landscape: { pivot: "1,0.5" } })`.
    property alias placement: place.configs
    property alias marks: marks.data

    SveldLayoutElement { preferredWidth: 0; flexibleWidth: 1; preferredHeight: 0; flexibleHeight: 1 }

    SceneObject {
        id: picture

        SveldRawImage { id: graphic }
        SveldLocator { id: place }
        SveldAspectRatioFitter { id: shape; aspectMode: SveldAspectRatioFitter.FitInParent; aspectRatio: 1.5 }
        Content {
            id: content
            Value { name: "Texture"; target: graphic; method: "SetTexture" }
            Value { name: "AspectRatio"; target: shape; property: "aspectRatio" }
        }

        SceneObject { id: marks }
    }
}
