import QtQuick
import Kalvor.Native

// A tick box with a text, or a tab. Of the `exclusive` toggles under one parent, one stays on.
PointerArea {
    id: toggle
    property string text
    property bool checked: false
    property bool tab: false
    property bool exclusive: tab
    property color normalColor: Theme.ink
    property color selectedColor: tab ? Theme.card : Theme.indigo

    implicitWidth: tab ? Math.max(150, label.implicitWidth + 56) : label.implicitWidth + 72
    implicitHeight: Theme.thumb
    opacity: enabled ? 1 : 0.5
    handCursor: true

    onClicked: checked = exclusive || !checked
    onCheckedChanged: {
        if (!checked || !exclusive || !parent)
            return
        for (let i = 0; i < parent.children.length; ++i) {
            const other = parent.children[i]
            if (other !== toggle && other.exclusive)
                other.checked = false
        }
    }

    Plate {
        anchors.fill: parent
        visible: toggle.tab
        cut: 10
        color: toggle.checked ? Theme.indigo : toggle.hovered ? "#FBEBC0" : Theme.paper
        lineColor: toggle.checked ? Theme.ink : Theme.line
    }
    Tick {
        visible: !toggle.tab
        anchors.verticalCenter: parent.verticalCenter
        x: 6
        checked: toggle.checked
        border.color: toggle.hovered ? Theme.gold : Theme.ink
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: toggle.tab ? 8 : 64; rightMargin: toggle.tab ? 8 : 0 }
        markup: toggle.text
        color: toggle.checked ? toggle.selectedColor : toggle.normalColor
        horizontalAlignment: toggle.tab ? Text.AlignHCenter : Text.AlignLeft
    }
}
