import Veltaro.Look

ChoiceButton {}
