#pragma once
// The keyboard's view on the phone, where the chat window will hold it: over a chat's
// background and under the status and navigation bars, bound to a stand-in chat window. Tests
// and screenshots look at it and touch it as a person would.

#include "tests/Messenger/KeyboardFakes.h"
#include "tests/support/PhoneDriver.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace keyboard_testing {

// Chooses the profile's keyboard style (0 or 1, which only picks the skin the skin handler offers)
// and the design (0 dark, 1 light), as a profile with them would on loading.
void chooseLook(testing_support::PhoneDriver& phone, int style, int design);

class KeyboardHarness {
public:
    explicit KeyboardHarness(testing_support::PhoneDriver& phone);
    ~KeyboardHarness();

    InternalKeyboard& keyboard() const;
    FakeChatWindow window;

private:
    testing_support::PhoneDriver& m_phone;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_item;
};

} // namespace keyboard_testing
