// Google Benchmark over the window's busy paths and its start-up work, on
// Qt's offscreen platform unless a display is chosen.
#include "window_costs.h"

#include "platform/picture_box_widget.h"
#include "viewer/flyer_window.h"

#include <QApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>

namespace {

// The window is shown so that repaints reach a real surface; its own
// Activate is switched off first, since activation was already run directly.
void show_without_activation(Zidade_Dudiz& window) {
    window.form.on_activate = nullptr;
    window.show();
    const QWidget& top_level = *window.Picture1.widget().window();
    while (top_level.windowHandle() == nullptr || !top_level.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Every large buffer stays a fresh mapping, as in a program that is just
    // starting: glibc would otherwise keep the buffers freed by one round of
    // picture loading for the next, and hide the page faults start-up pays.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Zidade_Dudiz window;
    window.Form_Activate();
    show_without_activation(window);
    register_window_costs(window);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
