import Veltaro.Look

OutlinedButton { textColor: Theme.danger; pressedColor: Theme.dangerWash }
