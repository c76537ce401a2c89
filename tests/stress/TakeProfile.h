#pragma once
// The profile a random run plays its takes on: every app on the home screen, a long active chat
// of every kind of message with date rows between its days, held back a third of the way in so
// that the operator's M has much to reveal, and a caller; stored, so that R and the menu bring it
// back.

#include <QString>

#include <cstdint>

namespace testing_support {
class PhoneDriver;
}

namespace stress {

// Made from the sample chat of the full sample profile; the seed chooses whether the actor's
// keys type the chat's replies, how long an outgoing call waits, and whether the chat opens
// empty or no active chat is stored.
void prepareTakeProfile(testing_support::PhoneDriver& phone, std::uint64_t seed);
// The name of the chat the takes are played in.
QString takeChatName();

} // namespace stress
