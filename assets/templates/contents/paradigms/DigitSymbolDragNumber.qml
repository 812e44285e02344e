import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

Card {
    anchorMin: "0.5,0.5"
    anchorMax: "0.5,0.5"
    color: Theme.accent

    CanvasGroup {}
    ValueApplier { id: applier }
    Content {
        Value { name: "Number"; target: number; property: "text" }
        Value { name: "X"; target: applier; method: "SetAnchorsX" }
        Value { name: "Y"; target: applier; method: "SetAnchorsY" }
    }

    // Keeps tiles apart that overlap.
    Card { color: Theme.page; outline: Theme.stroke; ScaledRect { margins: -2 } }
    Label {
        id: number
        alignment: TextAnchor.MiddleCenter
        color: Theme.textOnAccent
        fontSize: Theme.headerSize
        fontWeight: Theme.bold
    }
}
