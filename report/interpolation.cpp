#include "report/interpolation.h"

#include <cmath>

float B_LINTP(float x, float x1, float x2, float y1, float y2) { return (x - x1) / (x2 - x1) * (y2 - y1) + y1; }

void B_INTERP(float x1, float y1, float x2, float y2, float& x, float& y, std::int64_t mode,
              std::int64_t direction) {
    if (x1 == x2 && y1 == y2) {
        if (direction == interp::kYFromX) y = y1;
        if (direction == interp::kXFromY) x = x1;
        return;
    }
    const bool log_x = mode == interp::kLogX || mode == interp::kLogLog;
    const bool log_y = mode == interp::kLogY || mode == interp::kLogLog;
    auto to_x = [&](float v) { return log_x ? std::log(v) : v; };
    auto to_y = [&](float v) { return log_y ? std::log(v) : v; };

    if (direction == interp::kXFromY) {
        if (y1 == y2) return;
        const float X1 = to_x(x1), X2 = to_x(x2), Y1 = to_y(y1), Y2 = to_y(y2), Y = to_y(y);
        const float X = X1 + (X2 - X1) * (Y - Y1) / (Y2 - Y1);
        x = log_x ? std::exp(X) : X;
    } else {
        if (x1 == x2) return;
        const float X1 = to_x(x1), X2 = to_x(x2), Y1 = to_y(y1), Y2 = to_y(y2), X = to_x(x);
        const float Y = Y1 + (Y2 - Y1) * (X - X1) / (X2 - X1);
        y = log_y ? std::exp(Y) : Y;
    }
}
