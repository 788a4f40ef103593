"""First, last and least-squares slope of a sampled series."""


def slope_per_minute(samples):
    """samples: (seconds, value) pairs; the fitted growth per minute."""
    count = len(samples)
    if count < 2:
        return 0.0
    mean_t = sum(t for t, _ in samples) / count
    mean_v = sum(v for _, v in samples) / count
    spread = sum((t - mean_t) ** 2 for t, _ in samples)
    if spread == 0:
        return 0.0
    return 60.0 * sum((t - mean_t) * (v - mean_v) for t, v in samples) / spread


def summary(name, unit, samples, warmup_s):
    """One line: first and last values, growth after the warm-up, and the slope."""
    settled = [s for s in samples if s[0] >= warmup_s] or samples
    first, last = samples[0][1], samples[-1][1]
    growth = last - settled[0][1]
    return (f"{name:<22} first {first:>10} {unit:<4} last {last:>10} {unit:<4} "
            f"min {min(v for _, v in samples):>10} max {max(v for _, v in samples):>10}  "
            f"growth after {warmup_s:.0f} s: {growth:+} {unit}  slope {slope_per_minute(settled):+.3f} {unit}/min")
