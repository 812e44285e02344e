import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

VStack {
    padding: [0, 0, Theme.gap, Theme.gap]

    Content {
        Value { name: "Min"; target: slider; property: "minValue" }
        Value { name: "Max"; target: slider; property: "maxValue" }
        Value { name: "CurrentValue"; target: slider; property: "value" }
        Value { name: "WholeNumbers"; target: slider; property: "wholeNumbers" }
    }

    Label {
        id: value
        color: Theme.accent
        fontSize: 120
        fontWeight: Theme.bold
        alignment: TextAnchor.MiddleCenter
    }
    SceneObject {
        InteractionArea {}
        SveldLayoutElement { minHeight: 180 }
        SveldSlider { id: slider; handle: handle; fill: fill; targetGraphic: knob.graphic }
        SliderLabels { value: value.graphic; min: min.graphic; max: max.graphic }
        SpokenName { term: "spoken_slider" }

        Card {
            color: Theme.line
            radius: Theme.round
            ScaledRect { anchor: TextAnchor.MiddleCenter; height: 24; margins: [56, 56, 0, 0] }

            Card { id: fill; color: Theme.accent; radius: Theme.round }
            SceneObject {
                id: handle
                anchorMin: "0,0.5"
                anchorMax: "0,0.5"
                SizeDeltaSizer { width: Theme.touchSize; height: Theme.touchSize }

                Card { id: knob; color: Theme.accent; radius: Theme.round; ScaledRect { margins: 16 } }
            }
        }
    }
    HStack {
        padding: [40, 40, 0, 0]

        Label { id: min }
        Filler {}
        Label { id: max }
    }
}
