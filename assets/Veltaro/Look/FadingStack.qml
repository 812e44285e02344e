import Veltaro.Host
import Veltaro.Sveld

// A stack that is a content, and fades as a whole by its "Alpha".
VStack {
    id: root

    property alias key: content.key

    CanvasGroup { id: fade }
    Content {
        id: content
        contentParent: root
        Value { name: "Alpha"; target: fade; property: "alpha" }
    }
}
