import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

VStack {
    padding: [0, 0, 0, Theme.gap]
    spacing: Theme.smallGap

    Content {}
    DatePicker {
        yearPicker: yearPicker
        monthPicker: monthPicker
        dayPicker: dayPicker
        earlierButton: earlier.button
        laterButton: later.button
        largerScopeButton: larger.button
        whenTitleSet: Value { target: title; property: "text" }
    }

    component Cells: SceneObject {
        id: cells

        property alias columns: grid.constraintCount
        property real rowHeight: 180

        SveldLayoutElement { minWidth: 0; preferredWidth: 0 }
        SveldGridLayoutGroup {
            id: grid
            constraint: SveldGridLayoutGroup.FixedColumnCount
            fit: true
            cellSize: [100, cells.rowHeight]
            spacing: "0,0"
            padding: 0
        }
    }

    HStack {
        IconButton { id: earlier; icon: "chevron-left"; term: "spoken_earlier" }
        TappableRow {
            id: larger
            padding: 0
            spacing: Theme.smallGap
            alignment: TextAnchor.MiddleCenter
            disabledColor: Theme.page
            button.sveldTransitions: Transitions { mode: Transitions.ObjectActiveness; target: arrow; disabled: false }

            Label { id: title; color: Theme.accent; fontWeight: Theme.bold; alignment: TextAnchor.MiddleCenter }
            Icon { id: arrow; icon: "chevron-down"; size: 56 }
        }
        IconButton { id: later; icon: "chevron-right"; term: "spoken_later" }
    }
    Cells {
        id: years
        columns: 4
        YearPicker { id: yearPicker; itemParent: years; itemPrefab: CalendarCell {} }
    }
    Cells {
        id: months
        columns: 3
        MonthPicker { id: monthPicker; itemParent: months; itemPrefab: CalendarCell {} }
    }
    VStack {
        DayPicker {
            id: dayPicker
            itemParent: days
            itemPrefab: CalendarCell {}
            dayOfWeekParent: weekdays
            dayOfWeekPrefab: Label {
                id: weekday
                color: Theme.mutedText
                fontSize: Theme.smallSize
                alignment: TextAnchor.MiddleCenter
                graphic.wraps: false
                DatePickerLabel { whenTextSet: Value { target: weekday; property: "text" } }
            }
        }

        Cells { id: weekdays; columns: 7; rowHeight: 72 }
        Cells { id: days; columns: 7; rowHeight: Theme.touchSize }
    }
}
