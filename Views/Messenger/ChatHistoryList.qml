import QtQuick
import Kestrune

// The history, newest at the bottom just above the input bar, growing upward. A window built
// anew starts at its newest message; a bubble or the typing indicator that comes in during the
// take glides into view, however far the actor has scrolled back.
ListView {
    id: history
    objectName: "chatHistoryScrollView"
    required property ChatWindow window
    required property MAIN main
    required property Clock clock

    verticalLayoutDirection: ListView.BottomToTop
    clip: true
    spacing: Metrics.h(200)
    boundsBehavior: Flickable.StopAtBounds
    model: window.rows
    delegate: MessageRow {
        width: history.width
        main: history.main
        clock: history.clock
        window: history.window
    }

    // Lays out what came in, then moves from where the view is to its newest end.
    function glideToNewest() {
        forceLayout();
        cancelFlick();
        const from = contentY;
        positionViewAtBeginning();
        const to = contentY;
        contentY = from;
        glide.from = from;
        glide.to = to;
        glide.restart();
    }
    NumberAnimation {
        id: glide
        target: history
        property: "contentY"
        duration: 250
        easing.type: Easing.OutCubic
        // A row may still have grown while it came in: the glide ends on the newest end itself.
        onFinished: history.positionViewAtBeginning()
    }
    // A finger on the history takes over from the glide.
    onMovementStarted: glide.stop()
    Connections {
        target: history.window.rows
        function onNewestAdded() {
            history.glideToNewest();
        }
        // A window built anew starts at its newest row by itself; a glide under way would
        // move it to where the old rows ended.
        function onModelReset() {
            glide.stop();
        }
    }
}
