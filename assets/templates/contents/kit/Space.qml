import Veltaro.Look

Gap {}
