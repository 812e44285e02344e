import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

// A field for a name, with the line below it in which the password field gives its feedback: here, that the name is
// as long as it may be.
VStack {
    spacing: Theme.smallGap

    Content {
        Value { name: "Placeholder"; target: box.hint; property: "text" }
        Value { name: "Text"; target: box.field; property: "text" }
        Value { name: "FeedbackText"; target: feedback; property: "text" }
    }

    TextBox { id: box; typed.alignment: TextAnchor.MiddleLeft }
    Label { id: feedback; fontSize: Theme.smallSize; fontWeight: Theme.semibold; IgnoredWhenEmpty {} }
}
