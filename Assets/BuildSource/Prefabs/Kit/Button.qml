import QtQuick
import Kalvor.Native

// One `primary` button a window marks the way on. One of several equal choices is `filled`, in indigo.
PointerArea {
    id: button
    property string text
    property bool primary: false
    property bool filled: primary
    property bool wraps: false  // with a set width: a long text makes the button taller
    property alias font: label.font
    property color color: primary ? Theme.cinnabar : filled ? Theme.indigo : Theme.card

    implicitWidth: wraps ? 200 : Math.max(200, label.implicitWidth + 72)
    implicitHeight: wraps ? Math.max(80, label.implicitHeight + 32) : 80
    opacity: enabled ? 1 : 0.55
    handCursor: true

    Plate { y: 5; width: parent.width; height: parent.height; color: Theme.shadow; visible: button.enabled }
    Plate {
        y: button.pressed ? 4 : 0
        width: parent.width
        height: parent.height
        color: !button.enabled ? Theme.well
             : button.pressed ? Qt.darker(button.color, 1.12)
             : !button.hovered ? button.color
             : button.filled ? Qt.lighter(button.color, 1.14) : "#FBEBC0"
        lineColor: button.primary && button.enabled ? "#6E211A" : Theme.ink
        inlayColor: button.filled ? "#E0BC6E" : button.hovered ? Theme.gold : "#66B98F3C"

        Label {
            id: label
            anchors.centerIn: parent
            width: parent.width - (button.wraps ? 48 : 24)
            wrapMode: button.wraps ? Text.Wrap : Text.NoWrap
            fontSizeMode: button.wraps ? Text.FixedSize : Text.HorizontalFit
            markup: button.text
            dark: button.filled && button.enabled
            font.pixelSize: button.filled ? Theme.largeText : 32
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
