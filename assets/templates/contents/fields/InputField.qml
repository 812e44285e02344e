import Veltaro.Look

FieldContent {}
