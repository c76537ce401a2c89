// Opening the chat, the contact book, the call list and the menu's chat editor with the heavy
// profile, against the same with twenty rows: each from a tap to its first frame, the screen
// before it already shown.

#include "benchmarks/Bench.h"

#include "tests/Menu/MenuTouches.h"
#include "tests/support/PhoneDriver.h"

#include <QQuickItem>

namespace bench {

namespace {
struct Opening {
    QString screen;
    QString from;   // the home screen's icon that leads to the screen's neighbour
    QString button; // what the timed tap touches
};

std::vector<double> openingTimes(const QString& dataDir, const Opening& opening)
{
    const Scratch copy(dataDir);
    testing_support::PhoneOptions options;
    options.dataDir = copy.path();
    testing_support::PhoneDriver phone(options);
    std::vector<double> times;
    for (int round = 0; round < 7; ++round) {
        phone.tapKey(Qt::Key_Q);
        phone.advance(1000);
        phone.tap(phone.find(opening.from));
        phone.advance(1000);
        QQuickItem* button = phone.find(opening.button);
        if (!button)
            return {};
        times.push_back(medianMs(1, [&] {
            phone.tap(button);
            phone.grab();
        }));
    }
    return times;
}

// The first chat in the menu's chat editor, from the chats list; saving leads back to the list.
std::vector<double> editorTimes(const QString& dataDir)
{
    const Scratch copy(dataDir);
    testing_support::PhoneOptions options;
    options.dataDir = copy.path();
    testing_support::PhoneDriver phone(options);
    menu_touches::openSection(phone, "main_btn_chat");
    if (!phone.tap(menu_touches::reach(phone, QStringLiteral("menu_mainButton_editChats"))))
        return {};
    phone.advance(1000);
    std::vector<double> times;
    for (int round = 0; round < 7; ++round) {
        QQuickItem* edit = menu_touches::child(phone.find(QStringLiteral("chatContact_0")), "button_edit");
        if (!edit)
            return {};
        times.push_back(medianMs(1, [&] {
            phone.tap(edit);
            phone.grab();
        }));
        phone.advance(1000);
        if (!phone.tap(phone.find(QStringLiteral("profile_btn_save"))))
            return {};
        phone.advance(1000);
    }
    return times;
}

// The two profiles take turns, so that a busy spell of the machine weighs on both.
template <typename Times>
std::pair<double, double> openingMs(const QString& few, const QString& many, Times times)
{
    std::vector<double> a, b;
    for (int turn = 0; turn < 2; ++turn) {
        for (double t : times(few))
            a.push_back(t);
        for (double t : times(many))
            b.push_back(t);
    }
    return {median(a), median(b)};
}

Result ratio(const QString& screen, std::pair<double, double> ms)
{
    const auto [a, b] = ms;
    return {QStringLiteral("opening %1, heavy against 20 rows").arg(screen), b / a, QStringLiteral("<= 2"),
            QStringLiteral("%1 ms / %2 ms").arg(b, 0, 'f', 1).arg(a, 0, 'f', 1),
            a > 0 && b > 0 && b <= 2 * a};
}
} // namespace

std::vector<Result> openingScreens(const QString& cache)
{
    const QString few = profileFolder(cache, QStringLiteral("small"), smallShape);
    const QString many = profileFolder(cache, QStringLiteral("heavy"), heavyShape);
    const Opening openings[] = {
        {QStringLiteral("the chat"), QStringLiteral("ABChat"), QStringLiteral("ChatRow:") + chatName(0)},
        {QStringLiteral("the contact book"), QStringLiteral("ABPhone"), QStringLiteral("button_Contacts")},
        {QStringLiteral("the call list"), QStringLiteral("ABPhone"), QStringLiteral("button_LastCalls")},
    };
    std::vector<Result> results;
    for (const Opening& opening : openings)
        results.push_back(ratio(opening.screen, openingMs(few, many, [&opening](const QString& dataDir) {
                                    return openingTimes(dataDir, opening);
                                })));
    results.push_back(ratio(QStringLiteral("the chat editor"), openingMs(few, many, editorTimes)));
    return results;
}

} // namespace bench
