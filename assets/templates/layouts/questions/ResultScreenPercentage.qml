import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

// In landscape the result stands beside the text that explains it and the way on, so that all of it fits the window.
VStack {
    Layout {}

    TopBar {
        SveldLayoutElement { minHeight: ({ size: 190, configs: { Landscape: 0 } }) }

        Filler {}
        CloseButton { key: "ResultsCloseButton" }
    }
    VStack {
        group.configs: ({ Landscape: { orientation: SveldAxisAlignedLayoutGroup.Horizontal, childForceExpandHeight: true } })
        SveldLayoutElement { preferredHeight: 0; flexibleHeight: 1 }

        VStack {
            padding: [Theme.margin, Theme.margin, Theme.smallGap, Theme.gap]
            spacing: Theme.margin

            SveldLayoutElement { minWidth: 0; preferredWidth: 0; configs: ({ Landscape: { flexibleWidth: 1 } }) }
            Unshrinkable {}

            Heading { key: "ResultsHeaderText" }
            ResultsBox { key: "ResultsInfoBox" }
        }
        VStack {
            SveldLayoutElement { minWidth: 0; preferredWidth: 0; preferredHeight: 0; flexibleHeight: 1; configs: ({ Landscape: { flexibleWidth: 1 } }) }

            MainArea { key: "ResultsMainContainer" }
            BottomBar {
                FilledButton { key: "ResultsContinueButton" }
            }
        }
    }
}
