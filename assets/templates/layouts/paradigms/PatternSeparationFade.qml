import Veltaro.Sveld
import Veltaro.Look
import Veltaro.Paradigms

TrialScreen {
    body: [
        Description {},
        Stimulus { key: "StimulusImage"; marks: Ring { key: "Circle" } },
        Controls {
            AnswerButton { key: "NothingChangedToggle" }
            HStack {
                spacing: Theme.gap
                Content { key: "FadeButtons" }

                AnswerButton { key: "InsideToggle" }
                AnswerButton { key: "OutsideToggle" }
            }
            VStack {
                spacing: Theme.gap
                Content { key: "RetrievalButtons" }

                HStack {
                    spacing: Theme.gap

                    AnswerButton { key: "YesToggle" }
                    AnswerButton { key: "NoToggle" }
                }
                AnswerButton { key: "UnsureToggle" }
            }
        }
    ]
}
