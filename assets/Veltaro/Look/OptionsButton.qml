IconButton { key: "OptionsButton"; icon: "options"; term: "spoken_options" }
