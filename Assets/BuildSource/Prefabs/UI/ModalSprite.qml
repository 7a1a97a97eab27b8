import Kit

Veil {
    objectName: "ModalSprite"
    z: -1
}
