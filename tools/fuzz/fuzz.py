#!/usr/bin/env python3
"""Damages one file of the built content at a time and checks that the game refuses it cleanly.

Each case copies the content folder, applies one mutation chosen by the seed and the case's number, then runs
`playtest content` on it and, for a level or scene, plays it for a while. A case fails on a signal, a sanitizer report,
a time-out, memory over the cap, or a library's own text in place of a fault that names the file. A refusal that names
the file and line passes. A failing case prints the command that repeats it alone.

    tools/fuzz/fuzz.py build-sanitize --cases 300
    tools/fuzz/fuzz.py build --seed 7 --case 123 --keep
"""

import argparse
import concurrent.futures
import os
import random
import re
import resource
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

EXTREME_NUMBERS = ["1e38", "-1e38", "1e20", "-1e20", "-1e10", "3.4e38", "1e-40", ".nan", ".inf", "-.inf", "-1", "-5",
                   "0", "99999999999999999999", "2147483648", "-2147483649"]
OTHER_KINDS = ["{a: 1}", "[1, 2]", "[]", "{}", "~", "text", "''", "[[1, [2]], {b: c}]", "*nowhere", "!!binary AA=="]
# Texts that a standard or parsing library writes, which a fault naming the file should have replaced.
LIBRARY_TEXTS = ["_M_range_check", "basic_string", "map::at", "bad_alloc", "bad_optional", "bad_variant", "stoi",
                 "stof", "stod", "terminate called", "what():", "unknown exception", "yaml-cpp", "bad conversion",
                 "invalid node", "std::"]
SANITIZER_TEXTS = ["Sanitizer", "runtime error:", "LeakSanitizer"]
NUMBER = re.compile(r"(?<=[\s:\[,{])-?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?(?=\s*(?:[,\]}#]|$))", re.M)
SCALAR_VALUE = re.compile(r"(?<=: )[^\s\[\]{},#&*!|>'\"][^\[\]{},#\n]*?(?=\s*(?:[,}\]#]|$))", re.M)
KEY_LINE = re.compile(r"^( *)([A-Za-z_][A-Za-z0-9_]*): (.+)$", re.M)
CHILDREN = re.compile(r"^children:\n", re.M)
TEMPLATE_REF = re.compile(r"(?<=emplate: )[A-Za-z0-9_/]+")
# Content of another kind than a template reference expects: a widget, a scene, a theme without a course, a data asset.
OTHER_TEMPLATES = ["ui/button", "scenes/Blank", "scenes/Menu", "themes/coast", "garage/cars", "levels/index"]
# Bytes that are not UTF-8 (held as surrogates until written), a NUL, and a NUL written as an escape.
BROKEN_TEXTS = ["\udcff", "\udcc3(", "\udced\udca0\udc80", "\udcc0\udcaf", "a\x00b", '"a\\0b"']


class Mutation:
    """One change to the content folder, and a line that says what it was."""

    def __init__(self, path, description, files):
        self.path = path
        self.description = description
        self.files = files  # path -> new bytes


def yaml_mutations(rng, path, text):
    """The mutations that fit a YAML file, each a function giving (description, new text, extra files)."""
    choices = []
    numbers = list(NUMBER.finditer(text))
    scalars = list(SCALAR_VALUE.finditer(text))
    keys = list(KEY_LINE.finditer(text))
    templates = list(TEMPLATE_REF.finditer(text))

    def at_line(offset):
        return text.count("\n", 0, offset) + 1

    def truncate():
        cut = rng.randrange(len(text)) if text else 0
        return f"cut to {cut} bytes", text[:cut], {}

    def extreme_number():
        found = rng.choice(numbers)
        value = rng.choice(EXTREME_NUMBERS)
        return (f"line {at_line(found.start())}: {found.group()} -> {value}",
                text[:found.start()] + value + text[found.end():], {})

    def other_kind():
        found = rng.choice(scalars + numbers)
        value = rng.choice(OTHER_KINDS)
        return (f"line {at_line(found.start())}: {found.group()} -> {value}",
                text[:found.start()] + value + text[found.end():], {})

    def duplicate_key():
        found = rng.choice(keys)
        copy = f"{found.group(1)}{found.group(2)}: {rng.choice(EXTREME_NUMBERS + OTHER_KINDS)}\n"
        return (f"line {at_line(found.start())}: duplicated key {found.group(2)}",
                text[:found.start()] + copy + text[found.start():], {})

    def drop_line():
        lines = text.split("\n")
        line = rng.randrange(len(lines))
        return f"line {line + 1} removed", "\n".join(lines[:line] + lines[line + 1:]), {}

    def deep_nesting():
        found = rng.choice(scalars + numbers)
        depth = rng.choice([200, 5000, 100000])
        value = rng.choice(["[" * depth + "]" * depth, "{a: " * depth + "1" + "}" * depth])
        return (f"line {at_line(found.start())}: {found.group()} -> nested {depth} deep",
                text[:found.start()] + value + text[found.end():], {})

    def broken_text():
        found = rng.choice(scalars)
        value = rng.choice(BROKEN_TEXTS)
        return (f"line {at_line(found.start())}: {found.group()} -> {value!r}",
                text[:found.start()] + value + text[found.end():], {})

    def tagged_value():
        found = rng.choice(scalars + numbers)
        tag = rng.choice(["!!binary", "!!str", "!!int", "!custom", "!<tag:x>"])
        return (f"line {at_line(found.start())}: {found.group()} tagged {tag}",
                text[:found.start()] + f"{tag} {found.group()}" + text[found.end():], {})

    def second_document():
        extra = rng.choice(["---\n", "---\nname: Extra\n", "...\n---\n- a\n", "--- []\n"])
        return f"a second document added: {extra!r}", text + ("" if text.endswith("\n") else "\n") + extra, {}

    def other_template():
        found = rng.choice(templates)
        value = rng.choice(OTHER_TEMPLATES)
        return (f"line {at_line(found.start())}: {found.group()} -> {value}",
                text[:found.start()] + value + text[found.end():], {})

    def alias_bomb():
        levels = rng.randrange(10, 30)
        bomb = "bomb0: &a0 [x, x, x, x, x, x, x, x, x, x]\n"
        bomb += "".join(f"bomb{i}: &a{i} [*a{i - 1}, *a{i - 1}, *a{i - 1}, *a{i - 1}]\n" for i in range(1, levels))
        return f"{levels} levels of aliases added", bomb + text, {}

    def template_bomb():
        depth = rng.randrange(15, 30)
        copies = rng.choice([2, 3, 10])
        files = {}
        for i in range(depth):
            child = f"{{template: fuzz/t{i + 1}}}" if i + 1 < depth else "{}"
            files[f"fuzz/t{i}.yaml"] = f"children: [{', '.join([child] * copies)}]\n".encode()
        found = CHILDREN.search(text)
        return (f"a template of {copies} copies, {depth} deep, added to the children",
                text[:found.end()] + "  - {template: fuzz/t0}\n" + text[found.end():], files)

    def template_loop():
        found = CHILDREN.search(text)
        files = {"fuzz/loop.yaml": b"children: [{template: fuzz/loop}]\n"}
        return ("a template that holds itself added to the children",
                text[:found.end()] + "  - {template: fuzz/loop}\n" + text[found.end():], files)

    choices += [truncate, drop_line, alias_bomb, second_document]
    if numbers:
        choices += [extreme_number] * 4
    if scalars or numbers:
        choices += [other_kind] * 3 + [deep_nesting, tagged_value]
    if scalars:
        choices += [broken_text]
    if templates:
        choices += [other_template] * 2
    if keys:
        choices += [duplicate_key]
    if CHILDREN.search(text):
        choices += [template_bomb, template_loop]
    return choices


def glb_json_mutation(rng, data):
    """Changes one number in the JSON chunk of a binary glTF file, keeping the chunks' framing whole."""
    if len(data) < 20 or data[:4] != b"glTF":
        return None
    length, kind = struct.unpack_from("<II", data, 12)
    if kind != 0x4E4F534A or 20 + length > len(data):
        return None
    document = data[20:20 + length].decode("utf-8", "replace")
    numbers = list(re.finditer(r"(?<=[:\[,])-?\d+(?:\.\d+)?(?:e[-+]?\d+)?", document))
    if not numbers:
        return None
    found = rng.choice(numbers)
    value = rng.choice(["-1", "2147483647", "4294967296", "1e38", "-1e38", "0", "3", "65535", "1e400"])
    key = re.findall(r'"(\w+)"\s*:', document[:found.start()])
    document = (document[:found.start()] + value + document[found.end():]).encode()
    document += b" " * (-len(document) % 4)
    rebuilt = data[:12] + struct.pack("<II", len(document), kind) + document + data[20 + length:]
    rebuilt = rebuilt[:8] + struct.pack("<I", len(rebuilt)) + rebuilt[12:]
    return f"JSON '{key[-1] if key else '?'}': {found.group()} -> {value}", rebuilt


def binary_mutation(rng, path, data):
    if path.endswith(".glb") and rng.random() < 0.6:
        changed = glb_json_mutation(rng, data)
        if changed:
            return changed
    kind = rng.choice(["truncate", "bytes", "word"])
    if kind == "truncate" or len(data) < 8:
        cut = rng.randrange(len(data)) if data else 0
        return f"cut to {cut} bytes", data[:cut]
    changed = bytearray(data)
    if kind == "bytes":
        offsets = [rng.randrange(len(data)) for _ in range(rng.randrange(1, 9))]
        for offset in offsets:
            changed[offset] = rng.randrange(256)
        return f"bytes changed at {offsets}", bytes(changed)
    # A length or count in a header is most often near the start.
    offset = rng.randrange(min(len(data) - 4, 256))
    value = rng.choice([0, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x10000])
    changed[offset:offset + 4] = struct.pack("<I", value)
    return f"4 bytes at {offset} -> {value:#x}", bytes(changed)


def list_files(content):
    files = []
    for folder, _, names in os.walk(content):
        for name in names:
            files.append(os.path.relpath(os.path.join(folder, name), content))
    return sorted(files)


def choose_mutation(rng, content, files):
    yaml_files = [f for f in files if f.endswith(".yaml")]
    other_files = [f for f in files if f.endswith((".glb", ".png", ".wav", ".otf", ".ttf"))]
    while True:
        path = rng.choice(yaml_files if rng.random() < 0.75 else other_files)
        with open(os.path.join(content, path), "rb") as file:
            data = file.read()
        if path.endswith(".yaml"):
            text = data.decode("utf-8")
            description, changed, extra = rng.choice(yaml_mutations(rng, path, text))()
            files = {path: changed.encode("utf-8", "surrogateescape")}
            files.update(extra)
            return Mutation(path, description, files)
        if data:
            description, changed = binary_mutation(rng, path, data)
            return Mutation(path, description, {path: changed})


def copy_content(content, target, mutation):
    """Links the unchanged files and writes the changed ones anew, so the original folder is never touched."""
    shutil.copytree(content, target, copy_function=os.link)
    for path, data in mutation.files.items():
        full = os.path.join(target, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        if os.path.exists(full):
            os.unlink(full)
        with open(full, "wb") as file:
            file.write(data)


def plays(rng, path, share):
    """The playtest command lines that play what the file belongs to, after the content check. A level or scene is
    always played; a file that many share is played in a share of the cases, as the check already loads it."""
    level = re.fullmatch(r"levels/(\d+)\.yaml", path)
    if level:
        number = str(int(level.group(1)) - 1)
        return [["levels", number, number]]
    scene = re.fullmatch(r"scenes/(\w+)\.yaml", path)
    if scene:
        return [["run", "--scene", scene.group(1), "-"]]
    if rng.random() >= share:
        return []
    if path.startswith(("levels/", "roads/", "themes/", "obstacles/", "props/", "play/", "vehicles/", "garage/")):
        return [["levels", "0", "0"]]
    return [["run", "-"]]


def run_one(command, options, script):
    """Runs playtest with the limits; gives the verdict, or None for a clean run or refusal."""
    environment = dict(os.environ)
    if options.sanitized:
        environment["ASAN_OPTIONS"] = ":".join(
            filter(None, [environment.get("ASAN_OPTIONS"), f"hard_rss_limit_mb={options.memory}",
                          "detect_leaks=0"]))

    def limit():
        if not options.sanitized:
            cap = options.memory * 1024 * 1024
            resource.setrlimit(resource.RLIMIT_AS, (cap, cap))
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))

    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               env=environment, preexec_fn=limit, start_new_session=True)
    try:
        _, errors = process.communicate(script.encode(), timeout=options.timeout)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.communicate()
        return f"hang: no end within {options.timeout} s", ""
    log = errors.decode("utf-8", "replace")
    status = process.returncode
    if any(text in log for text in SANITIZER_TEXTS):
        line = next(l for l in log.splitlines() if any(text in l for text in SANITIZER_TEXTS))
        return f"sanitizer: {line.strip()[:200]}", log
    if "bad_alloc" in log or "out of memory" in log or "hard rss limit" in log:
        return "memory: over the cap", log
    if status < 0:
        return f"crash: signal {-status} ({signal.Signals(-status).name})", log
    if status not in (0, 1):
        return f"crash: status {status}", log
    for line in log.splitlines():
        if line.startswith("error:") and any(text in line for text in LIBRARY_TEXTS):
            return f"leak: {line[:200]}", log
    return None, log


def run_case(options, content, files, index):
    rng = random.Random(f"{options.seed}/{index}")
    mutation = choose_mutation(rng, content, files)
    work = tempfile.mkdtemp(prefix="hairpin-fuzz-")
    try:
        target = os.path.join(work, "content")
        copy_content(content, target, mutation)
        playtest = os.path.join(options.build, "playtest")
        commands = [[playtest, "content", "--content", target]]
        commands += [[playtest] + play[:1] + ["--content", target] + play[1:] for play in plays(rng, mutation.path, options.play_share)]
        for command in commands:
            script = f"wait {options.play_seconds}\n" if command[-1] == "-" else ""
            verdict, log = run_one(command, options, script)
            if verdict:
                return index, mutation, verdict, command, log, work
        return index, mutation, None, None, "", work
    finally:
        if not options.keep:
            shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", help="the build folder, with playtest and content/")
    parser.add_argument("--cases", type=int, default=300, help="how many cases (300)")
    parser.add_argument("--seed", type=int, default=1, help="picks the mutations (1)")
    parser.add_argument("--case", type=int, help="run only this case")
    parser.add_argument("--first", type=int, default=0, help="the number of the first case (0)")
    parser.add_argument("--jobs", type=int, default=max(4, (os.cpu_count() or 8) // 2),
                        help="cases at once (half the cores, at least 4)")
    parser.add_argument("--timeout", type=float, default=0, help="seconds for one run (20, or 60 sanitized)")
    parser.add_argument("--memory", type=int, default=1536, help="the memory cap of one run, in MiB (1536)")
    parser.add_argument("--play-seconds", type=float, default=3, help="how long a scene is played (3)")
    parser.add_argument("--play-share", type=float, default=0.35,
                        help="the share of cases on other files that also play (0.35)")
    parser.add_argument("--keep", action="store_true", help="keep each case's folder, and print where it is")
    parser.add_argument("--quiet", action="store_true", help="print only failing cases and the summary")
    options = parser.parse_args()
    for name, value in [("--cases", options.cases), ("--jobs", options.jobs), ("--memory", options.memory)]:
        if value < 1:
            parser.error(f"{name} must be at least 1")

    content = os.path.join(options.build, "content")
    if not os.path.isdir(content):
        parser.error(f"{content} is not a folder")
    cache = os.path.join(options.build, "CMakeCache.txt")
    options.sanitized = os.path.exists(cache) and re.search(r"^HAIRPIN_SANITIZE:BOOL=(ON|TRUE|1)", open(cache).read(),
                                                            re.M | re.I) is not None
    options.timeout = options.timeout or (60 if options.sanitized else 20)

    files = list_files(content)
    cases = [options.case] if options.case is not None else range(options.first, options.first + options.cases)
    failures = []
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        jobs = [pool.submit(run_case, options, content, files, index) for index in cases]
        for job in concurrent.futures.as_completed(jobs):
            index, mutation, verdict, command, log, work = job.result()
            where = f" [{work}]" if options.keep else ""
            if verdict:
                failures.append(index)
                print(f"FAIL case {index}: {mutation.path}: {mutation.description}: {verdict}{where}", flush=True)
                print(f"  repeat: {sys.argv[0]} {options.build} --seed {options.seed} --case {index} --keep")
                print(f"  ran: {' '.join(command[1:])}")
            elif not options.quiet:
                print(f"pass case {index}: {mutation.path}: {mutation.description}{where}", flush=True)
    seconds = time.monotonic() - started
    print(f"{len(cases)} cases with seed {options.seed} in {seconds:.0f} s: {len(failures)} failed"
          + (f" ({', '.join(map(str, sorted(failures)))})" if failures else ""))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
