IconButton { key: "CloseButton"; icon: "close"; term: "spoken_close" }
