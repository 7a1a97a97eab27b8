import QtQuick
import Kit

// A gain on the road, placed by the hero's feet.
Item {
    id: pop
    property string text

    Label {
        x: -width / 2; y: -222
        markup: pop.text
        color: "#2F7350"
        style: Text.Outline
        styleColor: Theme.card
        font { pixelSize: 32; bold: true }
    }
}
