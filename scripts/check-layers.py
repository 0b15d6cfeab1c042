#!/usr/bin/env python3
"""Checks from the sources that the program's subsystems stay in their layers.

    scripts/check-layers.py [--strict]

1. Layers. Every file under src/ belongs to the folder it sits in; its #include "folder/..." lines may
   name only the folders that LAYERS allows that folder. The table follows the design's layers:
   platform <- settings <- ui <- typing <- shortforms <- expander, clips, calcsheet, picklists, tools <-
   core.
   The x11 backend and the simulated desktop build on the platform interface alone, nothing in src/
   includes the simulated desktop (it is for tests), and only platform/x11 includes X11 headers.
2. Links. Every library and program that src/ builds (the CMakeLists.txt files under src/) links
   each library whose headers its sources include, and no other of our libraries: PUBLIC when one
   of its headers includes the other library's header, PRIVATE when only its .cpp files do. Every
   header a source includes belongs to one library's source list. The tests, benchmarks and fuzz
   targets link, directly or through a PUBLIC link, every library whose headers they include.
3. Program.h. Only the files in PROGRAM_H_INCLUDERS include core/Program.h; the other subsystems get
   narrow contexts instead. Reported as a warning; --strict (the mode scripts/test.sh runs) makes it
   an error.

Exits with 1 when a check fails, printing one line per violation.
"""

import re
import sys
from pathlib import Path

TOP = Path(__file__).resolve().parent.parent
SRC = TOP / "src"

# The layers, lowest first. A folder may include itself and the folders of the layers below it.
LAYER_ORDER = [
    ["platform"],
    ["settings"],
    ["ui"],
    ["typing"],
    ["shortforms"],
    ["expander", "clips", "calcsheet", "picklists", "tools"],
    ["core"],
]
# The platform backends sit beside the interface: each builds on it alone. Only the program's
# start-up (core) chooses the real backend; the simulated desktop is for tests only.
BACKENDS = {"platform/x11", "platform/sim"}


def allowed_table():
    table = {}
    below = set()
    for layer in LAYER_ORDER:
        for folder in layer:
            table[folder] = below | {folder}
        below = below | set(layer)
    for backend in BACKENDS:
        table[backend] = {"platform", backend}
    table["core"] = table["core"] | {"platform/x11"}
    return table


LAYERS = allowed_table()

# The only files that include the program object's header.
PROGRAM_H = "core/Program.h"
PROGRAM_H_INCLUDERS = {"src/core/main.cpp", "src/core/Program.cpp", "src/core/ProgramParts.cpp"}

# X11's own headers belong to the x11 backend.
X11_HEADER_FOLDERS = {"platform/x11"}

SOURCE_SUFFIXES = {".h", ".cpp"}
QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
X11_INCLUDE = re.compile(r"^\s*#\s*include\s+<X11/", re.MULTILINE)


def relative(path):
    return path.relative_to(TOP).as_posix()


def folder_of(path_in_src):
    """The LAYERS folder a path below src/ (or an include path) belongs to: the longest that fits."""
    best = None
    for folder in LAYERS:
        if path_in_src == folder or path_in_src.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def includes_of(path):
    text = path.read_text(encoding="utf-8", errors="replace")
    for match in QUOTED_INCLUDE.finditer(text):
        line = text.count("\n", 0, match.start()) + 1
        yield match.group(1), line


def check_layers(errors):
    top_folders = {p.name for p in SRC.iterdir() if p.is_dir()}
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES:
            continue
        in_src = path.relative_to(SRC).as_posix()
        folder = folder_of(in_src)
        if folder is None:
            errors.append(f"{relative(path)}: src/{in_src.split('/')[0]} is not in the layer table")
            continue
        for included, line in includes_of(path):
            if included.split("/")[0] not in top_folders:
                continue  # not one of ours (a generated or third-party header)
            target = folder_of(included)
            if target not in LAYERS[folder]:
                errors.append(f"{relative(path)}:{line}: {folder} may not include \"{included}\" "
                              f"({target or included.split('/')[0]})")
        if folder not in X11_HEADER_FOLDERS:
            text = path.read_text(encoding="utf-8", errors="replace")
            for match in X11_INCLUDE.finditer(text):
                line = text.count("\n", 0, match.start()) + 1
                errors.append(f"{relative(path)}:{line}: only platform/x11 includes X11 headers")


# ---- CMake targets ----

COMMAND = re.compile(r"(\w+)\s*\(([^()]*)\)", re.DOTALL)
SCOPES = {"PUBLIC", "PRIVATE", "INTERFACE"}
TARGET_KINDS = {"STATIC", "SHARED", "OBJECT", "MODULE", "INTERFACE", "WIN32", "EXCLUDE_FROM_ALL"}


def without_comments(text):
    lines = []
    for line in text.splitlines():
        quoted = False
        for index, character in enumerate(line):
            if character == '"':
                quoted = not quoted
            elif character == "#" and not quoted:
                line = line[:index]
                break
        lines.append(line)
    return "\n".join(lines)


# Where targets are built: the program's own (held to every link rule) and those that use it.
PROGRAM_ROOTS = ["src"]
USER_ROOTS = ["tests", "bench", "fuzz"]


class Target:
    def __init__(self, name, is_library, cmake_file, ours):
        self.name = name
        self.is_library = is_library
        self.cmake_file = cmake_file
        self.ours = ours  # built under src/
        self.sources = []
        self.links = {}  # our library -> PUBLIC / PRIVATE / INTERFACE


def read_targets():
    targets = {}
    cmake_files = [(f, True) for root in PROGRAM_ROOTS for f in sorted((TOP / root).rglob("CMakeLists.txt"))]
    cmake_files += [(f, False) for root in USER_ROOTS for f in sorted((TOP / root).rglob("CMakeLists.txt"))]
    for cmake_file, ours in cmake_files:
        folder = cmake_file.parent
        text = without_comments(cmake_file.read_text(encoding="utf-8"))
        for command, arguments in COMMAND.findall(text):
            command = command.lower()
            words = arguments.replace("${PROJECT_SOURCE_DIR}", str(TOP)) \
                             .replace("${CMAKE_CURRENT_SOURCE_DIR}", str(folder)).split()
            if not words:
                continue
            if command in ("add_library", "add_executable"):
                target = Target(words[0], command == "add_library", cmake_file, ours)
                for word in words[1:]:
                    if word in TARGET_KINDS:
                        continue
                    source = Path(word) if Path(word).is_absolute() else folder / word
                    target.sources.append(source.resolve())
                targets[target.name] = target
            elif command == "target_link_libraries" and words[0] in targets:
                scope = "PUBLIC"
                for word in words[1:]:
                    if word in SCOPES:
                        scope = word
                    elif word.startswith("zadeduza"):
                        targets[words[0]].links[word] = scope
    return targets


def include_path_to_file(included):
    candidate = (SRC / included).resolve()
    return candidate if candidate.is_file() else None


def reachable_links(target, targets):
    """The libraries a target may use: its own links and, through them, every PUBLIC link."""
    found = set()
    pending = list(target.links)
    while pending:
        name = pending.pop()
        if name in found:
            continue
        found.add(name)
        if name in targets:
            pending += [link for link, scope in targets[name].links.items() if scope != "PRIVATE"]
    return found


def check_links(errors):
    targets = read_targets()
    owner = {}
    for target in targets.values():
        for source in target.sources:
            owner.setdefault(source, target.name)
    for target in targets.values():
        used = {}  # library -> True when one of the target's headers includes it
        where = {}
        for source in target.sources:
            if not source.is_file():
                errors.append(f"{relative(target.cmake_file)}: {target.name} lists a missing file "
                              f"{source}")
                continue
            for included, line in includes_of(source):
                header = include_path_to_file(included)
                if header is None:
                    continue
                library = owner.get(header)
                if library is None:
                    errors.append(f"{relative(source)}:{line}: \"{included}\" is in no library's "
                                  f"source list")
                    continue
                if library == target.name:
                    continue
                from_header = source.suffix == ".h"
                used[library] = used.get(library, False) or from_header
                where.setdefault(library, f"{relative(source)}:{line}")
        if not target.ours:
            reachable = reachable_links(target, targets)
            for library in sorted(set(used) - reachable):
                errors.append(f"{relative(target.cmake_file)}: {target.name} includes {library}'s "
                              f"headers ({where[library]}) but does not link it")
            continue
        for library, from_header in sorted(used.items()):
            scope = target.links.get(library)
            if scope is None:
                errors.append(f"{relative(target.cmake_file)}: {target.name} includes {library}'s "
                              f"headers ({where[library]}) but does not link it")
            elif target.is_library and from_header and scope != "PUBLIC":
                errors.append(f"{relative(target.cmake_file)}: {target.name} must link {library} "
                              f"PUBLIC: its header includes one of {library}'s ({where[library]})")
            elif target.is_library and not from_header and scope != "PRIVATE":
                errors.append(f"{relative(target.cmake_file)}: {target.name} should link {library} "
                              f"PRIVATE: only its .cpp files include {library}'s headers "
                              f"({where[library]})")
        for library in sorted(set(target.links) - set(used)):
            if library in targets:
                errors.append(f"{relative(target.cmake_file)}: {target.name} links {library} but "
                              f"includes none of its headers")


def check_program_header():
    found = []
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or relative(path) in PROGRAM_H_INCLUDERS:
            continue
        for included, line in includes_of(path):
            if included == PROGRAM_H:
                found.append(f"{relative(path)}:{line}: includes {PROGRAM_H} (only "
                             f"{' and '.join(sorted(PROGRAM_H_INCLUDERS))} may)")
    return found


def main(arguments):
    strict = "--strict" in arguments
    errors = []
    check_layers(errors)
    check_links(errors)
    program_header = check_program_header()
    for error in errors:
        print(f"check-layers: error: {error}")
    for finding in program_header:
        print(f"check-layers: {'error' if strict else 'warning'}: {finding}")
    failed = bool(errors) or (strict and bool(program_header))
    if not failed:
        print(f"check-layers: layers and links kept"
              + (f" ({len(program_header)} warnings)" if program_header else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
