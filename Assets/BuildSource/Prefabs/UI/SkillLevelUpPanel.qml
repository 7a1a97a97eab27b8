ChoiceFrame {
    advice: "招式已臻三星，选择一条进阶之路"
    cardWidth: 560
    closeButton.visible: false
}
