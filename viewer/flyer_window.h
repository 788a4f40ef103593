#pragma once

#include "platform/form.h"
#include "platform/image_array.h"
#include "platform/picture.h"
#include "platform/picture_box.h"
#include "platform/state_value.h"
#include "platform/timer.h"
#include "viewer/window_description.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The program's one window. It holds the playback state and the handlers that
// change it; the tick alone shows pictures once the window is active.
class Zidade_Dudiz {
public:
    explicit Zidade_Dudiz(const WindowDescription& description = standard_description());
    Zidade_Dudiz(const Zidade_Dudiz&) = delete;
    Zidade_Dudiz& operator=(const Zidade_Dudiz&) = delete;

    // Shows the window centred; Activate follows once it is active.
    void show();

    // Controls, declared so that the window outlives the controls inside it.
    platform::Form form;
    platform::PictureBox Picture1;
    platform::Timer Timer1;
    platform::ImageArray Image1;

    // The window's public state variables, in their declared order. k, nn, st,
    // ke, ke1, nmm, yyy and updo belong to the window but nothing reads them.
    platform::Int16State k;
    platform::Int16State l;    // loop position, 0 to 23
    platform::Int16State m;    // backward-run flag
    platform::Int16State mm;   // forward-run flag
    platform::Int16State n;    // pending command
    platform::Int16State nn;
    platform::Int16State m1;   // saved backward-run flag
    platform::Int16State mm1;  // saved forward-run flag
    platform::Int16State n1;   // saved pending command
    platform::Int16State st;
    platform::Int16State ke;
    platform::Int16State ke1;
    platform::Int16State nm;   // mouse mode: 0 speed, 1 scrub
    platform::Int16State nmm;
    platform::Int16State yyy;
    platform::Int16State hl;   // bank
    platform::Int16State updo;
    platform::Int16State v1;   // one step back, under the remainder
    platform::Int16State v2;   // loop length
    platform::Int16State spe;  // overview flag
    platform::SingleState XYold;  // the last mouse sum x + y

    // Event handlers, named after their control and event.
    void Form_Activate();
    void Timer1_Timer();
    void Picture1_KeyPress(std::int16_t& KeyAscii);
    void Picture1_Click();
    void Picture1_DblClick();
    void Picture1_MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);

private:
    void connect_handlers();
    // Every index is tested before an entry is touched.
    std::size_t checked_frame_index(int index) const;
    void store_frame(int index, const platform::Picture& picture);
    const platform::Picture& frame(int index) const;

    // Entry 0 is the overview still, 1 to 24 the loop; filled once at activation.
    std::array<platform::Picture, 25> frames;
};
