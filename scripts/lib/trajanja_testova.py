#!/usr/bin/env python3
"""Writes cmake/TrajanjaTestova.cmake from the output of a full test run (scripts/test's
output, or ctest's -O log): each suite of 20 seconds and more with its time, longest first."""
import re
import sys

HEAD = """# How long the longer suites run: seconds of one suite in a full run of the tests on two cores
# (CI's machine, scripts/test's three suites a core). CTest keeps the times of a run in its build
# folder and starts the longest first the next time; a clean clone has none, so welmo_test()
# gives each suite named here its time as its COST, and CTest starts these first instead of
# leaving the longest to run alone at the end. Refresh it from a full run on two cores:
#   scripts/lib/trajanja_testova.py <the run's output> > cmake/TrajanjaTestova.cmake
# A suite missing here simply starts in its turn.
set(WELMO_TRAJANJA_TESTOVA"""

LINE = re.compile(r"Test +#\d+: (\S+) \.+ +Passed +([0-9.]+) sec")


def main():
    times = {}
    with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
        for line in log:
            found = LINE.search(line)
            if found:
                times[found.group(1)] = float(found.group(2))
    print(HEAD)
    for name, seconds in sorted(times.items(), key=lambda item: (-item[1], item[0])):
        if seconds >= 20:
            print(f"  {name} {round(seconds)}")
    print(")")


if __name__ == "__main__":
    main()
