import Veltaro.Look

ListRow {}
