#pragma once

#include "viewer/flyer_window.h"
#include "case_name.h"
#include "window_script.h"

#include <gtest/gtest.h>

#include <optional>

// A window built from the program's own description and activated, as the
// run time leaves it just before the first tick.
class ActivatedWindow : public testing::Test {
protected:
    void SetUp() override { window.Form_Activate(); }

    int shown() const { return shown_index(window); }
    std::vector<int> run(std::string_view script) { return run_script(window, script); }

    Zidade_Dudiz window;
};

// Writes a state variable, or leaves it empty for std::nullopt.
inline void set_state(platform::Int16State& variable, std::optional<std::int16_t> value) {
    variable = value ? platform::Int16State(*value) : platform::Int16State();
}

