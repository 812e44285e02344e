import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look
import Veltaro.Paradigms

TrialScreen {
    component ObjectChoice: VStack {
        id: object

        property string side
        property alias term: spoken.term

        spacing: 10
        SveldLayoutElement { preferredWidth: 0; flexibleWidth: 1 }

        Choice {
            key: "Object" + object.side + "Tgl"
            chosenOutline: Theme.smallGap
            SveldLayoutElement { minHeight: 300 }
            SpokenName { id: spoken }

            SceneObject {
                SveldRawImage { id: picture; preserveAspect: true }
                ScaledRect { margins: 24 }
                Content {
                    key: "ObjectImage" + object.side
                    Value { name: "Image"; target: picture; method: "SetTexture" }
                }
            }
        }
        TextContent {
            key: "Indicator" + object.side
            alignment: TextAnchor.MiddleCenter
            fontSize: Theme.headerSize
            SveldLayoutElement { minHeight: 110; preferredHeight: 110 }
        }
    }

    body: [
        Description {},
        Stimulus {
            key: "StimulusImage"
            marks: [
                Ring { key: "Circle"; size: 240 },
                SceneObject {
                    InteractionArea {}
                    Content { key: "ClickConsumer" }
                }
            ]
        },
        Controls {
            reserved: 420

            HStack {
                spacing: Theme.gap
                Content { key: "Objects" }

                ObjectChoice { side: "Left"; term: "spoken_object_left" }
                ObjectChoice { side: "Middle"; term: "spoken_object_middle" }
                ObjectChoice { side: "Right"; term: "spoken_object_right" }
            }
        }
    ]
}
