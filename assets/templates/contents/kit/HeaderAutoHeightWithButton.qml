import Veltaro.Look

TappableText { color: Theme.heading; fontSize: Theme.headerSize; fontWeight: Theme.bold }
