import Veltaro.Look

TappableText {}
