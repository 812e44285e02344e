IconButton { key: "BackButton"; icon: "back"; term: "spoken_back" }
