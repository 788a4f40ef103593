#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each case of a parameterised test after its `name` field.
template <typename Case>
std::string case_name(const testing::TestParamInfo<Case>& test) {
    return test.param.name;
}
