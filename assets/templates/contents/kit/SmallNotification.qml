import Veltaro.Look

Toast {}
