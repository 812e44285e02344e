import Veltaro.Look

Gap { size: 100 }
