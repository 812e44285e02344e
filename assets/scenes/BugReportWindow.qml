import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

// The testers' form. Like their button, it is in English only.
VStack {
    component Attachment: HStack {
        property alias text: label.text

        spacing: 40

        InteractionArea {}
        SveldLayoutElement { minHeight: Theme.touchSize }
        SveldToggle {
            isOn: true
            sveldToggleTransitions: Transitions { mode: Transitions.ObjectActiveness; target: check.mark; off: false }
        }

        CheckBox { id: check }
        WideLabel { id: label }
    }

    SveldImage { color: Theme.page }

    HStack {
        padding: [Theme.margin, 36, Theme.gap, Theme.smallGap]
        Unshrinkable {}

        WideLabel { text: "Report a Bug"; color: Theme.heading; fontSize: Theme.subheaderSize; fontWeight: Theme.bold }
        IconButton { name: "Close"; icon: "close"; term: "spoken_close" }
    }
    ScrollArea {
        items: [
            TextBox { name: "Title"; hint.text: "Title" },
            TextBox {
                name: "Description"
                hint.text: "Description"
                hint.graphic.margin: [40, 40, 43, 43]
                field.multiLine: true
                SveldLayoutElement { minHeight: 320 }
            },
            VStack { name: "Steps"; spacing: Theme.gap; IgnoredWhenEmpty {} },
            OutlinedButton { name: "AddStep"; text: "Add a step" },
            Attachment { name: "AttachScreenshot"; text: "Attach the screenshot" },
            Attachment { name: "AttachLog"; text: "Attach the log" },
            FilledButton { name: "Send"; text: "Send" }
        ]
        SveldLayoutElement { flexibleHeight: 1 }
    }
}
