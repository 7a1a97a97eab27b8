import QtQuick
import Kalvor.Native
import Kit

// The player's markers run above the track and the enemy's below it.
Item {
    id: bar
    property bool numbered: true

    width: 1080
    height: 156

    Plate { anchors.fill: parent; color: "#D9FAF4E4"; lineColor: Theme.ink; inlayColor: "#99B98F3C" }
    Rectangle {
        objectName: "spSlider"
        anchors { left: parent.left; right: goal.left; leftMargin: 56; rightMargin: 48; verticalCenter: parent.verticalCenter }
        height: 8
        radius: 4
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.line }
            GradientStop { position: 0.6; color: Theme.gold }
            GradientStop { position: 1; color: Theme.cinnabar }
        }
        Repeater {
            model: 5
            Rectangle {
                required property int index
                x: Math.round(index * parent.width / 4) - 1; y: -5; width: 3; height: 18
                color: index === 4 ? Theme.cinnabar : Theme.gold
            }
        }
        Item { objectName: "spItemContainer"; readonly property bool numbered: bar.numbered; y: 4 }
    }
    Seal { id: goal; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } size: 60; text: "动" }
}
