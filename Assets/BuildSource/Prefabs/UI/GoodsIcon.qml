import QtQuick
import Kalvor.Native
import Kit

// The picture at `address`, or without one a seal of `text`.
Picture {
    id: icon
    property alias text: seal.text

    objectName: "icon"
    height: width

    Seal { id: seal; anchors.centerIn: parent; size: icon.width * 0.9; color: Theme.indigo; visible: icon.address === "" }
}
