import QtQuick
import QtQuick.Shapes
import Kit

Shape {
    width: 72
    height: 84
    z: 1000

    ShapePath {
        fillColor: Theme.cinnabar
        strokeColor: Theme.ink
        strokeWidth: 3
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: "M22 2H50V42H70L36 82L2 42H22Z" }
    }
}
