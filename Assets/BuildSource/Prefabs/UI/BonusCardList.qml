import QtQuick
import Kit

// The cards of a choice window, filled by ShowBonusCards. Up to five stand in a row; more scroll.
// It takes the width it needs, so centre it.
ScrollList {
    id: list
    property int count: 0
    property int cardWidth: count <= 4 ? 420 : 356

    objectName: "cards"
    columns: Math.max(1, Math.min(count, 5))
    spacing: count <= 4 ? 36 : 16
    width: columns * (cardWidth + spacing) - spacing + 20
    height: 720

    delegate: BonusCard { width: list.cardWidth; height: list.count > 5 ? 680 : list.height - 12 }
}
