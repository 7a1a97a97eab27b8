import QtQuick
import Kalvor.Native

// A two-way switch that lights one of its two words. It binds like a toggle.
PointerArea {
    id: toggle
    property bool checked: false
    property string checkedText: "开"
    property string uncheckedText: "关"

    implicitWidth: 280
    implicitHeight: Theme.thumb
    opacity: enabled ? 1 : 0.5
    handCursor: true
    onClicked: checked = !checked

    Plate { anchors.fill: parent; color: Theme.well; lineColor: toggle.hovered ? Theme.gold : Theme.ink }
    Plate {
        x: toggle.checked ? 5 : parent.width / 2
        y: 5
        width: parent.width / 2 - 5
        height: parent.height - 10
        cut: 11
        color: Theme.indigo
    }
    Repeater {
        model: 2
        Label {
            required property int index
            x: index * width
            width: toggle.width / 2
            height: toggle.height
            text: index === 0 ? toggle.checkedText : toggle.uncheckedText
            dark: toggle.checked === (index === 0)
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
