#pragma once
// The hardware keyboard connected to the device: presses (without the repeats of a held key),
// releases and which keys are held, wherever the focus is. Keys typed into a text field
// belong to the field and are not reported.

#include <QObject>
#include <QSet>

class Keyboard : public QObject {
    Q_OBJECT
public:
    // Watches every key event of the application.
    Keyboard();
    ~Keyboard() override;

    bool isHeld(int key) const { return m_held.contains(key); }

signals:
    void pressed(int key);
    void released(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<int> m_held;
};
