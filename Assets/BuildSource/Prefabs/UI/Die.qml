import QtQuick
import Kalvor.Native

Item {
    id: die
    property real lift: 0      // 1 at the top of the throw, 0 on the table
    property real distance: 0  // 1 where it leaves the hand, 0 where it comes to rest

    Item {
        x: -die.distance * die.width * 0.9
        width: die.width
        height: die.height

        Repeater {
            model: 4
            Rectangle {
                required property int index
                anchors { centerIn: parent; horizontalCenterOffset: die.width * 0.04; verticalCenterOffset: die.height * 0.15 }
                width: die.width * (0.62 + 0.06 * index) * (1 - 0.3 * die.lift)
                height: width * 0.86
                radius: width * 0.36
                color: "#16000000"
            }
        }
        Painted {
            objectName: "cube"
            y: -die.lift * die.height * 0.6
            width: die.width
            height: die.height
            scale: 1 + 0.25 * die.lift
        }
    }
}
