import Veltaro.Look

TextContent {}
