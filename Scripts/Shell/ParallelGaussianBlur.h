#pragma once
// Blurs a picture in place with a Gaussian approximated by three box blurs per channel, the
// rows and columns of each pass spread over worker threads.

#include <QImage>

#include <vector>

class ParallelGaussianBlur {
public:
    static constexpr int maxWorkers = 8;

    QImage Tex2D;   // the picture that switching on blurs
    int Radial = 1; // sigma in pixels
    double TimeUsedMilliseconds = 0;

    // Blurs `Tex2D` in place once, when it is set.
    void switchOn();

    // Blurs `tex2D` (any format; it comes back as RGBA8888) in place.
    void GaussianBlur(QImage& tex2D);

    static std::vector<int> boxesForGauss(int sigma, int n);
    static void gaussBlur_4(std::vector<int>& colorChannel, std::vector<int>& destChannel, int w, int h,
                            int r);
    static void boxBlur_4(std::vector<int>& colorChannel, std::vector<int>& destChannel, int w, int h, int r);
    static void boxBlurH_4(const std::vector<int>& in, std::vector<int>& out, int w, int h, int r);
    static void boxBlurT_4(const std::vector<int>& in, std::vector<int>& out, int w, int h, int r);
};
