import QtQuick
import Kit

WindowLayout {
    id: hint
    property point at  // the panel stands beside it, on the side that has room

    Veil { objectName: "cover"; color: "#401B1F23" }
    Plate {
        objectName: "panel"
        x: Math.max(12, hint.at.x + 28 + width < hint.width ? hint.at.x + 28 : hint.at.x - 28 - width)
        y: Math.max(12, Math.min(hint.at.y + 20, hint.height - height * scale - 12))
        width: (message.markup ?? "").length > 160 ? 880 : 560
        height: texts.height + 56
        scale: Math.min(1, (hint.height - 24) / height)
        transformOrigin: Item.TopLeft
        color: "#F523282D"
        lineColor: Theme.ink
        inlayColor: Theme.gold

        Column {
            id: texts
            x: 32
            y: 28
            width: parent.width - 64
            spacing: 10

            RichText { objectName: "title"; width: parent.width; dark: true; color: "#EBC877"; font.pixelSize: 32 }
            RichText { id: message; objectName: "message"; width: parent.width; dark: true; font.pixelSize: 26 }
        }
    }
}
