#pragma once

#include <vector>

namespace bench {

// The value below which the given fraction of the samples lie (nearest rank),
// 0 for no samples. Takes the samples by value because it reorders them.
double percentile(std::vector<double> samples, double fraction);

}  // namespace bench
