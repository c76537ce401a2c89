#pragma once
// A microphone and cameras for tests. The microphone has no device unless a test names one, and
// then hears what the test plays into it; the cameras are the ones a test lists, and an open one
// shows a test picture at every frame the test asks for.

#include "platform/Camera.h"
#include "platform/Microphone.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QTimer>

#include <functional>

#include <cmath>
#include <numbers>
#include <vector>

namespace testing_support {

class StandInMicrophone : public Microphone {
public:
    QStringList names;
    int rate = 48000;
    int starts = 0;

    // Opens at once, as the platform's does a moment later.
    void startFirst() override
    {
        ++starts;
        if (names.isEmpty()) {
            emit opened(QString(), false);
            return;
        }
        setCapturing(true, rate);
        emit opened(names.first(), true);
    }
    void stop() override { setCapturing(false, rate); }

    // `seconds` of a sine tone of that frequency and amplitude on two channels.
    void play(double frequency, float amplitude, double seconds)
    {
        if (!capturing())
            return;
        const int frames = int(rate * seconds);
        std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
        for (int i = 0; i < frames; ++i) {
            const float v =
                amplitude * float(std::sin(2 * std::numbers::pi * frequency * (m_phase++) / rate));
            samples[std::size_t(2 * i)] = v;
            samples[std::size_t(2 * i + 1)] = 0;
        }
        received(samples.data(), frames, 2);
    }

private:
    qint64 m_phase = 0;
};

class StandInCamera : public Camera {
public:
    QList<CameraDevice> listed;
    int opened = -1;
    int openings = 0;
    QSize askedSize;
    int askedRate = 0;

    QList<CameraDevice> devices() const override { return listed; }
    // Answers on the next pass of the event loop, as the platform's does, or when the test
    // says so while `holdList` is set.
    bool holdList = false;
    void listDevices(QObject* context, std::function<void(const QList<CameraDevice>&)> done) override
    {
        QPointer<QObject> alive(context);
        m_listing = [this, alive, done] {
            if (alive)
                done(listed);
        };
        if (!holdList)
            QTimer::singleShot(0, context, [this] { answerList(); });
    }
    void answerList()
    {
        if (auto listing = std::exchange(m_listing, nullptr))
            listing();
    }
    bool open(int index, QSize size, int framesPerSecond) override
    {
        stop();
        if (index < 0 || index >= listed.size())
            return false;
        opened = index;
        ++openings;
        askedSize = size;
        askedRate = framesPerSecond;
        return true;
    }
    void play() override { setPlaying(opened >= 0); }
    void stop() override
    {
        opened = -1;
        setPlaying(false);
        showFrame({});
    }
    // One picture from the open camera: a sky over a meadow, with a sun whose place moves; the
    // frame is marked as needing that clockwise turn to stand upright.
    void deliverFrame(int step = 0, int rotation = 0)
    {
        if (!playing())
            return;
        QImage frame(640, 480, QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const bool sky = y < 300;
                const double t = double(y) / frame.height();
                QColor c =
                    sky ? QColor::fromRgbF(0.35 + 0.3 * t, 0.6 + 0.2 * t, 0.95) : QColor(70, 140 - y / 8, 60);
                const int dx = x - (120 + step * 10) % 640, dy = y - 110;
                if (dx * dx + dy * dy < 40 * 40)
                    c = QColor(255, 236, 160);
                frame.setPixel(x, y, c.rgb());
            }
        showFrame(frame, rotation);
    }

private:
    std::function<void()> m_listing;
};

} // namespace testing_support
