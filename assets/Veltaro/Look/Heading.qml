TextContent {
    color: Theme.heading
    fontSize: Theme.headerSize
    fontWeight: Theme.bold
    graphic.lineSpacing: 0
}
