import Kit

DialogFrame {
    panelWidth: 1360
    textSize: Theme.bodyText
}
