// The row of round buttons at the top of a page. It shrinks to a thin margin while all of them are hidden.
HStack {
    padding: [48, 48, Theme.gap, Theme.smallGap]
}
