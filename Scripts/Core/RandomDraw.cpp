/*
 * Keeps one program-wide optional seed source, from which each new RandomDraw takes its seed if it
 * is set.
 */
#include "Scripts/Core/RandomDraw.h"

#include <optional>

namespace {
std::optional<QRandomGenerator>& seeds()
{
    static std::optional<QRandomGenerator> source;
    return source;
}
} // namespace

RandomDraw::RandomDraw()
    : m_generator(seeds() ? QRandomGenerator(seeds()->generate()) : QRandomGenerator::securelySeeded())
{
}

void RandomDraw::seedAll(quint64 seed)
{
    if (seed == 0) {
        seeds().reset();
    } else {
        // Both halves are used, so seeds that differ only above bit 31 give different runs.
        const quint32 parts[] = {quint32(seed), quint32(seed >> 32)};
        seeds().emplace(parts, qsizetype(2));
    }
}
