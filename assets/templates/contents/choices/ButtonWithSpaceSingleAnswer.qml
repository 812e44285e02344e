import Veltaro.Look

ChoiceButton { inked: label.graphic }
