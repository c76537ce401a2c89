#pragma once
// What every measure of the speed benchmark shares: its result line, medians, a stopwatch, the
// profiles it runs on and the child processes that measure what needs a process of its own.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <vector>

namespace bench {

struct Result {
    QString measure;
    double ratio = 0;
    QString target; // "<= 1.5" or "== 1"
    QString detail; // the medians the ratio comes from
    bool holds = false;
};

double median(std::vector<double> values);
// The median of `rounds` runs of `job`, in milliseconds.
double medianMs(int rounds, const std::function<void()>& job);
// Monotonic nanoseconds, the same clock in every process of the machine.
qint64 nowNs();

// The shapes of the generated profiles.
struct Shape {
    int chats = 1;
    int messages = 20; // in the first chat
    int others = 20;   // in each of the other chats
    int pictures = 0;  // 12-megapixel photos among the first chat's messages
    int contacts = 20;
    int calls = 20;
};
// The profile a first start makes, left as it is.
inline const Shape defaultShape{0, 0, 0, 0, 0, 0};
inline const Shape smallShape{1, 20, 20, 0, 20, 20};
inline const Shape heavyShape{10, 2000, 20, 100, 1000, 1000};
// The chat the measures open: the first one.
QString chatName(int chat);

// A data folder holding the profile "Default" of that shape, made once and kept under `cache`.
QString profileFolder(const QString& cache, const QString& name, const Shape& shape);
// A copy of a kept data folder that a run may change: the small files copied, the photos linked.
class Scratch {
public:
    explicit Scratch(const QString& from);
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The distinct photos, made once and kept under `cache`.
QStringList photos(const QString& cache, int count);

// Runs this program again with `arguments` (and the given display, if any); its last line of
// output, or an empty string when it failed.
QString runChild(const QStringList& arguments, const QString& display = {});
// The child's entry: handles the child arguments and gives the exit code, or -1 for none.
int childMain(const QStringList& arguments);

// The measures.
Result startRatio(const QString& cache);
Result heavyStartRatio(const QString& cache);
Result pictureMemory(const QString& cache);
Result pictureReload(const QString& cache);
std::vector<Result> openingScreens(const QString& cache);
Result revealMessage(const QString& cache);
Result saveAndLoad(const QString& cache);
Result keyFrames();
std::vector<Result> restFrames(const QString& cache);

// Child processes.
int firstFrame(const QString& dataDir); // an empty data folder: a bare Qt Quick window
int peakMemory(const QString& dataDir);
int framesAtRest(const QString& dataDir, const QString& screen);

} // namespace bench
