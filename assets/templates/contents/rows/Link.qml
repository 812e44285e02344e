import Veltaro.Host
import Veltaro.Look

TappableText { color: Theme.accent; fontWeight: Theme.semibold; alignment: TextAnchor.MiddleCenter }
