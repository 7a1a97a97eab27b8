ChoiceFrame {
    advice: count > 0 ? "每一项都可以领取一次" : ""
}
