Heading {
    fontSize: Theme.subheaderSize
}
