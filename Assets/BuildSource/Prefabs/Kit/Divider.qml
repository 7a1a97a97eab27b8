import QtQuick

// A gold rule that fades at both ends, with a lozenge in the middle.
Item {
    implicitWidth: 320
    implicitHeight: 12

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#00B98F3C" }
            GradientStop { position: 0.5; color: Theme.gold }
            GradientStop { position: 1; color: "#00B98F3C" }
        }
    }
    Rectangle { anchors.centerIn: parent; width: 9; height: 9; rotation: 45; antialiasing: true; color: Theme.cinnabar }
}
