// The speed benchmark: measures the phone against itself within one run and prints each ratio
// beside its target. Run by ./bench; no part of the tests.
//
//   kestrune_bench CACHE_DIR [MEASURE...]   measures: start heavy-start memory reload open
//                                           reveal store keys rest (all by default)

#include "benchmarks/Bench.h"

#include <QGuiApplication>
#include <QQmlExtensionPlugin>

#include <cstdio>
#include <functional>
#include <map>

// Refers to the statically linked QML plugin, which the linker could otherwise drop, leaving the
// engine unable to find the module.
Q_IMPORT_QML_PLUGIN(KestrunePlugin)

using namespace bench;

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Some measures start this program again as a child with an option such as --at-rest. That has
    // to be settled first, since a child's first argument is the option and not the cache folder.
    // A negative code means an ordinary run.
    if (const int code = childMain(arguments); code >= 0)
        return code;
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: kestrune_bench CACHE_DIR [MEASURE...]\n");
        return 2;
    }
    const QString cache = arguments[1];
    using Measure = std::function<std::vector<Result>()>;
    // Wraps a function with a single result to fit the list below. It captures by value because f
    // and c are gone once one() returns.
    auto one = [](Result (*f)(const QString&), const QString& c) {
        return Measure([=] { return std::vector{f(c)}; });
    };
    // A vector keeps the measures in this order when they run. Building it measures nothing yet.
    const std::vector<std::pair<QString, Measure>> measures = {
        {QStringLiteral("start"), one(startRatio, cache)},
        {QStringLiteral("heavy-start"), one(heavyStartRatio, cache)},
        {QStringLiteral("memory"), one(pictureMemory, cache)},
        {QStringLiteral("reload"), one(pictureReload, cache)},
        {QStringLiteral("open"), [&] { return openingScreens(cache); }},
        {QStringLiteral("reveal"), one(revealMessage, cache)},
        {QStringLiteral("store"), one(saveAndLoad, cache)},
        {QStringLiteral("keys"), [] { return std::vector{keyFrames()}; }},
        {QStringLiteral("rest"), [&] { return restFrames(cache); }},
    };
    const QStringList wanted = arguments.mid(2);
    int misses = 0;
    std::printf("%-66s %8s  %-8s %s\n", "measure", "ratio", "target", "from");
    for (const auto& [name, measure] : measures) {
        if (!wanted.isEmpty() && !wanted.contains(name))
            continue;
        for (const Result& r : measure()) {
            std::printf("%-66s %8.3f  %-8s %s%s\n", qUtf8Printable(r.measure), r.ratio,
                        qUtf8Printable(r.target), qUtf8Printable(r.detail), r.holds ? "" : "  MISSES");
            // Flushed line by line, so that finished results are out even if a later measure ends
            // the program.
            std::fflush(stdout);
            misses += r.holds ? 0 : 1;
        }
    }
    std::printf("%d measure(s) miss their target\n", misses);
    // Misses show in the table and the count only; the exit code stays 0.
    return 0;
}
