import QtQuick
import Kit

// A number or a word that springs up from its origin, drifts and fades as `progress` runs from 0 to 1.
Item {
    id: info
    property alias text: label.text
    property alias color: label.color
    property real progress

    Label {
        id: label
        x: -Math.round(width / 2)
        y: -Math.round(height / 2 + 130 * info.progress)
        scale: 1 + 0.7 * Math.max(0, 1 - info.progress / 0.12)
        opacity: Math.min(1, (1 - info.progress) / 0.35)
        font { pixelSize: 68; bold: true }
        style: Text.Outline
        styleColor: Theme.card
    }
}
