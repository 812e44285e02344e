import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit

// One answer of a choice question. "TextColor" colours `inked`: the tick, unless "Tint" is dark enough for a white text.
TappableRow {
    id: root

    property alias label: label
    property Graphic inked: check.tick.graphic

    alignment: TextAnchor.MiddleCenter
    values: [
        Value { name: "Text"; target: label; property: "text" },
        Value { name: "Icon"; target: emoji; property: "text" },
        Value { name: "HasCheckbox"; target: check.box; property: "active" },
        Value { name: "Selected"; target: check.mark; property: "active" },
        Value { name: "Tint"; target: faceApplier; method: "SetColor" },
        Value { name: "TextColor"; target: inkApplier; method: "SetColor" }
    ]

    SveldImage { color: Theme.accent; radius: Theme.radius; outline: Theme.stroke; raycastTarget: false }
    ValueApplier { id: faceApplier; target: root.face }
    ValueApplier { id: inkApplier; target: root.inked }

    CheckBox { id: check; box.active: false }
    Label { id: label; color: Theme.accent; fontWeight: Theme.semibold; alignment: TextAnchor.MiddleCenter }
    Label {
        id: emoji
        IgnoredWhenEmpty {}
        Unshrinkable { horizontal: true }
    }
}
