import Veltaro.Look

ListRow {
    title.color: Theme.accent
    title.fontWeight: Theme.semibold
}
