import QtQuick
import Kalvor.Native
import Kit

// A speech bubble, placed by the tip of its tail.
Item {
    id: bubble
    property string text
    z: 20000

    Rectangle {
        x: -11; y: -28; width: 22; height: 22
        rotation: 45; antialiasing: true
        color: Theme.ink
    }
    Plate {
        x: -Math.round(width / 2); y: -height - 16
        width: words.contentWidth + 52; height: words.height + 32
        color: Theme.card
        lineColor: Theme.ink
        inlayColor: "#80B98F3C"
        RichText { id: words; x: 26; y: 18; width: 420; markup: bubble.text; font.pixelSize: 28 }
    }
}
