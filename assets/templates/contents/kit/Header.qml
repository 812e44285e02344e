import Veltaro.Host
import Veltaro.Look

Heading { alignment: TextAnchor.MiddleCenter; fontSize: 120 }
