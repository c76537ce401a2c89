#include "tests/support/ManualClock.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QEvent>

namespace testing_support {

// Qt's animation timer asks its driver for the time: this one answers with the manual clock's,
// counted from the moment the timer started the driver.
class ManualAnimationDriver : public QAnimationDriver {
public:
    explicit ManualAnimationDriver(const ManualClock& clock) : m_clock(clock) { install(); }
    ~ManualAnimationDriver() override { uninstall(); }

    qint64 elapsed() const override { return m_clock.nowMs() - m_startedAt; }
    void tick()
    {
        if (isRunning())
            advance();
    }

protected:
    void start() override
    {
        m_startedAt = m_clock.nowMs();
        QAnimationDriver::start();
    }

private:
    const ManualClock& m_clock;
    qint64 m_startedAt = 0;
};

namespace {
bool animationsTaken = false;

void deliverPosted()
{
    // Qt starts a new animation by a posted call that posts the next one; events posted while
    // delivering wait for the next round, as they would for the next turn of the loop.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

ManualClock::ManualClock()
{
    if (!animationsTaken) {
        animationsTaken = true;
        m_animations = std::make_unique<ManualAnimationDriver>(*this);
    }
}

ManualClock::~ManualClock()
{
    if (m_animations) {
        m_animations.reset();
        animationsTaken = false;
    }
}

void ManualClock::advance(qint64 ms)
{
    const qint64 end = m_now + std::max<qint64>(0, ms);
    deliverPosted();
    // A step that leaves time where it is fires the timers armed for this very moment; a
    // component that kept arming them would hold the clock there for ever.
    int standing = 0;
    while (m_now < end || (nextDue() >= 0 && nextDue() <= m_now)) {
        qint64 next = end;
        if (const qint64 due = nextDue(); due >= 0)
            next = std::min(next, std::max(due, m_now));
        if (m_animations && m_animations->isRunning())
            next = std::min(next, m_now + frameMs);
        standing = next == m_now ? standing + 1 : 0;
        if (standing > 1000) {
            qWarning("ManualClock: timers keep falling due at %lld ms", m_now);
            return;
        }
        step(next);
    }
}

void ManualClock::step(qint64 to)
{
    m_now = to;
    if (m_animations)
        m_animations->tick();
    fireDue(m_now);
    deliverPosted();
}

} // namespace testing_support
