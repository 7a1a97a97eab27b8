import QtQuick
import Kalvor.Native
import Kit

Item {
    id: scene

    // A figure's feet, and what drives it.
    component Stand: Item {
        id: stand
        property int place
        property string text
        x: Math.round(scene.width / 2 + (place - 1.5) * 430); y: Math.round(scene.height / 2 + 200)

        Plate {
            x: -width / 2; y: 44; width: 280; height: 60
            color: "#E623282D"; lineColor: Theme.ink; inlayColor: Theme.gold
            Label { anchors.centerIn: parent; text: stand.text; dark: true }
        }
    }

    Picture { anchors.fill: parent; address: "Assets/Pictures/Backdrops/BattleBamboo.png"; fillMode: Picture.Crop }
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30; width: 900; height: chromeHeight + 48
        title: "人偶"
        Label { anchors.centerIn: parent; text: "按住 → 行走　　空格 攻击　　↑ 跳跃" }
    }
    Stand { objectName: "controller"; place: 0; text: "骨骼控制器" }
    Stand { objectName: "skeletonView"; place: 1; text: "骨骼视图" }
    Stand { objectName: "animatorView"; place: 2; text: "状态机视图" }
    Stand { objectName: "rigView"; place: 3; text: "人形视图" }
    Row {
        objectName: "actions"
        property Component delegate: Button { width: 180 }
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
        spacing: Theme.gap
    }
}
