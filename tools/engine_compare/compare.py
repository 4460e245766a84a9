#!/usr/bin/env python3
"""Runs the engine's own parser and our reader on the same templates and
compares what they read (a developer tool; see README.md).

    tools/engine_compare/compare.py                      5,000 cases in each mode
    tools/engine_compare/compare.py --cases 20000 --modes dede,field --seed 7

Before the generated cases, every mode also runs the recorded example
templates of the facts folder. Cases that differ are kept, one folder each,
under --keep (default /tmp/engine_compare/<seed>): input.tpl, engine.out,
engine.err, engine.rc, ours.out, why.txt and replay.sh.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import time
from pathlib import Path

import generate

HERE = Path(__file__).resolve().parent
REPO = HERE.parent.parent
DEFAULT_FACTS = Path(os.environ.get("DEDECMS_FACTS", "/work/shared/dedecms"))
DEFAULT_BUILD = Path("/tmp/build-engine-compare")

# Our flags (engine_dump) per mode; the engine's side takes the same flags
# without --member, through the script of ENGINE_SCRIPT.
MODE_FLAGS = {
    "dede": [],
    "dede-hex": ["--hex"],
    "field": ["--field"],
    "field-hex": ["--field", "--hex"],
    "member": ["--member"],
    "member-hex": ["--member", "--hex"],
}


def engine_script(mode):
    """The facts folder's script that runs the engine of this mode."""
    return "dedeparse2.php" if mode.startswith("member") else "dedeparse.php"


def engine_flags(mode):
    return [f for f in MODE_FLAGS[mode] if f != "--member"]


# The engines' message when a tag has no end; the name is raw bytes. The
# first engine says "Tag", the second "Tpl".
ENGINE_ERROR = re.compile(rb"\AT(?:ag|pl) Character postion (\d+), '(.*)' Error\xef\xbc\x81<br />\r\n\Z", re.S)
# PHP's warnings on the second engine's side (stderr, not the engine's output):
# its name loop reads past the end of a text that ends inside a name, and
# dedeparse2.php reads the member "items" that the engine never sets on a tag
# whose head it did not parse (empty or over 1,024 bytes).
SCRIPT_NOTICE = re.compile(rb"^PHP Warning:  (?:Undefined property: TagAttribute::\$items|"
                           rb"Uninitialized string offset -?\d+) in [^\n]*\n", re.M)
TIMEOUT_SECONDS = 30


def build_engine_dump(build_dir):
    """Builds engine_dump on its own (no Qt needed) and returns its path."""
    if not (build_dir / "build.ninja").exists():
        subprocess.run(["cmake", "-S", str(HERE), "-B", str(build_dir), "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=Release"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(build_dir), "--target", "engine_dump"], check=True,
                   stdout=subprocess.DEVNULL)
    return build_dir / "engine_dump"


def run(cmd, data):
    try:
        p = subprocess.run(cmd, input=data, capture_output=True, timeout=TIMEOUT_SECONDS)
        return p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        return "timeout", b"", b""


def lines_of(out):
    lines = out.split(b"\n")
    if lines[-1] == b"":
        lines.pop()
    return lines


def split_stop(lines):
    """Our tag lines and the stop line, if the last line is one."""
    if lines and lines[-1].startswith(b'{"stop":'):
        return lines[:-1], json.loads(lines[-1])
    return lines, None


def stop_name_matches(mode, engine_name, our_stop, engine_dump, data):
    if mode.endswith("hex"):
        return our_stop["stop"] == engine_name.hex()
    try:
        return our_stop["stop"] == engine_name.decode("utf-8")
    except UnicodeDecodeError:
        pass
    # The plain dump shows an invalid name with replacement characters; the
    # exact bytes are compared through the hex form of the same reading.
    flags = MODE_FLAGS[mode] + ["--hex"]
    rc, out, _ = run([str(engine_dump)] + flags, data)
    if rc != 0 or not out:
        return False
    last = json.loads(lines_of(out)[-1])
    return last.get("stop") == engine_name.hex()


def line_difference(n, engine_line, our_line):
    """Which members of the n-th tag line differ."""
    try:
        a, b = json.loads(engine_line), json.loads(our_line)
        fields = [k for k in ("name", "attrs", "inner", "start", "end") if a.get(k) != b.get(k)]
    except ValueError:
        fields = []
    return "tag %d differs in %s" % (n, "+".join(fields) or "its bytes")


def compare(mode, data, php, facts, engine_dump):
    """None when both read the template alike, otherwise why they differ."""
    flags = MODE_FLAGS[mode]
    e_rc, e_out, e_err = run([php, str(facts / engine_script(mode))] + engine_flags(mode), data)
    o_rc, o_out, o_err = run([str(engine_dump)] + flags, data)
    result = {"engine": (e_rc, e_out, e_err), "ours": (o_rc, o_out, o_err)}
    if e_rc not in (0, 1):
        return "the engine's script failed (exit %s)" % e_rc, result
    if o_rc != 0:
        return "engine_dump failed (exit %s)" % o_rc, result
    our_lines, our_stop = split_stop(lines_of(o_out))
    engine_lines = lines_of(e_out)
    if mode.startswith("member"):
        # dedeparse2.php prints the stop line itself; it is checked below
        # against the message. PHP's warnings are no reading of the engine.
        engine_lines, _ = split_stop(engine_lines)
        e_err = SCRIPT_NOTICE.sub(b"", e_err)
    if engine_lines != our_lines:
        for n, (a, b) in enumerate(zip(engine_lines, our_lines), 1):
            if a != b:
                return line_difference(n, a, b), result
        return "the engine keeps %d tags, we %d" % (len(engine_lines), len(our_lines)), result
    if e_rc == 0:
        if e_err:
            return "the engine printed on stderr with exit 0", result
        if our_stop is not None:
            return "we stop with an error, the engine reads to the end", result
        return None, result
    m = ENGINE_ERROR.match(e_err)
    if not m:
        return "unexpected engine message", result
    if our_stop is None:
        return "the engine stops with an error, we do not", result
    if our_stop.get("at") != int(m.group(1)):
        return "the engine stops at another offset", result
    if not stop_name_matches(mode, m.group(2), our_stop, engine_dump, data):
        return "the stop names differ", result
    return None, result


def keep_case(folder, mode, data, why, result, facts, engine_dump):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "input.tpl").write_bytes(data)
    e_rc, e_out, e_err = result["engine"]
    o_rc, o_out, o_err = result["ours"]
    (folder / "engine.out").write_bytes(e_out)
    (folder / "engine.err").write_bytes(e_err)
    (folder / "engine.rc").write_text("%s\n" % e_rc)
    (folder / "ours.out").write_bytes(o_out + (b"\n--- stderr, exit %s ---\n" % str(o_rc).encode() + o_err
                                               if o_err or o_rc != 0 else b""))
    (folder / "why.txt").write_text("%s: %s\n" % (mode, why))
    (folder / "replay.sh").write_text(
        "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n"
        "php %s %s < input.tpl; echo \"engine exit $?\"\n"
        "%s %s < input.tpl\n" % (facts / engine_script(mode), " ".join(engine_flags(mode)), engine_dump,
                                  " ".join(MODE_FLAGS[mode])))
    (folder / "replay.sh").chmod(0o755)


def example_cases(facts):
    folder = facts / "examples"
    return [p.read_bytes() for p in sorted(folder.glob("*.tpl"))] if folder.is_dir() else []


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--cases", type=int, default=5000, help="generated cases per mode (default 5000)")
    ap.add_argument("--modes", default=",".join(generate.MODES), help="comma-separated: " + ", ".join(generate.MODES))
    ap.add_argument("--seed", default="1", help="seed of the generator (default 1)")
    ap.add_argument("--first", type=int, default=0, help="index of the first generated case (default 0)")
    ap.add_argument("--jobs", type=int, default=2, help="cases run at the same time (default 2)")
    ap.add_argument("--facts", type=Path, default=DEFAULT_FACTS, help="the facts folder with dedeparse.php")
    ap.add_argument("--php", default="php")
    ap.add_argument("--engine-dump", type=Path, help="a built engine_dump (default: build one in %s)" % DEFAULT_BUILD)
    ap.add_argument("--keep", type=Path, help="where differing cases go (default /tmp/engine_compare/<seed>)")
    ap.add_argument("--no-examples", action="store_true", help="skip the recorded example templates")
    args = ap.parse_args()
    sys.stdout.reconfigure(line_buffering=True)

    modes = [m for m in args.modes.split(",") if m]
    unknown = [m for m in modes if m not in generate.MODES]
    if unknown:
        ap.error("unknown mode %s" % ", ".join(unknown))
    for script in sorted({engine_script(m) for m in modes}):
        if not (args.facts / script).is_file():
            ap.error("%s not found (the facts folder; set --facts or DEDECMS_FACTS)" % (args.facts / script))
    if shutil.which(args.php) is None:
        ap.error("php-cli is needed: apt-get install php-cli")
    engine_dump = args.engine_dump or build_engine_dump(DEFAULT_BUILD)
    keep = args.keep or Path("/tmp/engine_compare") / str(args.seed)
    if keep.exists():
        shutil.rmtree(keep)
    keep.mkdir(parents=True)

    examples = [] if args.no_examples else example_cases(args.facts)
    jobs = []
    for mode in modes:
        jobs += [(mode, "example-%03d" % i, lambda d=d: d) for i, d in enumerate(examples)]
        jobs += [(mode, str(i), lambda m=mode, i=i: generate.make_case(m, args.seed, i))
                 for i in range(args.first, args.first + args.cases)]

    def one(job):
        mode, name, make = job
        data = make()
        why, result = compare(mode, data, args.php, args.facts, engine_dump)
        if why is not None:
            keep_case(keep / "differ" / ("%s-%s" % (mode, name)), mode, data, why, result, args.facts, engine_dump)
        tags = len(lines_of(result["engine"][1]))
        return mode, name, why, tags, result["engine"][0] == 1

    counts = {m: [0, 0] for m in modes}
    tags = {m: 0 for m in modes}
    stops = {m: 0 for m in modes}
    reasons = {}
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for done, (mode, name, why, kept, stopped) in enumerate(pool.map(one, jobs), 1):
            counts[mode][why is not None] += 1
            tags[mode] += kept
            stops[mode] += stopped
            if why is not None:
                reasons.setdefault(why, []).append("%s-%s" % (mode, name))
            if done % 2000 == 0:
                print("... %d/%d cases, %d differ, %.0f s" % (done, len(jobs), sum(c[1] for c in counts.values()),
                                                                 time.monotonic() - started), file=sys.stderr)

    for mode in modes:
        agree, differ = counts[mode]
        print("%-11s %d cases: %d agree, %d differ   (the engine kept %d tags and stopped with its error in %d cases)"
              % (mode, agree + differ, agree, differ, tags[mode], stops[mode]))
    agree = sum(c[0] for c in counts.values())
    differ = sum(c[1] for c in counts.values())
    print("%d cases: %d agree, %d differ (seed %s, %.0f s)" % (agree + differ, agree, differ, args.seed,
                                                               time.monotonic() - started))
    for why, names in sorted(reasons.items(), key=lambda kv: -len(kv[1])):
        print("  %5d  %s  (e.g. %s)" % (len(names), why, names[0]))
    if differ:
        print("differing cases kept in %s" % keep)
    else:
        keep.rmdir()
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
