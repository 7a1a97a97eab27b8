import QtQuick
import Kit

// The cards on the left and the board beside them. The children lie in the strip under the board. Put it last in a
// window, so that the shape in the hand passes over everything.
Item {
    id: bench
    default property alias footer: footer.data
    property alias footerHeight: footer.height
    property alias bagTitle: bag.title
    property alias emptyText: cards.emptyText
    property bool isBare: false
    property bool expands: false
    readonly property bool dragging: drag.dragging

    objectName: "workbench"

    Panel {
        id: bag
        width: 470
        height: parent.height
        padding: 24
        title: "招式"

        ScrollList {
            id: cards
            objectName: "skillContainer"
            anchors { fill: parent; leftMargin: 2; bottomMargin: limit.text === "" ? 0 : 48 }
            held: bench.dragging
            spacing: 10
            emptyText: "招式都已放入丹田"
            // A press on a card takes it in hand, so a long list leaves a lane for the finger that scrolls it.
            delegate: SkillCard { width: cards.range > 0 ? cards.cellWidth - 28 : cards.width - 2 }
        }
        Label {
            id: limit
            objectName: "skillLimitCnt"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 4 }
            color: Theme.faintInk
            font.pixelSize: 28
        }
    }
    Panel {
        id: order
        objectName: "orderPanel"
        anchors.fill: bag
        padding: 24
        visible: false
        title: "出招顺序"

        ScrollList {
            objectName: "equipSkill"
            anchors { fill: parent; leftMargin: 8; rightMargin: -8; bottomMargin: 140 }
            spacing: 10
            emptyText: "丹田中还没有可施展的招式"
        }
        Label {
            anchors { bottom: parent.bottom; bottomMargin: 100; horizontalCenter: parent.horizontalCenter }
            text: "名称后是消耗，下方是伤害×次数"
            color: Theme.faintInk
            font.pixelSize: Theme.smallText
        }
        Button { objectName: "closeOrder"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 8 } text: "收起" }
    }
    Panel {
        anchors { left: bag.right; leftMargin: Theme.gap; right: parent.right }
        height: parent.height
        padding: 26

        Heading { id: name; objectName: "xinfaNameText"; width: parent.width }
        Label {
            id: advice
            anchors { top: name.bottom; topMargin: 8 }
            width: parent.width
            height: 40
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 27
            color: bench.dragging ? Theme.indigo : bench.isBare || bench.expands ? Theme.cinnabar : Theme.faintInk
            text: bench.expands ? "← 按住左侧的方块，拖到发亮的「扩」格上"
                : bench.dragging ? "旋转：按右键、T 键，或用另一根手指轻点"
                : bench.isBare ? "← 按住左侧的招式，拖进丹田的空格"
                : "按住已放入的招式可以移动，拖出丹田即卸下"
        }
        Item {
            anchors { top: advice.bottom; bottom: footer.top; bottomMargin: 10; topMargin: 6 }
            width: parent.width

            TrigramRing { anchors.centerIn: parent; width: Math.min(parent.width, parent.height) }
            CellGrid { objectName: "board"; maxPitch: 118 }
        }
        Item { id: footer; anchors { bottom: parent.bottom; bottomMargin: 6 } width: parent.width; height: 80 }
    }
    // On a bare board, a fingertip shows the way from the first card.
    Item {
        objectName: "coach"
        property real progress: 0
        readonly property real way: Math.max(0, Math.min(1, (progress - 0.2) / 0.5))
        readonly property real eased: way * way * (3 - 2 * way)

        visible: bench.isBare && !bench.dragging && !order.visible
        x: 130 + eased * ((bench.width + bag.width) / 2 - 180)
        y: 200 + eased * 290 - Math.sin(eased * Math.PI) * 50
        opacity: Math.min(1, progress * 8, (1 - progress) * 6)

        Rectangle {
            anchors.centerIn: parent
            width: parent.way > 0 && parent.way < 1 ? 68 : 88
            height: width
            radius: width / 2
            color: "#50B23A2E"
            border { color: Theme.cinnabar; width: 3 }
        }
        Seal { anchors.centerIn: parent; size: 48; radius: 24; text: "拖" }
    }
    Item {
        id: drag
        objectName: "dragBlockContainer"
        property bool dragging: false

        Item {
            objectName: "hand"
            property bool refused: false  // then the marks beneath show through

            visible: drag.dragging
            opacity: refused ? 0.35 : 0.96
            CellGrid { objectName: "piece" }
        }
    }
}
