import Veltaro.Look

Paragraph { fontWeight: Theme.bold }
