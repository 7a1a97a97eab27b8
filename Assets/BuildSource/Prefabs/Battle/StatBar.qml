import QtQuick
import Kit

// A bar behind the word for what it measures.
Bar {
    id: bar
    property string caption

    x: 60
    width: parent.width - x

    Label { x: -bar.x; height: bar.height; text: bar.caption; color: Theme.faintInk; font.pixelSize: Theme.smallText }
}
