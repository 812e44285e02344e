import Veltaro.Look

Scrim {}
