#pragma once
// A running-number counter that reads and assigns like an int but stops at the largest int
// instead of overflowing when it is advanced.
#include <limits>

class RunningCounter {
public:
    constexpr RunningCounter(int v = 0) : value_(v) {}
    constexpr operator int() const { return value_; }
    constexpr RunningCounter& operator++() {
        if (value_ < std::numeric_limits<int>::max()) ++value_;
        return *this;
    }
    constexpr int operator++(int) {
        const int old = value_;
        ++*this;
        return old;
    }
    constexpr RunningCounter& operator+=(int step) {
        const long long sum = static_cast<long long>(value_) + step;
        value_ = sum > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
                 : sum < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                          : static_cast<int>(sum);
        return *this;
    }

private:
    int value_;
};
