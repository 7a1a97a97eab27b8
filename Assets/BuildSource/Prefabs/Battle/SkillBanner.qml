import QtQuick
import Kalvor.Native
import Kit

// A stroke of ink that sweeps in from the caster's side as `reveal` runs from 0 to 1.
Item {
    id: banner
    property bool isPlayer: true
    property string portrait
    property real reveal: 1
    readonly property int side: isPlayer ? -1 : 1

    component Stroke: Rectangle {
        id: stroke
        property color tint
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(stroke.tint, 0) }
            GradientStop { position: 0.22; color: Qt.alpha(stroke.tint, 0.92) }
            GradientStop { position: 0.78; color: Qt.alpha(stroke.tint, 0.92) }
            GradientStop { position: 1; color: Qt.alpha(stroke.tint, 0) }
        }
    }

    width: 800
    height: 80
    visible: false
    opacity: reveal

    Stroke { anchors.fill: parent; tint: Theme.ink }
    Stroke { y: -8; width: parent.width; height: 4; tint: banner.isPlayer ? Theme.indigo : Theme.cinnabar }
    Stroke { y: parent.height + 4; width: parent.width; height: 4; tint: banner.isPlayer ? Theme.indigo : Theme.cinnabar }
    Label {
        id: name
        objectName: "Text"
        anchors { centerIn: parent; horizontalCenterOffset: banner.side * (120 * (1 - banner.reveal) - 30) }
        dark: true
        font { pixelSize: 50; letterSpacing: 4 }
    }
    Picture {
        x: banner.isPlayer ? name.x - width - 24 : name.x + name.width + 24
        anchors.verticalCenter: parent.verticalCenter
        width: 104; height: 104
        address: banner.portrait
        mirror: !banner.isPlayer
    }
}
