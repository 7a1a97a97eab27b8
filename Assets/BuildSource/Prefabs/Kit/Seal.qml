import QtQuick

// The first character of `text`, cut into a coloured stamp.
Rectangle {
    id: seal
    property string text
    property int size: 88

    implicitWidth: size
    implicitHeight: size
    radius: width * 0.15
    color: Theme.cinnabar

    Rectangle {
        anchors { fill: parent; margins: Math.round(seal.width * 0.07) }
        radius: seal.radius * 0.6
        color: seal.color  // a hollow or translucent border breaks at its corners when it is scaled
        border { color: Qt.tint(seal.color, "#D0FAF4E4"); width: seal.width > 56 ? 2 : 1 }
    }
    Label {
        anchors.centerIn: parent
        text: seal.text.slice(0, 1)
        dark: true
        font.pixelSize: Math.max(Theme.smallText, Math.round(seal.height * 0.64))
    }
}
