import QtQuick

// A centred title over a rule.
Item {
    id: heading
    property string text
    property alias font: label.font

    implicitWidth: label.implicitWidth + 160
    implicitHeight: label.implicitHeight + 22

    Label {
        id: label
        width: parent.width
        markup: heading.text
        font.pixelSize: Theme.titleText
        horizontalAlignment: Text.AlignHCenter
    }
    Divider {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width, label.contentWidth + 280)
    }
}
