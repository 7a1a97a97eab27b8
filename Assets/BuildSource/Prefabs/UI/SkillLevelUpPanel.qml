ChoiceFrame {
    advice: "招式已臻三星，选择一条进阶之路"
    closeButton.visible: false
}
