import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

FieldContent {
    field.multiLine: true
    typed.alignment: TextAnchor.UpperLeft
    hint.graphic.margin: [40, 40, 43, 43]

    SveldLayoutElement { minHeight: 440 }
}
