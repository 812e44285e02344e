import Veltaro.Look

IconButton { key: "PauseButton"; icon: "pause"; term: "spoken_pause" }
