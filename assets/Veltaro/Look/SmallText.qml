TextContent {
    color: Theme.mutedText
    fontSize: Theme.smallSize
}
