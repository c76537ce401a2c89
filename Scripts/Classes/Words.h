#pragma once
// The stored words of the profile's vocabularies, named once.

#include <QLatin1String>

namespace words {
// Message state and style.
inline constexpr QLatin1String in{"in"};
inline constexpr QLatin1String out{"out"};
inline constexpr QLatin1String text{"text"};
inline constexpr QLatin1String voice{"voice"};
inline constexpr QLatin1String picture{"picture"};
inline constexpr QLatin1String pictureBundle{"pictureBundle"};
inline constexpr QLatin1String date{"date"};
inline constexpr QLatin1String empty{"empty"};
inline constexpr QLatin1String white{"white"};
inline constexpr QLatin1String black{"black"};

// Call states.
inline constexpr QLatin1String incoming{"Eingehend"};
inline constexpr QLatin1String outgoing{"Ausgehend"};
inline constexpr QLatin1String missedIncoming{"Eingehend Unbeantwortet"};
inline constexpr QLatin1String missedOutgoing{"Ausgehend Unbeantwortet"};
inline constexpr QLatin1String randomState{"Random"};

// Orientation words, in the order of the gallery picker's values 0 to 7.
inline constexpr QLatin1String up{"UP"};
inline constexpr QLatin1String down{"DOWN"};
inline constexpr QLatin1String left{"LEFT"};
inline constexpr QLatin1String right{"RIGHT"};
inline constexpr QLatin1String upMirrored{"UP_MIRRORED"};
inline constexpr QLatin1String downMirrored{"DOWN_MIRRORED"};
inline constexpr QLatin1String leftMirrored{"LEFT_MIRRORED"};
inline constexpr QLatin1String rightMirrored{"RIGHT_MIRRORED"};

// The list builders' mode that rebuilds a view without showing it.
inline constexpr QLatin1String silent{"silent"};
} // namespace words
