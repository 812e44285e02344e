import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

// The time that is left, or that has passed. "AnswerTime" above 0 marks where the bar stood at the answer.
SceneObject {
    id: root

    property alias key: content.key
    property real answerTime

    SveldLayoutElement { minHeight: 24; preferredHeight: 24 }
    Content {
        id: content
        Value { name: "TimeFill"; target: fillApplier; method: "SetMaxAnchorX" }
        Value { name: "AnswerTime"; target: markApplier; method: "SetAnchorsX" }
        Value { name: "AnswerTime"; target: root; property: "answerTime" }
    }

    Card { color: Theme.accentWash; radius: Theme.round }
    Card { color: Theme.accent; radius: Theme.round; ValueApplier { id: fillApplier } }
    Card {
        active: root.answerTime > 0
        anchorMin: "0,0.5"
        anchorMax: "0,0.5"
        color: Theme.heading
        radius: Theme.round
        SizeDeltaSizer { width: 12; height: 52 }
        ValueApplier { id: markApplier }
    }
}
