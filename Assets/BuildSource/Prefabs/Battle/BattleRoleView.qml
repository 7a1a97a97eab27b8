import QtQuick
import Kalvor.Native
import Kit

// Its origin is the fighter's place on the ground. The figures leave it to strike; the bars stay.
Item {
    id: view
    property bool isLeft
    property int slot
    property real stature: 250
    readonly property bool inBackRow: slot % 2 === 1  // its bars hang overhead, clear of the front row
    readonly property bool numbered: parent?.numbered ?? true
    property bool acting: false
    readonly property color tint: isLeft ? Theme.indigo : Theme.cinnabar

    PointerArea { objectName: "pressArea"; x: -90; y: -view.stature - (view.inBackRow ? 96 : 0); width: 180; height: view.stature + 96 }
    Item { objectName: "characterContainer" }
    PointerArea {
        objectName: "sprite"
        property alias address: picture.address
        x: -width / 2; y: -height; width: view.stature; height: view.stature
        visible: false
        Picture { id: picture; anchors.fill: parent; mirror: !view.isLeft }
    }
    Item {
        objectName: "plate"
        x: -104; y: view.inBackRow ? -Math.min(view.stature + 14, 330) - height : 14; width: 208; height: 88

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "#E023282D"
            border { color: view.acting ? "#F2CF72" : view.tint; width: view.acting ? 4 : 2 }
        }
        Rectangle {
            x: 5; y: 5; width: 28; height: 28; radius: 6
            visible: view.numbered
            color: view.tint
            Label { anchors.centerIn: parent; text: view.slot; dark: true; font.pixelSize: Theme.smallText }
        }
        Label {
            objectName: "nameText"
            x: view.numbered ? 36 : 6; y: 4; width: parent.width - x - 6; height: 30
            dark: true
            font.pixelSize: 26
            horizontalAlignment: Text.AlignHCenter
        }
        Bar {
            id: health
            objectName: "hpSlider"
            property real trail  // what a blow has just taken stays pale for a moment
            x: 5; y: 35; width: parent.width - 10; height: 28
            color: "#C5503A"
            Rectangle {
                x: 2 + (health.width - 4) * health.share; y: 2
                width: (health.width - 4) * Math.max(0, Math.min(1, health.trail / Math.max(1, health.maximum)) - health.share)
                height: health.height - 4
                color: "#A0F2CF72"
            }
            text: Math.round(value) + "/" + maximum
        }
        Bar { objectName: "mpSlider"; x: 5; y: 62; width: parent.width - 10; height: 12; color: "#5C9BD6" }
        Bar { id: shield; objectName: "hudunSlider"; x: 5; y: 73; width: parent.width - 10; height: 11; color: "#E0BC6E" }
        Rectangle {
            x: view.isLeft ? 0 : parent.width - width; y: -30
            width: shieldText.width + 16; height: 30; radius: 8
            visible: shield.value >= 1
            color: "#E0BC6E"
            border { color: Theme.ink; width: 2 }
            Label { id: shieldText; anchors.centerIn: parent; text: "盾" + Math.round(shield.value); font.pixelSize: Theme.smallText }
        }
    }
    Item { objectName: "hudContainer"; y: -Math.min(view.stature * (view.inBackRow ? 0.55 : 0.95), 400) }
}
