import Veltaro.Sveld
import Veltaro.Look

VStack {
    Content {
        Value { name: "EntryCategory"; target: category; property: "text" }
        Value { name: "EntryContent"; target: entry; property: "text" }
        Value { name: "HasDividerTop"; target: ruleAbove; property: "active" }
        Value { name: "HasDividerBottom"; target: ruleBelow; property: "active" }
    }

    Rule { id: ruleAbove }
    VStack {
        padding: [0, 0, Theme.gap, Theme.gap]
        spacing: 6

        Label { id: category; color: Theme.mutedText; fontSize: Theme.smallSize }
        Label { id: entry }
    }
    Rule { id: ruleBelow; active: false }
}
