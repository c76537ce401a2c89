/*
 * Blurs an image by splitting it into four integer channel arrays, running three box blurs over
 * each, and packing the results back into the same pixels. Each box blur is a horizontal pass
 * followed by a vertical one, and both go through the same running-sum routine with a different
 * step. Two levels of threads are at work: one task per channel, and within each the rows or
 * columns are shared out. Every line writes only its own entries, so the passes need no locks.
 */
#include "Scripts/Shell/ParallelGaussianBlur.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Runs body(i) for i in [0, count) on at most maxWorkers threads and waits for all of them.
template <typename Body> void parallelFor(int count, const Body& body)
{
    // One pool serves all calls, so channels blurred at the same time share its workers instead of
    // each bringing its own.
    static QThreadPool pool;
    pool.setMaxThreadCount(ParallelGaussianBlur::maxWorkers);
    std::vector<int> indexes(std::size_t(std::max(0, count)));
    std::iota(indexes.begin(), indexes.end(), 0);
    QtConcurrent::blockingMap(&pool, indexes, [&body](int i) { body(i); });
}

int roundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

// The running-sum pass shared by both directions: `start` is the first entry, `step` the
// distance between entries and `length` their number. The window is clamped at the borders,
// so edge values repeat, even when the radius reaches the length.
void pass(const std::vector<int>& in, std::vector<int>& out, int start, int step, int length, int r)
{
    const double f = 1.0 / (2 * r + 1);
    auto at = [&](int j) { return in[std::size_t(start + std::clamp(j, 0, length - 1) * step)]; };
    long long sum = 0;
    // Sums the window centred one entry before the start, so that the first step below slides it
    // onto entry 0. With r = 1 this adds entries -2, -1 and 0, the first two clamped to 0. The
    // cost per entry then stays the same for any radius.
    for (int j = -r - 1; j < r; ++j)
        sum += at(j);
    for (int j = 0; j < length; ++j) {
        sum += at(j + r) - at(j - r - 1);
        out[std::size_t(start + j * step)] = roundHalfEven(double(sum) * f);
    }
}

} // namespace

std::vector<int> ParallelGaussianBlur::boxesForGauss(int sigma, int n)
{
    // The width at which n equal boxes have the variance of the Gaussian. Box widths must be odd
    // to have a centre, so the code mixes the odd widths on either side: sigma 6 and n = 3 give
    // 12.04, hence 11 and 13.
    const double wIdeal = std::sqrt(double(12 * sigma * sigma / n + 1));
    int wl = int(std::floor(wIdeal));
    if (wl % 2 == 0)
        --wl;
    const int wu = wl + 2;
    // How many boxes take the smaller width: for sigma 6 this is -72 / -48 = 1.5, rounded to 2, so
    // the sizes are 11, 11 and 13.
    const double mIdeal = double(12 * sigma * sigma - n * wl * wl - 4 * n * wl - 3 * n) / double(-4 * wl - 4);
    const int m = roundHalfEven(mIdeal);
    std::vector<int> sizes;
    for (int i = 0; i < n; ++i)
        sizes.push_back(i < m ? wl : wu);
    return sizes;
}

void ParallelGaussianBlur::boxBlurH_4(const std::vector<int>& in, std::vector<int>& out, int w, int h, int r)
{
    parallelFor(h, [&](int y) { pass(in, out, y * w, 1, w, r); });
}

void ParallelGaussianBlur::boxBlurT_4(const std::vector<int>& in, std::vector<int>& out, int w, int h, int r)
{
    parallelFor(w, [&](int x) { pass(in, out, x, w, h, r); });
}

void ParallelGaussianBlur::boxBlur_4(std::vector<int>& colorChannel, std::vector<int>& destChannel, int w,
                                     int h, int r)
{
    // Both arrays are overwritten: the source ends up holding the horizontal pass, and only the
    // destination holds the finished blur.
    destChannel = colorChannel;
    boxBlurH_4(destChannel, colorChannel, w, h, r);
    boxBlurT_4(colorChannel, destChannel, w, h, r);
}

void ParallelGaussianBlur::gaussBlur_4(std::vector<int>& colorChannel, std::vector<int>& destChannel, int w,
                                       int h, int r)
{
    const std::vector<int> boxes = boxesForGauss(r, 3);
    // The arrays swap roles on each call, so after the third the result lies in destChannel.
    boxBlur_4(colorChannel, destChannel, w, h, (boxes[0] - 1) / 2);
    boxBlur_4(destChannel, colorChannel, w, h, (boxes[1] - 1) / 2);
    boxBlur_4(colorChannel, destChannel, w, h, (boxes[2] - 1) / 2);
}

void ParallelGaussianBlur::switchOn()
{
    if (!Tex2D.isNull())
        GaussianBlur(Tex2D);
}

void ParallelGaussianBlur::GaussianBlur(QImage& tex2D)
{
    QElapsedTimer timer;
    timer.start();
    tex2D.convertTo(QImage::Format_RGBA8888);
    const int w = tex2D.width();
    const int h = tex2D.height();
    const int n = w * h;
    if (n == 0)
        return;
    uchar* bytes = tex2D.bits();
    const auto stride = std::size_t(tex2D.bytesPerLine());
    auto byteAt = [&](int pixel, int channel) -> uchar& {
        return bytes[std::size_t(pixel / w) * stride + std::size_t(pixel % w) * 4 + std::size_t(channel)];
    };

    std::vector<int> channels[4];
    std::vector<int> results[4];
    for (auto& c : channels)
        c.resize(std::size_t(n));
    parallelFor(n, [&](int p) {
        for (int c = 0; c < 4; ++c)
            channels[c][std::size_t(p)] = byteAt(p, c);
    });
    for (auto& r : results)
        r.resize(std::size_t(n));

    // Alpha, red, green and blue at the same time, each on its own arrays.
    QThreadPool tasks;
    tasks.setMaxThreadCount(4);
    QList<QFuture<void>> running;
    // The channel number is copied because the loop moves on before a task may run; the rest is
    // captured by reference, which the wait below keeps valid.
    for (int c : {3, 0, 1, 2})
        running << QtConcurrent::run(&tasks, [&, c] { gaussBlur_4(channels[c], results[c], w, h, Radial); });
    for (auto& task : running)
        task.waitForFinished();

    parallelFor(n, [&](int p) {
        for (int c = 0; c < 4; ++c)
            byteAt(p, c) = uchar(std::max(0, std::min(255, results[c][std::size_t(p)])));
    });
    TimeUsedMilliseconds = double(timer.nsecsElapsed()) / 1e6;
}
