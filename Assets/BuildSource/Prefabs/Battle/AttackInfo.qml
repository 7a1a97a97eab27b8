import QtQuick
import Kalvor.Native
import Kit

// A number or a word that springs up from its origin, drifts and fades as `progress` runs from 0 to 1.
Item {
    id: info
    property alias text: label.text
    property real progress

    // Lettering this large would be traced anew in every frame, so the label only lends its type and size.
    Label { id: label; objectName: "label"; opacity: 0; font.pixelSize: 76 }
    Painted {
        objectName: "lettering"
        x: -Math.round(width / 2)
        y: -Math.round(height / 2 + 130 * info.progress)
        width: Math.ceil(label.implicitWidth) + 24
        height: 100
        scale: 1 + 0.7 * Math.max(0, 1 - info.progress / 0.12)
        opacity: Math.min(1, (1 - info.progress) / 0.35)
    }
}
