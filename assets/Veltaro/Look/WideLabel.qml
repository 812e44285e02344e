import Veltaro.Sveld

// A label that takes the width that is left in an HStack.
Label {
    SveldLayoutElement { preferredWidth: 0; flexibleWidth: 1 }
}
