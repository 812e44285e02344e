import Veltaro.Host
import Veltaro.Sveld

// A floating, rounded strip that is a content and fades by its "Alpha". It lets all input through.
HStack {
    id: root

    property alias key: content.key

    alignment: TextAnchor.MiddleCenter
    padding: [48, 48, 36, 36]
    spacing: Theme.gap

    SveldImage { color: Theme.shadow; radius: Theme.largeRadius; softness: 36 }
    SveldImage { color: Theme.page; radius: Theme.largeRadius }
    CanvasGroup { id: fade; blocksRaycasts: false }
    Content {
        id: content
        contentParent: root
        Value { name: "Alpha"; target: fade; property: "alpha" }
    }
}
