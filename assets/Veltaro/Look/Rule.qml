import Veltaro.Sveld

// A thin horizontal line in a layout group.
Card {
    color: Theme.line
    radius: 0

    SveldLayoutElement { minHeight: Theme.hairline; flexibleWidth: 1 }
}
