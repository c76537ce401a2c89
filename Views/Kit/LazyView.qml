import QtQuick

// A screen that exists only while it is shown. It is named by its file, so that the phone's
// start reads neither its type nor the many it uses; `prepare()` reads them in the background
// once the first frame is out, so that the first cue finds them ready.
Loader {
    id: lazy
    // The view's file, below the views' folder.
    required property string view
    // The view's required properties.
    property var inputs: ({})
    property Component prepared: null

    function prepare() {
        if (!lazy.prepared)
            lazy.prepared = Qt.createComponent(Qt.resolvedUrl("../" + lazy.view), Component.Asynchronous)
    }

    Component.onCompleted: lazy.setSource(Qt.resolvedUrl("../" + lazy.view), lazy.inputs)
}
