import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

HStack {
    padding: ({ size: [0, 0, 0, Theme.gap], configs: { Landscape: 0 } })
    spacing: Theme.gap

    ScrollTimePicker {
        autoInitialize: true
        hourPicker: hours.picker
        minutePicker: minutes.picker
        amPmPicker: amPm.picker
        amPmPickerContainer: amPm
    }
    Content {
        Value { name: "HoursHeader"; target: hours.heading; property: "text" }
        Value { name: "MinutesHeader"; target: minutes.heading; property: "text" }
    }

    Wheel { id: hours; picker.isInfinite: true }
    Wheel { id: minutes; picker.isInfinite: true }
    Wheel { id: amPm }
}
