import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

HStack {
    padding: [0, 0, 0, Theme.gap]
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
