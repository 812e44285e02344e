import QtQml
import Veltaro.Host

SceneObject {
    component Box: SceneObject {
        anchorMin: "0,0"
        anchorMax: "0,0"
        pivot: "0,0"
        sizeDelta: "200,100"
        SceneImage {}
    }

    CanvasGroup {}
    ToggleGroup { id: answers }

    Box {
        name: "Button"
        anchoredPosition: "100,1100"
        Button {}
        SceneObject { RichText { text: "<b>Go</b> on" } }
    }
    Box {
        name: "Yes"
        anchoredPosition: "100,950"
        Toggle { group: answers; accessibleName: "Agree" }
    }
    Box {
        name: "No"
        anchoredPosition: "400,950"
        Toggle { group: answers }
    }
    Box {
        name: "Slider"
        anchoredPosition: "100,800"
        sizeDelta: "500,100"
        Slider { value: 12; maxValue: 20; minValue: 10; wholeNumbers: true; handle: knob }
        SceneObject { id: knob; name: "Knob"; sizeDelta: "100,0" }
    }
    Box {
        name: "List"
        anchoredPosition: "100,200"
        sizeDelta: "300,400"
        RectMask {}
        ScrollRect { content: rows; horizontal: false; verticalScrollbar: bar }
        SceneObject {
            id: rows
            name: "Rows"
            anchorMin: "0,1"
            pivot: "0.5,1"
            sizeDelta: "0,2400"
            Box { name: "Row"; anchoredPosition: "0,2100"; Button {} }
            Box { name: "Row out of view"; anchoredPosition: "0,1850"; Button {} }
        }
    }
    Box {
        name: "Bar"
        anchoredPosition: "400,200"
        sizeDelta: "40,400"
        Scrollbar { id: bar; direction: Scrollbar.BottomToTop; handle: thumb }
        SceneObject { id: thumb; name: "Thumb" }
    }
    Box {
        name: "Dropdown"
        anchoredPosition: "500,100"
        Dropdown {
            value: 1
            options: ["Red", "Green", "Blue"]
            caption: choice
            listTemplate: SceneObject {
                anchorMax: "1,0"
                pivot: "0.5,1"
                sizeDelta: "0,300"
            }
            itemTemplate: SceneObject {
                anchorMax: "1,0.3"
                PlainText {}
                Toggle {}
            }
        }
        SceneObject { PlainText { id: choice } }
    }
}
