import Veltaro.Look

FilledButton {}
