import Veltaro.Look

Paragraph {}
