import QtQuick

// Shows `value` out of `maximum`, with an optional text on it.
Item {
    id: bar
    property real value: 0
    property real maximum: 1
    property string text
    property color color: Theme.cinnabar
    readonly property real share: maximum > 0 && value > 0 ? Math.min(1, value / maximum) : 0

    implicitWidth: 320
    implicitHeight: 32

    Rectangle { anchors.fill: parent; radius: 5; color: "#4C5054"; border { color: Theme.ink; width: 2 } }
    Rectangle {
        x: 2; y: 2
        width: (bar.width - 4) * bar.share
        height: bar.height - 4
        radius: 3
        color: bar.color
        Rectangle { x: 2; y: 2; width: Math.max(0, parent.width - 4); height: parent.height * 0.28; color: "#28FFFFFF" }
    }
    Label {
        anchors.fill: parent
        markup: bar.text
        dark: true
        font.pixelSize: Theme.smallText
        horizontalAlignment: Text.AlignHCenter
    }
}
