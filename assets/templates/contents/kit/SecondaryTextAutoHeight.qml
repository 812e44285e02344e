import Veltaro.Look

SmallText {}
