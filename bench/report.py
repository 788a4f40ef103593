#!/usr/bin/python3
"""Measures the viewer's speed and size and prints one markdown table (scripts/bench).

Every figure comes from a run made here and now: Google Benchmark for the handlers and
the start-up work, harnesses that run the real window on Qt's offscreen platform and under
a private Xvfb, and a probe that starts the real program and watches its window from outside.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from overview_patch import write_overview_patch, write_plain_patch
from x_server import XServer

ROOT = Path(__file__).resolve().parent.parent
EMPTY_WINDOW_COLOUR = (0x33, 0x66, 0xCC)  # the background bench/empty_window.cpp shows
WINDOW_SIZE = "1000x460"
PICTURES_BYTES = 25 * 1000 * 500 * 4  # the 25 pictures as the screen paints them
SLACK_BYTES = 10 * 1024 * 1024
TICK_SPANS_MS = {1: 3000, 10: 3000, 500: 10000}
IDLE_SPAN_MS = 10000
HOLD_MS = 1000  # how long a started program runs on before its memory is read
ESCAPE_EVERY_US = 2000
MOST_START_UP_RATIO = 1.15  # of the best start-ups of the viewer and the empty window
MOST_INPUT_MS = 25  # from the map to the end on Esc, median
BARE_TIMER = "bare kernel timer (machine limit)"
# The window is judged against what the machine's own timer manages, run
# earlier in the same repetition: the rate a timer reaches is the machine's,
# what the window loses is ours.
LEAST_SHARE_OF_BARE_TIMER = 0.99


def run_json_line(command, env):
    """Runs a harness and returns the JSON object on the last line it prints."""
    result = subprocess.run(command, env=env, capture_output=True, text=True, check=True, timeout=300)
    return json.loads(result.stdout.strip().splitlines()[-1])


def run_json_document(command, env):
    """Runs a program that prints one JSON document and returns it."""
    result = subprocess.run(command, env=env, capture_output=True, text=True, check=True, timeout=600)
    return json.loads(result.stdout)


def offscreen_environment():
    return {**os.environ, "QT_QPA_PLATFORM": "offscreen"}


def machine_description():
    model = next((line.split(":", 1)[1].strip() for line in Path("/proc/cpuinfo").read_text().splitlines()
                  if line.startswith("model name")), "unknown")
    return f"{os.cpu_count()} x {model}, Linux {os.uname().release}"


def load_average():
    return " / ".join(f"{value:.2f}" for value in os.getloadavg())


def cpu_counters():
    """The all-CPU line of /proc/stat: user, nice, system, idle, iowait, irq, softirq, steal, ..."""
    return [int(field) for field in Path("/proc/stat").read_text().splitlines()[0].split()[1:]]


def steal_share(before, after):
    """The share of processor time the hypervisor took away from this machine between two readings."""
    spent = [b - a for a, b in zip(before, after)]
    return 100.0 * spent[7] / max(sum(spent[:8]), 1)


# --- Google Benchmark ---------------------------------------------------------------

def benchmark_medians(build, env, name_filter, repetitions):
    """Median real time in nanoseconds of each benchmark the filter selects."""
    report = run_json_document([str(build / "bench/zazav_bench_costs"), f"--benchmark_filter={name_filter}",
                            f"--benchmark_repetitions={repetitions}", "--benchmark_report_aggregates_only=true",
                            "--benchmark_format=json"], env)
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
    # A single repetition reports no aggregates: its one run is its own median.
    wanted = (lambda entry: entry.get("aggregate_name") == "median") if repetitions > 1 else (lambda entry: True)
    return {entry["run_name"].removesuffix("/real_time"): entry["real_time"] * scale[entry["time_unit"]]
            for entry in report["benchmarks"] if wanted(entry)}


# --- ticks ----------------------------------------------------------------------------

def tick_runs(build, x_server, repetitions):
    """For each interval and each place the ticks come from, the run with the median rate."""
    places = {
        BARE_TIMER: ([str(build / "bench/zazav_timer_floor")], os.environ.copy()),
        "window, offscreen": ([str(build / "bench/zazav_tick_rate")], offscreen_environment()),
        "window, Xvfb": ([str(build / "bench/zazav_tick_rate")], x_server.environment()),
    }
    chosen = {}
    for interval, span in TICK_SPANS_MS.items():
        runs = {place: [] for place in places}
        for _ in range(repetitions):
            for place, (command, env) in places.items():
                runs[place].append(run_json_line(command + [str(interval), str(span)], env))
        for place, results in runs.items():
            ordered = sorted(results, key=lambda run: run["ticks_per_second"])
            chosen[(interval, place)] = dict(ordered[len(ordered) // 2], all_rates=[r["ticks_per_second"] for r in results])
    return chosen


# --- start-up, memory and idle cost of the real program ---------------------------------

def probe(build, x_server, patch, place, program, idle_span_ms=0):
    command = [str(build / "bench/zazav_launch_probe"), "--patch", str(patch), "--at", f"{place[0]},{place[1]}",
               "--size", WINDOW_SIZE, "--hold-ms", str(HOLD_MS)]
    if idle_span_ms:
        command += ["--idle-span-ms", str(idle_span_ms)]
    env = x_server.environment()
    env.pop("QT_QPA_PLATFORM")
    return run_json_line(command + ["--", str(program)], env)


def input_probe(build, x_server, program):
    command = [str(build / "bench/zazav_input_probe"), "--size", WINDOW_SIZE, "--every-us", str(ESCAPE_EVERY_US),
               "--", str(program)]
    env = x_server.environment()
    env.pop("QT_QPA_PLATFORM")
    return run_json_line(command, env)


def in_turns(programs, runs, measure):
    """Measures each program `runs` times, in turns, swapping the order every round."""
    results = {name: [] for name in programs}
    for round_number in range(runs):
        order = list(programs) if round_number % 2 == 0 else list(reversed(programs))
        for name in order:
            results[name].append(measure(*programs[name]))
    return results


def program_runs(build, x_server, runs, input_runs, work):
    """Starts the viewer and the yardstick window in turn: to the first picture, and to the end on Esc."""
    overview_patch = work / "overview.ppm"
    overview_place = write_overview_patch(ROOT / "assets/frames/0.bmp", overview_patch)
    plain_patch = work / "plain.ppm"
    write_plain_patch(EMPTY_WINDOW_COLOUR, plain_patch)
    programs = {
        "viewer": (build / "app/zazav", overview_patch, overview_place),
        "empty": (build / "bench/zazav_empty_window", plain_patch, (0, 0)),
    }
    results = in_turns(programs, runs, lambda program, patch, place: probe(build, x_server, patch, place, program))
    inputs = in_turns(programs, input_runs, lambda program, *_: input_probe(build, x_server, program))
    idle = {name: probe(build, x_server, patch, place, program, IDLE_SPAN_MS)["idle_cpu_percent"]
            for name, (program, patch, place) in programs.items()}
    return results, inputs, idle


# --- the table --------------------------------------------------------------------------

def verdict(met):
    return "met" if met else "**missed**"


def microseconds(ns):
    return f"{ns / 1000:.2f} µs" if ns >= 1000 else f"{ns:.1f} ns"


def cost_rows(costs, costs_x):
    rows = []
    for name, ns in costs.items():
        if name.startswith("tick/"):
            rows.append((f"one tick, {name[5:]} (Google Benchmark)", microseconds(ns), "< 1 µs", verdict(ns < 1000)))
        elif not name.startswith(("load", "check", "convert", "build", "repaint")):
            rows.append((f"one {name.replace('/', ', ')} (Google Benchmark)", microseconds(ns), "", ""))
    rows.append(("load the overview still (decode + convert)", f"{costs['load_the_overview_still'] / 1e6:.2f} ms", "", ""))
    rows.append(("check the overview still (read + walk its runs)", f"{costs['check_the_overview_still'] / 1e6:.2f} ms", "", ""))
    rows.append(("convert one picture for the screen (the 25 in turn on one thread, fresh memory)",
                 f"{costs['convert_the_pictures_in_turn'] / 25 / 1e6:.2f} ms", "", ""))
    rows.append(("build the 25 image controls (parallel)", f"{costs['build_the_image_controls'] / 1e6:.2f} ms", "", ""))
    rows.append(("one repaint of the picture area, offscreen", microseconds(costs["repaint of the picture area"]), "", ""))
    rows.append(("one repaint of the picture area, Xvfb", microseconds(costs_x["repaint of the picture area"]), "", ""))
    return rows


def lateness(run):
    return f"{run['lateness_median_us']:.0f} / {run['lateness_p99_us']:.0f} / {run['lateness_max_us']:.0f} µs"


def share_of_bare_timer(ticks, interval, place):
    """The window's rate against the bare timer's in the same repetition, which ran earlier in it.

    Gives the repetition with the median share: (share, window rate, bare rate, every share)."""
    window_rates = ticks[(interval, place)]["all_rates"]
    bare_rates = ticks[(interval, BARE_TIMER)]["all_rates"]
    runs = sorted((w / b, w, b) for w, b in zip(window_rates, bare_rates))
    share, window_rate, bare_rate = runs[len(runs) // 2]
    return share, window_rate, bare_rate, [w / b for w, b in zip(window_rates, bare_rates)]


def tick_rows(ticks):
    rows = []
    for (interval, place), run in ticks.items():
        name = f"ticks at {interval} ms over {run['span_ms'] / 1000:.0f} s, {place}"
        if place == BARE_TIMER:
            rates = ", ".join(f"{r:.1f}" for r in run["all_rates"])
            rows.append((name, f"{run['ticks_per_second']:.1f}/s (runs: {rates}); lateness median / p99 / max "
                               f"{lateness(run)}", "", ""))
            continue
        share, window_rate, bare_rate, shares = share_of_bare_timer(ticks, interval, place)
        listed = ", ".join(f"{s:.3f}" for s in shares)
        rows.append((name, f"{window_rate:.1f}/s against {bare_rate:.1f}/s for the bare timer earlier in the same repetition: "
                           f"{share:.3f} (runs: {listed}); lateness median / p99 / max {lateness(run)}",
                     f">= {LEAST_SHARE_OF_BARE_TIMER} of the bare timer", verdict(share >= LEAST_SHARE_OF_BARE_TIMER)))
    for (interval, place), run in ticks.items():
        if interval == 1 and "window" in place:
            rows.append((f"tick handler in the live loop at 1 ms, {place}: mean / p99; first tick after a paint; "
                         "other ticks (each incl. two clock reads)",
                         f"{microseconds(run['handler_mean_ns'])} / {microseconds(run['handler_p99_ns'])}; "
                         f"{microseconds(run['handler_after_paint_mean_ns'])}; "
                         f"{microseconds(run['handler_between_paints_mean_ns'])}", "", ""))
            rows.append((f"repaints per second at 1 ms, {place}", f"{run['repaints_per_second']:.1f}/s", "", ""))
    for (interval, place), run in ticks.items():
        if interval == 500 and "window" in place:
            rows.append((f"CPU at 500 ms, in-process harness, {place}", f"{run['cpu_percent']:.2f} % of one core", "", ""))
    return rows


def beside_floor(viewer, empty, unit="ms"):
    return f"{viewer:.1f} / {empty:.1f} {unit}"


def program_rows(results, inputs, idle):
    starts = {name: [r["startup_ms"] for r in runs] for name, runs in results.items()}
    best = {name: min(values) for name, values in starts.items()}
    median = {name: statistics.median(values) for name, values in starts.items()}
    best_ratio = best["viewer"] / best["empty"]
    taken = {name: statistics.median(r["map_to_end_ms"] for r in runs) for name, runs in inputs.items()}
    viewer_rss = statistics.median(r["peak_rss_kib"] for r in results["viewer"]) * 1024
    empty_rss = statistics.median(r["peak_rss_kib"] for r in results["empty"]) * 1024
    budget = empty_rss + PICTURES_BYTES + SLACK_BYTES
    runs = len(results["viewer"])
    mib = 1024 * 1024
    return [
        (f"start-up to the overview still, viewer / empty Qt window, Xvfb, best of {runs}",
         f"{beside_floor(best['viewer'], best['empty'])} ({best_ratio:.2f} x)", f"<= {MOST_START_UP_RATIO:.2f} x",
         verdict(best_ratio <= MOST_START_UP_RATIO)),
        (f"start-up to the overview still, viewer / empty Qt window, Xvfb, median of {runs}",
         f"{beside_floor(median['viewer'], median['empty'])} ({median['viewer'] / median['empty']:.2f} x)", "", ""),
        (f"input taken after the window maps (Esc every {ESCAPE_EVERY_US / 1000:g} ms, the exit included), "
         f"viewer / empty Qt window, Xvfb, median of {len(inputs['viewer'])}",
         beside_floor(taken["viewer"], taken["empty"]), f"<= {MOST_INPUT_MS} ms", verdict(taken["viewer"] <= MOST_INPUT_MS)),
        ("peak RSS (VmHWM) of the viewer", f"{viewer_rss / mib:.1f} MiB", f"<= {budget / mib:.1f} MiB",
         verdict(viewer_rss <= budget)),
        ("peak RSS (VmHWM) of the empty Qt window", f"{empty_rss / mib:.1f} MiB", "", ""),
        (f"idle CPU at 500 ms, the real viewer over {IDLE_SPAN_MS / 1000:.0f} s, Xvfb", f"{idle['viewer']:.2f} % of one core",
         "< 1 %", verdict(idle["viewer"] < 1)),
        ("idle CPU of the empty Qt window, same span", f"{idle['empty']:.2f} % of one core", "", ""),
    ]


def print_table(rows):
    print("| figure | measured | target | |")
    print("|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=Path, required=True, help="a Release build tree")
    parser.add_argument("--repetitions", type=int, default=3, help="runs of each tick measurement")
    parser.add_argument("--startups", type=int, default=15, help="start-ups of each program")
    parser.add_argument("--input-runs", type=int, default=12, help="starts of each program with Esc typed from the map on")
    parser.add_argument("--benchmark-repetitions", type=int, default=5)
    options = parser.parse_args()

    load_before = load_average()
    counters_before = cpu_counters()
    started = time.strftime("%Y-%m-%d %H:%M %Z")
    with XServer() as x_server, tempfile.TemporaryDirectory(prefix="zazav-bench-") as work:
        costs = benchmark_medians(options.build, offscreen_environment(), ".", options.benchmark_repetitions)
        costs_x = benchmark_medians(options.build, x_server.environment(), "^repaint", options.benchmark_repetitions)
        ticks = tick_runs(options.build, x_server, options.repetitions)
        results, inputs, idle = program_runs(options.build, x_server, options.startups, options.input_runs, Path(work))

    raw = {"costs_ns": costs, "costs_xvfb_ns": costs_x, "ticks": [dict(run, place=place) for (_, place), run in ticks.items()],
           "programs": results, "input": inputs, "idle_cpu_percent": idle}
    (options.build / "bench-results.json").write_text(json.dumps(raw, indent=1))
    print(f"Command: `scripts/bench` (Release build in `{options.build}`), {started}; "
          f"every run's figures in `{options.build / 'bench-results.json'}`")
    print()
    print(f"Machine: {machine_description()}; load average before {load_before}, after {load_average()}; "
          f"CPU time taken by the hypervisor (steal) during the run: {steal_share(counters_before, cpu_counters()):.2f} %")
    print()
    print_table(cost_rows(costs, costs_x) + tick_rows(ticks) + program_rows(results, inputs, idle))
    return 0


if __name__ == "__main__":
    sys.exit(main())
