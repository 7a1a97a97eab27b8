import QtQuick

// A tick box that only shows; `Toggle` is the one to press.
Rectangle {
    id: box
    property bool checked: false

    width: 44; height: 44; radius: 7
    color: checked ? Theme.jade : Theme.card
    border { color: Theme.ink; width: 2 }

    Item {
        visible: box.checked
        x: 18; y: 33; rotation: -135
        Rectangle { width: 13; height: 4; antialiasing: true; color: Theme.card }
        Rectangle { width: 4; height: 25; antialiasing: true; color: Theme.card }
    }
}
