#pragma once
// The chat window's on-screen keyboard and input bar. During a take the actor's keys type the
// prepared outgoing message of an auto-typed chat, or their own characters elsewhere; send and
// voice post through the chat window. A thin face over the modes, the auto-typer, the sender,
// the voice counter and the input bar's placement.

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/Skin.h"
#include "Scripts/Messenger/ChatWindowActions.h"
#include "Scripts/Messenger/KeyboardAutoTyper.h"
#include "Scripts/Messenger/KeyboardControl.h"
#include "Scripts/Messenger/KeyboardInputBar.h"
#include "Scripts/Messenger/KeyboardMetrics.h"
#include "Scripts/Messenger/KeyboardModes.h"
#include "Scripts/Messenger/KeyboardSender.h"
#include "Scripts/Messenger/KeyboardVoiceCounter.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Clock;
class Screen;
class SkinHandler;

class InternalKeyboard : public QObject, public KeyboardControl {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY placementChanged)
    Q_PROPERTY(double keyboardBottom READ keyboardBottom NOTIFY placementChanged)
    Q_PROPERTY(double inputBarBottom READ inputBarBottom NOTIFY placementChanged)
    Q_PROPERTY(double inputBarHeight READ inputBarHeight NOTIFY placementChanged)
    Q_PROPERTY(QString output READ output NOTIFY outputChanged)
    Q_PROPERTY(QString displayedOutput READ displayedOutput NOTIFY outputChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY recordingChanged)
    Q_PROPERTY(QStringList firstRow READ firstRow NOTIFY modesChanged)
    Q_PROPERTY(QStringList secondRow READ secondRow NOTIFY modesChanged)
    Q_PROPERTY(QStringList thirdRow READ thirdRow NOTIFY modesChanged)
    Q_PROPERTY(int shiftIcon READ shiftIcon NOTIFY modesChanged)
    Q_PROPERTY(bool symbolPage READ symbolPage NOTIFY modesChanged)
    Q_PROPERTY(bool emojis READ emojis NOTIFY modesChanged)
    Q_PROPERTY(bool emojisEnabled READ emojisEnabled CONSTANT)
    Q_PROPERTY(QStringList emojiGlyphs READ emojiGlyphs CONSTANT)
    Q_PROPERTY(KeyboardMetrics metrics READ metrics CONSTANT)
    Q_PROPERTY(Skin skin READ skin NOTIFY skinChanged)
    Q_PROPERTY(QColor recordingColor READ recordingColor NOTIFY skinChanged)
public:
    struct Peers {
        PhoneState& main;
        const SkinHandler& skinHandler;
        Clock& clock;
        const Screen& screen;
    };
    explicit InternalKeyboard(Peers peers, QObject* parent = nullptr);

    // The scene hands over the chat window once it exists; until then nothing is posted.
    void attachWindow(ChatWindowActions& window) { m_sender.attachWindow(window); }
    // Lays the keyboard out lowered, with its input bar above the navigation bar, and hides both.
    void start();

    // KeyboardControl: what the chat window and the screen switch ask.
    void showKeyboard(bool show) override;
    void switchKeyboard() override;
    void setActiveHistory(const ChatHistoryPtr& newHistory) override;
    bool isActive() const override { return m_bar.isActive(); }
    double inputFieldHeight() const override { return m_bar.inputFieldHeight(); }
    double chatstartpoint() const override { return m_chatstartpoint; }
    double navigationHeight() const override { return m_metrics.navigationHeight; }
    void bubblePlaced() override { ++m_actStartMsg; }
    void AdjustInputFieldHeight() override;

    // The keys.
    Q_INVOKABLE void Write(const QString& W);
    // A letter or symbol key: its label, then one-shot capitals end.
    Q_INVOKABLE void typeLetter(const QString& label);
    Q_INVOKABLE void typeEmoji(int index);
    Q_INVOKABLE void Backspace();
    Q_INVOKABLE void shift();
    Q_INVOKABLE void symbolSwitch();
    Q_INVOKABLE void showEmojis();
    Q_INVOKABLE void pressTopBarIcon(int index);
    Q_INVOKABLE void send();
    Q_INVOKABLE void voice();
    // The input bar's text field: a tap raises or lowers the keyboard; the field reports its size.
    Q_INVOKABLE void inputTapped();
    Q_INVOKABLE void setInputFieldSize(double width, double height);
    Q_INVOKABLE void DeselectNextFrame();
    // Takes the keyboard's colours from the active design again; the profile's keyboard style
    // plays no part in them.
    Q_INVOKABLE void setKeyboardColors() override;

    double updateStartpoint(double input) { return m_bar.updateStartpoint(input); }
    int actStartMsg() const { return m_actStartMsg; }
    const QString& output() const { return m_output; }
    const KeyboardModes& modes() const { return m_modes; }
    const KeyboardAutoTyper& autoTyper() const { return m_typer; }
    const KeyboardVoiceCounter& voiceCounter() const { return m_counter; }

    bool shown() const { return m_shown; }
    double keyboardBottom() const { return m_bar.keyboardBottom(); }
    double inputBarBottom() const { return m_bar.barBottom(); }
    double inputBarHeight() const { return m_bar.barHeight(); }
    QString displayedOutput() const;
    bool recording() const { return m_counter.recording(); }
    QStringList firstRow() const { return m_modes.labels(0); }
    QStringList secondRow() const { return m_modes.labels(1); }
    QStringList thirdRow() const { return m_modes.labels(2); }
    int shiftIcon() const { return m_modes.shiftIcon(); }
    bool symbolPage() const { return m_modes.extra; }
    bool emojis() const { return m_modes.emojis; }
    bool emojisEnabled() const { return m_p.main.emojisEnabled; }
    QStringList emojiGlyphs() const;
    KeyboardMetrics metrics() const { return m_metrics; }
    Skin skin() const { return m_skin; }
    // The counter's text: a red that reads on the text field of the design.
    QColor recordingColor() const;

signals:
    void shownChanged();
    void placementChanged();
    void outputChanged();
    void recordingChanged();
    void modesChanged();
    void skinChanged();
    // The text field is to let go of the focus and of any selection.
    void deselectRequested();

private:
    // The window's playback cursor, which every key press copies.
    int cursor() const;
    void setOutput(const QString& output);
    void deselectAfterFrame(bool log);

    Peers m_p;
    const KeyboardMetrics m_metrics;
    KeyboardModes m_modes;
    KeyboardAutoTyper m_typer;
    KeyboardSender m_sender{m_typer};
    KeyboardVoiceCounter m_counter;
    KeyboardInputBar m_bar{m_metrics};
    Skin m_skin;
    bool m_shown = true;
    bool m_watching = false;
    bool m_fieldSeen = false;
    QSizeF m_inputFieldVector;
    double m_chatstartpoint = 0;
    int m_actStartMsg = 0;
    QString m_output;
};
