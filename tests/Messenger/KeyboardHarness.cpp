/*
 * Mounts the keyboard's QML view in the phone's scene and binds the phone's own keyboard object to
 * a fake chat window that records its requests. Since the background colour is copied in once at
 * construction, call chooseLook before building a harness. The destructor takes the view out again
 * while the phone is still running.
 */
#include "tests/Messenger/KeyboardHarness.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"

#include <QQmlComponent>
#include <gtest/gtest.h>

namespace keyboard_testing {

namespace {
const char* const qml = R"(
import QtQuick
import Kestrune

Rectangle {
    id: harness
    objectName: "KeyboardHarness"
    required property InternalKeyboard keyboard
    required property color background
    width: keyboard.metrics.screenWidth
    height: keyboard.metrics.screenHeight
    color: background
    KeyboardView {
        keyboard: harness.keyboard
    }
})";
} // namespace

void chooseLook(testing_support::PhoneDriver& phone, int style, int design)
{
    const GameDataPtr data = phone.scene().store().gameData();
    // The style goes into the stored data and into the live field, so that both agree whichever of
    // them is read.
    data->main.keyboardStyleInt = style;
    data->skin.activeSkin = design;
    phone.scene().skinHandler().LoadData(data);
    phone.scene().main().set(&MainFields::keyboardStyleInt, style);
    phone.scene().skinHandler().ChangeSkin(design);
    // The bars over a chat, as its background sets them.
    phone.scene().skinHandler().setBarSkins(design == 1);
}

KeyboardHarness::KeyboardHarness(testing_support::PhoneDriver& phone) : m_phone(phone)
{
    keyboard().attachWindow(window);
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&m_engine);
    component.setData(qml, QUrl());
    QQuickItem* root = phone.scene().root();
    const QVariantMap properties = {
        {QStringLiteral("keyboard"), QVariant::fromValue(&keyboard())},
        {QStringLiteral("background"), phone.scene().skinHandler().active_chatSkin.background},
    };
    // If the QML does not compile, m_item stays null: the test fails with the component's errors
    // and the keyboard is never shown.
    if (component.isReady())
        m_item.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    if (!m_item) {
        ADD_FAILURE() << component.errorString().toStdString();
        return;
    }
    m_item->setParentItem(root);
    // At the chat window's place: under the bars, which the phone draws after its screens.
    for (QQuickItem* child : root->childItems())
        if (QString::fromLatin1(child->metaObject()->className())
                .startsWith(QLatin1String("StatusBarView"))) {
            // Siblings of equal z paint in child order, so standing before the bar keeps the
            // keyboard beneath it. QML may append a suffix to class names, hence the prefix match.
            m_item->stackBefore(child);
            break;
        }
    keyboard().showKeyboard(true);
    phone.advance(0);
}

KeyboardHarness::~KeyboardHarness()
{
    // The view goes before the engine that made it.
    m_item.reset();
    m_phone.advance(0);
}

InternalKeyboard& KeyboardHarness::keyboard() const
{
    return m_phone.scene().internalKeyboard();
}

} // namespace keyboard_testing
