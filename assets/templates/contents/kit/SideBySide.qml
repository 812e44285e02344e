import Veltaro.Sveld
import Veltaro.Look

// Its contents one above the other, as in the list around it, or side by side where code asks for it: an information
// page sets its pictures beside its text where the window is wider than high and the text leaves them too little room
// below it, and a choice question its choices in two columns where one would not show them all.
VStack {
    id: root

    spacing: Theme.gap
    // Each takes the share of the width that it asks for.
    stretches: false

    Content {
        contentParent: root
        Value { name: "Alpha"; target: root; property: "opacity" }
        Value { name: "Beside"; target: root.group; method: "SetHorizontal" }
    }
}
