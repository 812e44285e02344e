import Veltaro.Host
import Veltaro.Look

SmallText { key: "Description"; alignment: TextAnchor.MiddleCenter }
