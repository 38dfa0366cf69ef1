#!/usr/bin/env python3
"""Fails on an include that points up, a library seen above its module, or headers that include each other."""

import graphlib
import re
import sys
from pathlib import Path

STOREYS = ["engine", "core", "services", "player", "world", "ui"]  # From the ground up.
MAY_INCLUDE = {module: STOREYS[: height + 1] for height, module in enumerate(STOREYS)}
MAY_INCLUDE["platform"] = ["engine", "platform"]
MAY_INCLUDE["app"] = [*STOREYS, "platform", "app"]

HIDDEN_LIBRARY = re.compile(r"SDL|GLES|EGL/|AL/|bt[A-Z]|Bullet|LinearMath|curl/|ft2build|freetype/|tiny_gltf|stb|zstd")
MAY_SEE_LIBRARIES = {"engine", "platform"}

INCLUDE = re.compile(r'^#include ([<"])(.+?)[>"]', re.MULTILINE)


def module_of(path):
    return path.split("/")[0]


def read_includes(root):
    """Two maps from each file: to the project's headers that it includes, and to the libraries'."""
    own, foreign = {}, {}
    for file in sorted([*root.rglob("*.h"), *root.rglob("*.cpp")]):
        path = file.relative_to(root).as_posix()
        includes = INCLUDE.findall(file.read_text())
        own[path] = [name for mark, name in includes if mark == '"']
        foreign[path] = [name for mark, name in includes if mark == "<"]
    return own, foreign


def reached_from(path, own):
    reached, waiting = set(), [path]
    while waiting:
        current = waiting.pop()
        if current in own and current not in reached:
            reached.add(current)
            waiting += own[current]
    return sorted(reached)


def upward_includes(own):
    for path, includes in own.items():
        for include in includes:
            if module_of(include) not in MAY_INCLUDE[module_of(path)]:
                yield f"{path} may not include {include}"


def leaked_libraries(own, foreign):
    for path in own:
        if module_of(path) not in MAY_SEE_LIBRARIES:
            for header in reached_from(path, own):
                for library in filter(HIDDEN_LIBRARY.match, foreign[header]):
                    yield f"{path} sees <{library}> through {header}"


def circular_includes(own):
    try:
        graphlib.TopologicalSorter(own).prepare()
    except graphlib.CycleError as cycle:
        yield "headers include each other: " + " <- ".join(cycle.args[1])


def main():
    own, foreign = read_includes(Path(sys.argv[1]))
    faults = [*upward_includes(own), *leaked_libraries(own, foreign), *circular_includes(own)]
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
