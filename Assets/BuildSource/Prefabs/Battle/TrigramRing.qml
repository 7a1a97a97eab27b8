import QtQuick
import Kit

// The faint circle of the eight trigrams on which a board lies.
Rectangle {
    id: ring
    height: width
    radius: width / 2
    color: "#147F979B"
    border { color: "#48B98F3C"; width: 2 }

    Rectangle {
        anchors { fill: parent; margins: 58 }
        radius: width / 2
        color: "#127F979B"
        border { color: "#38B98F3C"; width: 1 }
    }
    Repeater {
        model: [7, 3, 2, 1, 0, 4, 5, 6]  // a bit for each line that is whole
        Item {
            id: trigram
            required property int index
            required property int modelData
            x: ring.width / 2
            y: ring.height / 2
            rotation: index * 45

            Repeater {
                model: 6
                Rectangle {
                    required property int index
                    readonly property bool whole: trigram.modelData >> (index >> 1) & 1
                    x: index % 2 === 0 ? -32 : 32 - width
                    y: -ring.height / 2 + 14 + (index >> 1) * 12
                    width: whole ? 33 : 26
                    height: 6
                    antialiasing: true
                    color: "#D9CBA4"
                }
            }
        }
    }
}
