import Veltaro.Look

FadingStack { spacing: Theme.gap }
