import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

// Only as wide as its text.
VStack {
    alignment: TextAnchor.MiddleCenter
    stretches: false

    Content {
        Value { name: "Text"; target: button; property: "text" }
    }

    OutlinedButton { id: button; padding: [Theme.margin, Theme.margin, Theme.gap, Theme.gap]; element.flexibleWidth: 0 }
}
