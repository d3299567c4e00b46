#!/usr/bin/env python3
"""Independent check of Numora's draw statistics.

Recomputes every statistic of `numora-cli stats` straight from the lottery
operator's published history files, without any of Numora's code, and
compares the result line by line with what numora-cli prints for a few date
windows (the whole history, a window whose start falls on a draw day, the
first draw alone, an empty window, ...).

Usage: check_statistics.py NUMORA_CLI FDJ_DIR
Exit code 0 when every line agrees, 1 otherwise (the differences are printed).
"""

import csv
import datetime
import glob
import os
import subprocess
import sys
import tempfile
from collections import Counter

TITLE_NUMBER_DISTRIBUTION = "Zahlenverteilung"
TITLE_DRAWS = "Ziehungen"
TITLE_CROSS_SUM = "Quersumme"
TITLE_CROSS_SUM_DISTRIBUTION = "Quersummenverteilung"
TITLE_OVERDUE = "Welche Zahl ist überfällig, wurde als seit wievielen Ziehungen nicht gezogen?"
TITLE_CHANCE = "Wie oft wurden die einzelnen Sternenzahlen gezogen?"
TITLE_CHANCE_OVERDUE = "Welche Powerballzahl wurde am längsten nicht gezogen?"
TITLE_RUNS = {2: "Paare gefunden", 3: "Dreier gefunden", 4: "Vierer gefunden"}


def read_history(folder):
    """All draws of the operator's files as (date, sorted numbers, chance), by date."""
    draws = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.csv"))):
        with open(path, encoding="latin-1", newline="") as stream:
            for row in csv.DictReader(stream, delimiter=";"):
                day, month, year = (int(part) for part in row["date_de_tirage"].strip().split("/"))
                numbers = sorted(int(row["boule_%d" % i]) for i in range(1, 6))
                draws[datetime.date(year, month, day)] = (numbers, int(row["numero_chance"]))
    return [(date, numbers, chance) for date, (numbers, chance) in sorted(draws.items())]


def window(draws, start, end, inclusive):
    return [d for d in draws if d[0] <= end and (d[0] >= start if inclusive else d[0] > start)]


def fixed_axis(values):
    return ("axis", min(values), max(values))


def automatic_axis(values):
    return ("axis", "auto", min([0] + values), max([0] + values))


def average_text(sums):
    return str(round(sum(sums) / len(sums)))  # Python rounds halves to even, as Numora does


def frequency(draws, start, end):
    chosen = window(draws, start, end, True)
    counts = Counter(n for _, numbers, _ in chosen for n in numbers)
    values = [counts[k] for k in range(1, 50)]
    title = ""
    if chosen:
        title = "%s     %s: %d    %s: %s" % (TITLE_NUMBER_DISTRIBUTION, TITLE_DRAWS, len(chosen),
                                           TITLE_CROSS_SUM, average_text([sum(n) for _, n, _ in chosen]))
    return list(zip(range(1, 50), values)), fixed_axis(values), title


def since_last(chosen, key_of, keys, never):
    """Draws since each key was last drawn: 1 for the last draw, `never` if absent."""
    last_index = {}
    for index, draw in enumerate(chosen):
        for key in key_of(draw):
            last_index[key] = index
    count = len(chosen)
    return [count - last_index[k] if k in last_index else never for k in keys]


def overdue(draws, start, end):
    chosen = window(draws, start, end, False)
    values = since_last(chosen, lambda d: d[1], range(1, 50), len(chosen) + 1)
    return list(zip(range(1, 50), values)), fixed_axis(values), TITLE_OVERDUE


def cross_sum(draws, start, end):
    chosen = window(draws, start, end, False)
    sums = [sum(numbers) for _, numbers, _ in chosen]
    counts = Counter(sums)
    bars = [(s, counts[s]) for s in range(min(sums), max(sums) + 1)] if sums else []
    title = ""
    if chosen:
        title = "%s     %s%d    %s: %s" % (TITLE_CROSS_SUM_DISTRIBUTION, TITLE_DRAWS, len(chosen),
                                           TITLE_CROSS_SUM, average_text(sums))
    return bars, automatic_axis([y for _, y in bars]), title


def chance(draws, start, end):
    chosen = window(draws, start, end, True)
    counts = Counter(c for _, _, c in chosen)
    values = [counts[k] for k in range(1, 11)]
    return list(zip(range(1, 11), values)), fixed_axis(values), TITLE_CHANCE


def chance_overdue(draws, start, end):
    chosen = window(draws, start, end, False)
    values = since_last(chosen, lambda d: [d[2]], range(1, 11), len(chosen))
    return list(zip(range(1, 11), values)), fixed_axis(values), TITLE_CHANCE_OVERDUE


def runs(length, tested, bar_count, automatic):
    def statistic(draws, start, end):
        chosen = window(draws, start, end, False)
        counts = Counter()
        for _, numbers, _ in chosen:
            drawn = set(numbers)
            for j in range(1, tested + 1):
                if all(j + i in drawn for i in range(length)):
                    counts[j] += 1
        values = [counts[k] for k in range(1, bar_count + 1)]
        axis = automatic_axis(values) if automatic else fixed_axis(values)
        title = "%s: %d   %s:%d" % (TITLE_DRAWS, len(chosen), TITLE_RUNS[length], sum(values))
        return list(zip(range(1, bar_count + 1), values)), axis, title
    return statistic


STATISTICS = {
    "frequency": frequency,
    "overdue": overdue,
    "crosssum": cross_sum,
    "chance": chance,
    "chance-overdue": chance_overdue,
    "pairs": runs(2, 48, 48, False),
    "triples": runs(3, 47, 47, False),
    "quads": runs(4, 47, 49, True),
}

WINDOWS = [
    ("06.10.2008", "19.08.2026"),  # everything; the first draw lies on the start
    ("01.01.2015", "31.12.2016"),
    ("02.11.2019", "09.11.2019"),  # starts on a draw day; 04.11.2019 is missing
    ("06.10.2008", "06.10.2008"),  # the first draw alone
    ("20.08.2026", "19.08.2026"),  # start after end: empty
    ("01.01.2030", "31.12.2030"),  # after the last draw: empty
]


def expected_lines(result):
    bars, axis, title = result
    lines = ["%d\t%d" % bar for bar in bars]
    lines.append("\t".join(str(part) for part in axis))
    lines.append("title\t" + title)
    return lines


def parse_date(text):
    day, month, year = (int(part) for part in text.split("."))
    return datetime.date(year, month, day)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    cli, history_folder = sys.argv[1], sys.argv[2]
    draws = read_history(history_folder)
    print("%d draws from %s to %s" % (len(draws), draws[0][0], draws[-1][0]))
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        files = sorted(glob.glob(os.path.join(history_folder, "*.csv")))
        subprocess.run([cli, "--folder", folder, "import"] + files, check=True, capture_output=True)
        for start, end in WINDOWS:
            for name, statistic in STATISTICS.items():
                expected = expected_lines(statistic(draws, parse_date(start), parse_date(end)))
                output = subprocess.run([cli, "--folder", folder, "stats", name, "--from", start, "--to", end],
                                        check=True, capture_output=True, text=True).stdout
                actual = output.rstrip("\n").split("\n")
                if actual != expected:
                    failures += 1
                    print("DIFFERENT: %s %s..%s" % (name, start, end))
                    for want, got in zip(expected + [""] * len(actual), actual + [""] * len(expected)):
                        if want != got:
                            print("  expected %r, numora-cli %r" % (want, got))
                            break
    checked = len(WINDOWS) * len(STATISTICS)
    print("%d of %d statistic windows agree" % (checked - failures, checked))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
