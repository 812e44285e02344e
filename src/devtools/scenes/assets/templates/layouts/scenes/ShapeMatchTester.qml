import QtQuick
import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look
import Veltaro.Paradigms

VStack {
    padding: Theme.margin
    spacing: Theme.gap

    component Surface: SceneObject {
        property alias key: content.key
        property alias stroke: drawer.firstLine

        InteractionArea {}
        UiLineDrawer { id: drawer; maxLines: 50 }
        UiShapeController { lineDrawer: drawer }
        Content { id: content }
    }
    component Operation: Card {
        property alias key: content.key
        property alias text: label.text

        color: Theme.accentWash
        SveldButton {}
        Content { id: content }

        Label { id: label; color: Theme.accent; fontSize: 36; alignment: TextAnchor.MiddleCenter; ScaledRect { margins: 8 } }
    }

    Layout {}
    SveldImage { color: Theme.page }

    Heading { key: "Title" }
    Card {
        SveldLayoutElement { preferredHeight: 760 }

        Surface { key: "Source"; stroke: Stroke { color: Theme.heading; thickness: 14 } }
        Surface { key: "Target"; stroke: Stroke { color: Theme.accent; thickness: 14 } }
    }
    SceneObject {
        SveldLayoutElement { flexibleHeight: 1 }

        TextContent { key: "Score"; alignment: TextAnchor.MiddleCenter }
        SceneObject {
            SveldGridLayoutGroup {
                cellSize: "270,120"
                spacing: "14,14"
                padding: 0
                childAlignment: TextAnchor.MiddleCenter
                constraint: SveldGridLayoutGroup.FixedColumnCount
                constraintCount: 3
            }
            Content { key: "Operations" }

            Operation { key: "Normalize"; text: "Normalize" }
            Operation { key: "CloseLines"; text: "Close lines" }
            Operation { key: "MergeLines"; text: "Merge lines" }
            Operation { key: "SmoothLines"; text: "Smooth lines" }
            Operation { key: "RemovePoints"; text: "Remove points" }
            Operation { key: "RotateOrder"; text: "Rotate order" }
            Operation { key: "SplitSelfCrossings"; text: "Split at own crossings" }
            Operation { key: "SplitOtherCrossings"; text: "Split at other crossings" }
            Operation { key: "SplitCorners"; text: "Split at corners" }
            Operation { key: "SplitTouch"; text: "Split at touches" }
            Operation { key: "PreparePointsOfInterest"; text: "Points of interest" }
            Operation { key: "DoAllPreparations"; text: "All of these" }
        }
    }
    HStack {
        spacing: Theme.gap

        OutlinedButton { key: "Clear"; text: "Clear" }
        FilledButton { key: "Continue"; text: "Continue" }
    }
}
