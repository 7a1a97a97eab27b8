import QtQuick
import Kalvor.Native
import Kit

// The log's two newest lines, since what befalls the hero on the road is told nowhere else.
Plate {
    id: news
    property string latest
    property string earlier

    width: 540
    height: lines.height + 24
    visible: latest !== ""
    cut: 10
    color: "#F0FAF4E4"
    lineColor: Theme.line

    Column {
        id: lines
        x: 18; y: 12
        width: news.width - 2 * x
        spacing: 4
        RichText { width: parent.width; visible: news.earlier !== ""; markup: news.earlier; color: Theme.faintInk; font.pixelSize: Theme.smallText }
        RichText { width: parent.width; markup: news.latest; font.pixelSize: 26 }
    }
}
