import QtQuick
import Kestrune

// One of nine waveforms of a voice message, as bars; those already played are bright.
Row {
    id: wave
    required property int curve
    required property real progress
    property color color: Theme.mainWhite
    readonly property int bars: 30
    spacing: width / bars * 0.35

    // Each waveform has a shape of its own: a mix of slow and quick swells.
    function level(i: int): real {
        const k = Math.max(0, Math.min(8, curve));
        const slow = Math.abs(Math.sin(i * (0.21 + 0.05 * k) + k * 1.7));
        const quick = Math.abs(Math.cos(i * (0.9 + 0.13 * k) + k));
        return 0.18 + 0.82 * (0.6 * slow + 0.4 * quick) * (k % 2 === 0 ? 1 : 0.55 + 0.45 * slow);
    }

    Repeater {
        model: wave.bars
        delegate: Item {
            id: slot
            required property int index
            width: wave.width / wave.bars * 0.65
            height: wave.height
            Rectangle {
                anchors.centerIn: parent
                width: parent.width
                height: Math.max(width, parent.height * wave.level(slot.index))
                radius: width / 2
                color: wave.color
                opacity: slot.index / wave.bars < wave.progress ? 1 : 0.45
            }
        }
    }
}
