import Veltaro.Sveld
import Veltaro.Look
import Veltaro.Paradigms

// The two pictures stand one above the other, and side by side in landscape, where the answer lies below them.
TrialScreen {
    bodyConfigs: ({})
    bodyPadding: 0
    body: [
        VStack {
            spacing: Theme.gap
            group.configs: ({ Landscape: { orientation: SveldAxisAlignedLayoutGroup.Horizontal, childForceExpandHeight: true } })
            SveldLayoutElement { preferredHeight: 0; flexibleHeight: 1 }

            Stimulus {
                key: "StimulusImageTop"
                pivotInRoom: "0.5,0"
                placement: ({ Landscape: { pivot: "1,0.5" } })
                marks: Ring { key: "CircleTop" }
            }
            Stimulus {
                key: "StimulusImageBottom"
                pivotInRoom: "0.5,1"
                placement: ({ Landscape: { pivot: "0,0.5" } })
                marks: Ring { key: "CircleBottom" }
            }
        },
        Controls {
            AnswerButton { key: "NoDifferenceToggle" }
        }
    ]
}
