import Veltaro.Sveld
import Veltaro.Look

// A home page with fixed parts.
VStack {
    Layout {}

    component Entry: MenuRow {
        id: entry
        values: Value { name: "Text"; target: entry.detail; property: "text" }
    }

    ScrollArea {
        padding: Theme.margin
        SveldLayoutElement { flexibleHeight: 1 }

        items: [
            Heading { key: "Header" },
            Gap { key: "Space"; size: 0 },
            SmallText { key: "SecondaryText" },
            Gap { key: "BigSpace" },
            HStack {
                spacing: Theme.gap
                Content {
                    key: "ExerciseNotAvailableDisplay"
                    Value { name: "WaitingFillAmount"; target: ring.fill; method: "SetFillAmount" }
                    Value { name: "WaitingTimeDisplayText"; target: time; property: "text" }
                    Value { name: "Text"; target: waitingText; property: "text" }
                }

                ProgressRing { id: ring }
                Label { id: time; fontWeight: Theme.semibold }
                WideLabel { id: waitingText }
            },
            HStack {
                spacing: Theme.gap
                Content {
                    key: "ExerciseIsAvailableDisplay"
                    Value { name: "IconCode"; target: emoji; property: "text" }
                    Value { name: "Text"; target: readyText; property: "text" }
                    Value { name: "ButtonText"; target: start; property: "text" }
                }

                Label { id: emoji }
                WideLabel { id: readyText }
            },
            FilledButton { id: start; key: "StartExerciseButton" },
            Entry { key: "Tasks"; glyph.icon: "tasks" },
            Entry { key: "Adviser"; glyph.icon: "book" },
            Entry { key: "Account"; glyph.icon: "user" },
            OutlinedButton { key: "LogoutButton" }
        ]
    }
}
