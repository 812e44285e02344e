import Veltaro.Look

OutlinedButton {}
