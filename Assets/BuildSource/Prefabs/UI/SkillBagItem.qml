import QtQuick
import Kalvor.Native
import Kit

// A skill bag in the list of the bag window.
Card {
    id: bag
    property string text
    property alias address: icon.address
    property bool chosen: false
    property bool own: false
    property bool locked: false
    property int price: 0

    height: 200
    padding: 12
    color: locked ? Theme.well : chosen ? "#DDE8D3" : Theme.paper

    Picture {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 116; height: 116
        opacity: bag.locked ? 0.35 : 1
    }
    Label {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 46
        markup: bag.text
        color: bag.locked ? Theme.faintInk : Theme.ink
        horizontalAlignment: Text.AlignHCenter
    }
    Tick { objectName: "chosen"; anchors.right: parent.right; checked: true; visible: bag.chosen }
    Seal { size: 44; text: "专"; visible: bag.own }
    Item {
        objectName: "lock"
        anchors.fill: icon
        visible: bag.locked

        Rectangle { x: 43; y: 12; width: 30; height: 44; radius: 15; color: "transparent"; border { color: Theme.ink; width: 5 } }
        Rectangle { x: 34; y: 36; width: 48; height: 36; radius: 6; color: Theme.ink }
        Rectangle { x: 55; y: 46; width: 6; height: 16; radius: 3; color: Theme.gold }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            width: cost.width + 24; height: 36; radius: 18
            color: Theme.ink
            Label { id: cost; anchors.centerIn: parent; text: bag.price + " 成就点"; dark: true; font.pixelSize: Theme.smallText }
        }
    }
}
