ChoiceFrame {
    property bool choosing: true

    advice: count === 0 ? "" : choosing ? "选择其中一项" : "以下奖励已经到手"
    closeButton.primary: !choosing
}
