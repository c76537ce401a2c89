/*
 * Watches a log and turns each entry other than a plain message into a test failure, unless it
 * contains a text registered through expect; texts still unmatched at destruction fail as well.
 */
#include "tests/support/WarningGuard.h"

#include <gtest/gtest.h>

namespace testing_support {

WarningGuard::WarningGuard(Log& log)
{
    connect(&log, &Log::logged, this, &WarningGuard::onLogged);
}

WarningGuard::~WarningGuard()
{
    for (const QString& part : m_expected)
        ADD_FAILURE() << "expected a warning containing \"" << part.toStdString() << "\"; none came";
}

void WarningGuard::expect(const QString& part)
{
    m_expected.push_back(part);
}

void WarningGuard::onLogged(LogType type, const QString& text, const QString& stackTrace)
{
    if (type == LogType::Message)
        return;
    const auto match = std::find_if(m_expected.begin(), m_expected.end(),
                                    [&](const QString& part) { return text.contains(part); });
    // One expectation covers one warning: the earliest registered match is erased, so two such
    // warnings need two calls to expect.
    if (match != m_expected.end()) {
        m_expected.erase(match);
        return;
    }
    ADD_FAILURE() << "unexpected warning: " << text.toStdString()
                  << (stackTrace.isEmpty() ? "" : "\n  " + stackTrace.toStdString());
}

} // namespace testing_support
