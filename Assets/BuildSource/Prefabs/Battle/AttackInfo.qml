import QtQuick
import Kit

// A number or a word that springs up from its origin, drifts and fades as `progress` runs from 0 to 1.
Item {
    id: info
    property string text
    property color color
    property real progress

    component Layer: Label {
        x: -Math.round(width / 2)
        y: -Math.round(height / 2)
        font.pixelSize: 76
        style: Text.Outline
        styleColor: color
    }

    Item {
        y: -Math.round(130 * info.progress)
        scale: 1 + 0.7 * Math.max(0, 1 - info.progress / 0.12)
        opacity: Math.min(1, (1 - info.progress) / 0.35)

        // The type face has one slender weight, so the text is thickened and set off by copies of itself.
        Repeater {
            model: [Qt.point(-2, -2), Qt.point(3, -2), Qt.point(-2, 3), Qt.point(3, 3)]
            Item {
                required property point modelData
                x: modelData.x; y: modelData.y
                Layer { text: info.text; color: Theme.card }
            }
        }
        Layer { text: info.text; color: info.color }
        Item { x: 1; y: 1; Layer { text: info.text; color: info.color } }
    }
}
