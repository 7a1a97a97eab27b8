import QtQuick
import Kit

// What the choice windows share: cards on a darkened screen, a title over them and a way out beneath.
WindowLayout {
    property string advice
    property alias cardWidth: cards.cardWidth
    property alias closeButton: close
    readonly property alias count: cards.count

    Veil {
        color: "#D81B2126"

        // Keeps the words of the window beneath from showing through the title.
        Rectangle {
            width: parent.width
            height: (parent.height - 1080) / 2 + 280
            gradient: Gradient {
                GradientStop { position: 0.66; color: "#F01B2126" }
                GradientStop { position: 1; color: "#001B2126" }
            }
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
        spacing: 6

        Label {
            objectName: "title"
            width: 1700
            dark: true
            color: "#F3DFA8"
            font.pixelSize: 58
            horizontalAlignment: Text.AlignHCenter
        }
        Divider { anchors.horizontalCenter: parent.horizontalCenter; width: 900 }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: advice; color: "#C5CFCB"; font.pixelSize: 26 }
    }
    BonusCardList {
        id: cards
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 10 }
        y: 196
        height: 760
    }
    Label {
        anchors.centerIn: parent
        visible: cards.count === 0
        text: "没有可选的东西"
        dark: true
        font.pixelSize: Theme.largeText
    }
    Button {
        id: close
        objectName: "close"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 972
        width: 320
        text: "关闭"
    }
}
