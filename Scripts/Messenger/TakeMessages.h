#pragma once
// The messages a take adds to the chat window: a prepared one the operator reveals, one the
// actor types or records, and one put into the window's copy after the cursor. They live in the
// window only; the stored chat never sees them.

#include "Scripts/Classes/ChatMessage.h"

namespace take_messages {

// A bubble for the window. `entry` is the copy's message at the place the bubble stands for,
// or null past the chat's end; `wave` is the waveform a recorded voice message gets.
ChatMessage added(const QString& state, const QString& style, bool prepared, const ChatMessage* entry,
                  int seconds, const QString& typed, int wave);

// A message put into the copy, sent just now. A picture has no such message: it draws nothing.
ChatMessage inserted(const QString& state, const QString& style, const QString& text, int seconds, int wave);

} // namespace take_messages
