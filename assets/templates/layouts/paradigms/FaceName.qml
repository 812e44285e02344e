import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look
import Veltaro.Paradigms

TrialScreen {
    headerKey: "Instructions"
    body: [
        Stimulus { key: "PersonImage" },
        Controls {
            id: controls

            property string stage

            reserved: 2 * Theme.buttonHeight + Theme.gap
            values: Value { name: "Stage"; target: controls; property: "stage" }

            SceneObject {
                active: controls.stage === "Learning"
                SveldLayoutElement { flexibleHeight: 1 }

                Heading {
                    key: "PersonName"
                    alignment: TextAnchor.UpperCenter
                    fontSize: 120
                    graphic.fitting: FittingMode.StayInBounds
                    graphic.minFontSize: Theme.bodySize
                }
            }
            VStack {
                active: controls.stage === "Retrieval"

                VStack {
                    spacing: Theme.gap
                    Content { key: "AnswerOptionsContainer" }

                    AnswerButton { key: "OptionA" }
                    AnswerButton { key: "OptionB" }
                }
            }
        }
    ]
}
