import Veltaro.Look

ResultsBox {}
