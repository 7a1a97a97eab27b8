import QtQuick
import Kit
import "../Map"

WindowLayout {
    SystemMenu { objectName: "menu"; anchors.fill: parent }
}
