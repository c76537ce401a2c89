#pragma once
// The screens every look is checked on: a tall and a small phone and a 16:9 one.

#include <QSize>

#include <vector>

namespace testing_support {

inline std::vector<QSize> shotSizes()
{
    return {QSize(1080, 2400), QSize(720, 1600), QSize(1080, 1920)};
}

} // namespace testing_support
