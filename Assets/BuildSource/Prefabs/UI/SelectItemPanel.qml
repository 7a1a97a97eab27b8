ChoiceFrame {
    advice: count > 0 ? "选择其中一项" : ""
}
