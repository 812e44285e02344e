import Veltaro.Look

Subheading {}
