import Veltaro.Host
import Veltaro.Sveld

SceneObject {
    Layout {}
    InteractionArea {}

    // The picture's black edge is drawn on to all sides, far enough to cover the screen from a focus outside it.
    SceneObject {
        anchorMin: "0.5,0.5"
        anchorMax: "0.5,0.5"

        SizeDeltaSizer { width: 40200; height: 40200 }
        SveldRawImage { texture: "pictures/spotlight.svg"; uvRect: "-100,-100,201x201" }
        CanvasGroup { id: fade; alpha: 0 }
        ValueApplier { id: applier }
        Content {
            key: "OverlayImage"
            Value { name: "AnchoredPositionX"; target: applier; method: "SetAnchoredPositionX" }
            Value { name: "AnchoredPositionY"; target: applier; method: "SetAnchoredPositionY" }
            Value { name: "Alpha"; target: fade; property: "alpha" }
        }
    }
}
