import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

VStack {
    Layout {}

    TopBar {
        SveldLayoutElement { minHeight: 190 }

        Filler {}
        CloseButton { key: "ResultsCloseButton" }
    }
    VStack {
        padding: [Theme.margin, Theme.margin, Theme.smallGap, Theme.gap]
        spacing: Theme.margin

        Unshrinkable {}

        Heading { key: "ResultsHeaderText" }
        ResultsBox { key: "ResultsInfoBox" }
    }
    MainArea { key: "ResultsMainContainer" }
    BottomBar {
        FilledButton { key: "ResultsContinueButton" }
    }
}
