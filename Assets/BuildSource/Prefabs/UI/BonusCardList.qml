import QtQuick
import Kit

// The cards of a choice window, filled by ShowBonusCards. Up to five stand in a row; more are smaller, and scroll.
// It takes the width it needs, so centre it.
ScrollList {
    id: list
    property int count: 0
    readonly property int cardWidth: count <= 4 ? 400 : 340

    objectName: "cards"
    columns: Math.max(1, Math.min(count, 5))
    spacing: count <= 4 ? 40 : 22
    width: columns * (cardWidth + spacing) - spacing + 20
    height: 720

    delegate: BonusCard { width: list.cardWidth; height: compact ? 470 : 700; compact: list.count > 5 }
}
