import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

// Looks like an input field, and shows what was picked.
TappableRow {
    values: [
        Value { name: "Placeholder"; target: hint; property: "text" },
        Value { name: "Text"; target: label; property: "text" }
    ]

    SveldImage { color: Theme.outline; radius: Theme.radius; outline: Theme.stroke; raycastTarget: false }

    VStack {
        SveldLayoutElement { preferredWidth: 0; flexibleWidth: 1 }

        Label { id: hint; color: Theme.mutedText; IgnoredWhenEmpty {} }
        Label { id: label; color: Theme.heading; IgnoredWhenEmpty {} }
    }
    Icon { icon: "chevron-down" }
}
