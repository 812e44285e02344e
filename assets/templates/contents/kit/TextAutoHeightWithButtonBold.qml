import Veltaro.Look

TappableText { fontWeight: Theme.bold }
