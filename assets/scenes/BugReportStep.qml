import Veltaro.Sveld
import Veltaro.Look

HStack {
    spacing: Theme.gap

    Label { name: "Number"; fontWeight: Theme.semibold; SveldLayoutElement { minWidth: 80 } }
    TextBox { hint.text: "What did you do?"; SveldLayoutElement { preferredWidth: 0; flexibleWidth: 1 } }
}
