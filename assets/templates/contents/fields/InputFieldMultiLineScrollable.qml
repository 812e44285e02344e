import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

// It grows with its text up to a limit, and then scrolls inside its frame.
SceneObject {
    SveldScrollRect { content: box; horizontal: false; movementType: ScrollRect.Clamped }
    MultiLineInputFieldScrollableController {}
    Content {
        Value { name: "Placeholder"; target: box.hint; property: "text" }
        Value { name: "Text"; target: box.field; property: "text" }
    }

    SceneObject {
        RectMask {}

        TextBox {
            id: box
            anchorMin: "0,1"
            pivot: "0.5,1"
            field.multiLine: true
            field.targetGraphic: frame.graphic
            frame.enabled: false
            hint.graphic.margin: [40, 40, 43, 16]

            SveldLayoutElement { minHeight: 320 }
            SveldContentSizeFitter { verticalFit: SveldContentSizeFitter.PreferredSize }
        }
    }
    Card { id: frame; color: Theme.page; outline: Theme.stroke; graphic.raycastTarget: false }
}
