import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

VStack {
    spacing: Theme.smallGap

    ValueApplier { id: outlineApplier; target: box.outline }
    ValueApplier { id: feedbackApplier; target: feedback.graphic }
    Content {
        Value { name: "Placeholder"; target: box.hint; property: "text" }
        Value { name: "Text"; target: box.field; property: "text" }
        Value { name: "ShowPlainText"; target: toggle; property: "isOn" }
        Value { name: "OutlineColor"; target: outlineApplier; method: "SetColor" }
        Value { name: "FeedbackColor"; target: feedbackApplier; method: "SetColor" }
        Value { name: "FeedbackText"; target: feedback; property: "text" }
    }

    TextBox {
        id: box
        rightMargin: Theme.buttonHeight
        typed.alignment: TextAnchor.MiddleLeft
        field.contentType: ContentType.Password
        // The green and red of the frame are too light for a text.
        field.sveldTransitions: Transitions {
            mode: Transitions.ColorTint
            target: feedback.graphic
            normal: Theme.shaded
            highlighted: Theme.shaded
            pressed: Theme.shaded
            disabled: Theme.shaded
        }

        SceneObject {
            name: "ShowPassword"
            ScaledRect { anchor: TextAnchor.MiddleRight; width: Theme.buttonHeight }
            InteractionArea {}
            InputFieldVisibilityToggle { inputField: box.field }
            SpokenName { term: "spoken_show_password" }
            SveldToggle {
                id: toggle
                tints: false
                sveldToggleTransitions: [
                    Transitions { mode: Transitions.ObjectActiveness; target: show; on: false },
                    Transitions { mode: Transitions.ObjectActiveness; target: hide; off: false }
                ]
            }

            Icon { id: show; icon: "eye"; graphic.preserveAspect: true; ScaledRect { margins: 40 } }
            Icon { id: hide; icon: "eye-off"; graphic.preserveAspect: true; ScaledRect { margins: 40 } }
        }
    }
    Label { id: feedback; fontSize: Theme.smallSize; fontWeight: Theme.semibold; IgnoredWhenEmpty {} }
}
