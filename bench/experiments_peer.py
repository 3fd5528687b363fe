#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The experiments in numpy, as a yardstick for Rollwick's runner: K experiments of N throws, one
# draw per die, Pearson's test pooled as Rollwick pools it and the evidence at the same
# checkpoints (every throw to 100, then 1% steps, and N). Prints the three shares and the seconds
# the experiments took.
#   /usr/bin/python3 bench/experiments_peer.py --experiments 10 --throws 10000 --dice 10
import argparse
import math
import time

import numpy as np

LEAST_EXPECTED_PER_CELL = 5.0
PRIOR_SIZE = 30.0
LEVEL = 0.05


def sum_probability(probs, labels, dice):
    one = np.zeros(7)
    for p, label in zip(probs, labels):
        one[label] += p
    total = np.array([1.0])
    for _ in range(dice):
        total = np.convolve(total, one)
    table = np.zeros(61)
    table[: len(total)] = total
    return table


def checkpoints(throws):
    looks, n = [], 1
    while n <= throws:
        looks.append(n)
        n = n + 1 if n < 100 else n + (n + 99) // 100
    if looks[-1] != throws:
        looks.append(throws)
    return np.array(looks)


def pooling(probability, n):
    cell_of = np.full(61, -1)
    cells, open_expected = 0, 0.0
    for s in range(1, 61):
        if probability[s] <= 0:
            continue
        cell_of[s] = cells
        open_expected += n * probability[s]
        if open_expected >= LEAST_EXPECTED_PER_CELL:
            cells, open_expected = cells + 1, 0.0
    cell_of[cell_of == cells] = cells - 1
    return cell_of, cells


def chi_square_upper_tail(x, k):
    # The regularised upper incomplete gamma Q(k/2, x/2) by its series and continued fraction.
    a, y = k / 2.0, x / 2.0
    if y <= 0:
        return 1.0
    if y < a + 1:
        term = total = 1.0 / a
        for i in range(1, 500):
            term *= y / (a + i)
            total += term
        return 1.0 - total * math.exp(-y + a * math.log(y) - math.lgamma(a))
    b, c, d = y + 1 - a, 1e300, 1.0 / (y + 1 - a)
    h = d
    for i in range(1, 500):
        an = -i * (i - a)
        b += 2
        d = 1.0 / (an * d + b)
        c = b + an / c
        h *= d * c
    return math.exp(-y + a * math.log(y) - math.lgamma(a)) * h


def critical_value(k):
    low, high = 0.0, 10.0 * k + 100.0
    for _ in range(100):
        mid = (low + high) / 2
        low, high = (mid, high) if chi_square_upper_tail(mid, k) > LEVEL else (low, mid)
    return high


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--experiments", type=int, default=10)
    parser.add_argument("--throws", type=int, default=10000)
    parser.add_argument("--dice", type=int, default=10)
    parser.add_argument("--weights", default="1,1,1,1,1,1")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    weights = np.array([int(w) for w in args.weights.split(",")], dtype=float)
    probs = weights / weights.sum()
    labels = np.arange(1, 7)
    tested = sum_probability(np.full(6, 1 / 6), labels, args.dice)
    looks = checkpoints(args.throws)
    poolings = [pooling(tested, n) for n in looks]
    criticals = {}
    alpha = PRIOR_SIZE * tested
    support = tested > 0
    log_p = np.where(support, np.log(np.where(support, tested, 1.0)), 0.0)
    lgamma = np.vectorize(math.lgamma)
    lg_alpha = np.where(support, lgamma(np.where(support, alpha, 1.0)), 0.0)
    bounds = np.cumsum(probs)[:-1]
    rng = np.random.default_rng(args.seed)
    start = time.perf_counter()
    at_end = peeking = evidence = 0
    for _ in range(args.experiments):
        faces = np.searchsorted(bounds, rng.random((args.throws, args.dice)), side="right")
        sums = labels[faces].sum(axis=1)
        running = np.cumsum(np.eye(61, dtype=np.int64)[sums], axis=0)[looks - 1]
        peeked = rejected = False
        best = 0.0
        for row, n, (cell_of, cells) in zip(running, looks, poolings):
            if cells >= 2:
                observed = np.bincount(cell_of[support], weights=row[support], minlength=cells)
                expected = np.bincount(cell_of[support], weights=n * tested[support], minlength=cells)
                chi = float(((observed - expected) ** 2 / expected).sum())
                if cells - 1 not in criticals:
                    criticals[cells - 1] = critical_value(cells - 1)
                peeked |= chi > criticals[cells - 1]
                if n == args.throws:
                    rejected = chi_square_upper_tail(chi, cells - 1) < LEVEL
            thrown = row > 0
            log_e = (lgamma(alpha[thrown] + row[thrown]) - lg_alpha[thrown] - row[thrown] * log_p[thrown]).sum()
            log_e += math.lgamma(PRIOR_SIZE) - math.lgamma(PRIOR_SIZE + n)
            best = max(best, log_e / math.log(10))
        at_end += rejected
        peeking += peeked or rejected
        evidence += best >= math.log10(1 / LEVEL)
    seconds = time.perf_counter() - start
    print(f"at the end {at_end}, when peeking {peeking}, by the evidence {evidence} "
          f"of {args.experiments}; {seconds:.3f} s, {seconds / args.experiments * 1000:.2f} ms an experiment")


if __name__ == "__main__":
    main()
