"""Turns a CMake compile database into one syntax-only compiler command per library source.

Usage: syntax_commands.py COMPILE_COMMANDS.json SOURCE_ROOT OUT_DIR [COMPILER]
The build folder's welmo_unity_libraries.txt names the libraries and test folders; sources of
benchmarks, programs and generated files are left out, and so is the source that opens each
unity file (welmo_unity_first.txt): the unity build compiles it ahead of its neighbours, so it
is checked there. Writes into OUT_DIR:
  external.h     the Qt, standard, system and library headers that the sources include at
                 least three times,
                 and those of the tests' precompiled header, which the tests may use without
                 including them (project headers never: those are what the check is about);
  core.h         external.h without the large libraries (GoogleTest, QtTest, httplib, json,
                 libxml2, xmlsec, OpenSSL, curl, CUPS, libzip): a library source that
                 includes none of them itself gets this smaller header, cheaper to load (a
                 test source keeps external.h, whose GoogleTest its build header gives it);
  pch.sh         the commands that precompile both with every library's flags;
  commands.txt   one shell command a line: a source compiled alone, syntax only, with its
                 own flags and its precompiled header in front; a source whose key is in
                 the record (RECORD, below) is left out, since it passed as it stands;
  keys.txt       "key path" for every source of the check, sorted by path: what
                 `check-includes --record` keeps as the record once they all pass.
A source's key (key) hashes the compiler's version, the source's own flags and the flags
every source is compiled with (all libraries' defines and include folders, the common flags)
with the folders made relative, the text of the precompiled headers, its text and the text of
every project header it reaches through quoted includes (resolved through its own folders,
then the shared ones). Whatever can change whether the source compiles alone changes the
key, so a recorded key means that exact source already compiled on its own.
Usage with a record: syntax_commands.py ... COMPILER RECORD (RECORD may be missing or empty:
then every source is checked).
COMPILER (default: the build's) is the compiler of the check. With clang the header's
templates are instantiated once in the precompiled header (-fpch-instantiate-templates), so a
source pays only for its own code: several times cheaper than GCC, whose precompiled header
makes every source instantiate the whole header again. The check reports errors only;
warnings are the build's business.
"""
import collections
import hashlib
import json
import os
import re
import shlex
import sys

INCLUDE = re.compile(r"^\s*#\s*include\s*<([^>]+)>", re.M)
QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
# The libraries whose headers cost most to load; a source that includes one of them itself,
# or a test source, gets the whole external.h precompiled.
LARGE = re.compile(r"^(gtest/|gmock/|QTest|QSignalSpy|httplib\.h$|nlohmann/|libxml/|xmlsec/|openssl/|curl/|cups/|zip\.h$)")


def own_includes(source):
    found = set()
    for path in (source, os.path.splitext(source)[0] + ".h"):
        if os.path.exists(path):
            with open(path, encoding="utf-8", errors="replace") as f:
                found.update(INCLUDE.findall(f.read()))
    return found


def external_headers(sources):
    counts = collections.Counter()
    for source in sources:
        counts.update(own_includes(source))
    qt = re.compile(r"^Q[A-Za-z]+$")
    # The standard headers, the system's and the libraries' (json, httplib, OpenSSL, libxml2 ...):
    # each is parsed once in the precompiled header instead of again in every source.
    other = re.compile(r"^[a-z0-9_]+(/[a-z0-9_]+)*(\.hp?p?)?$")
    return sorted(h for h, n in counts.items() if n >= 3 and (qt.match(h) or other.match(h)))


def quoted_closure(source, folders):
    """The source and every file it reaches through quoted includes, resolved as the compiler
    would (the including file's folder, then the -I folders); a name found nowhere (a file the
    build generates) is kept as a name."""
    seen, names, todo = {}, set(), [source]
    while todo:
        path = todo.pop()
        if path in seen:
            continue
        try:
            with open(path, "rb") as f:
                text = f.read()
        except OSError:
            continue
        seen[path] = text
        for name in QUOTED.findall(text.decode("utf-8", errors="replace")):
            for folder in [os.path.dirname(path)] + folders:
                candidate = os.path.realpath(os.path.join(folder, name))
                if os.path.isfile(candidate):
                    todo.append(candidate)
                    break
            else:
                names.add(name)
    return seen, names


def include_folders(args):
    folders, i = [], 0
    while i < len(args):
        if args[i] in ("-I", "-isystem") and i + 1 < len(args):
            folders.append(args[i + 1])
            i += 1
        elif args[i].startswith("-I"):
            folders.append(args[i][2:])
        i += 1
    return folders


def key(source, args, root, build, compiler_version, shared=(), shared_texts=()):
    """What decides whether the source compiles on its own, hashed (see the module's text).
    `shared` are the arguments every source of the check is compiled with beside its own (the
    defines and include folders of all libraries, the common flags), `shared_texts` the text of
    the precompiled headers put in front of it: both change how the source compiles, so both are
    in its key, and its quoted includes are resolved through its own folders and then the shared
    ones, in the compiler's order."""
    relative = lambda a: a.replace(build, "@build").replace(root, "@root")
    files, generated = quoted_closure(source, include_folders(args) + include_folders(["", *shared]))
    h = hashlib.sha256()
    h.update(compiler_version.encode() + b"\0")
    h.update("\0".join(relative(a) for a in args[1:-1]).encode() + b"\0")
    h.update("\0".join(relative(a) for a in shared).encode() + b"\0")
    for text in shared_texts:
        h.update(text.encode() + b"\0")
    for path in sorted(files):
        h.update(relative(path).encode() + b"\0" + files[path] + b"\0")
    h.update("\0".join(sorted(generated)).encode())
    return h.hexdigest()


def compiler_version(compiler):
    import subprocess
    try:
        return subprocess.run([compiler, "--version"], capture_output=True, text=True,
                              check=True).stdout.splitlines()[0]
    except (OSError, subprocess.CalledProcessError, IndexError):
        return compiler


def read_record(path):
    if not path or not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        return {line.split()[0] for line in f if line.strip() and not line.startswith("#")}


def strip_output(args):
    kept, skip = [], False
    for a in args:
        if skip:
            skip = False
        elif a in ("-o", "-MT", "-MF"):
            skip = True
        elif a in ("-c", "-MD"):
            continue
        else:
            kept.append(a)
    return kept


def main():
    database, root, out = sys.argv[1], os.path.realpath(sys.argv[2]), sys.argv[3]
    build = os.path.dirname(os.path.realpath(database))
    with open(os.path.join(build, "welmo_unity_libraries.txt"), encoding="utf-8") as f:
        libraries = set(f.read().split())
    with open(os.path.join(build, "welmo_unity_first.txt"), encoding="utf-8") as f:
        first = {os.path.realpath(p) for p in f.read().split()}
    with open(database, encoding="utf-8") as f:
        entries = json.load(f)
    jobs, pch_headers = [], set()
    for entry in entries:
        source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        if not source.startswith(root + os.sep) or source.startswith(build + os.sep):
            continue
        args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        target = re.search(r"CMakeFiles/([^/]+)\.dir/", args[args.index("-o") + 1] if "-o" in args else "")
        if not target or target.group(1) not in libraries or source in first or source in {j[1] for j in jobs}:
            continue
        if os.path.basename(args[0]) == "ccache":
            args = args[1:]
        args = strip_output(args)
        # A source's precompiled header (the build's, GCC's: the libraries' or the tests') is
        # replaced by its headers in external.h.
        test = False
        if "-include" in args and args[args.index("-include") + 1].endswith("cmake_pch.hxx"):
            i = args.index("-include")
            with open(args[i + 1], encoding="utf-8") as f:
                pch_headers.update(INCLUDE.findall(f.read()))
            test = "welmo_test_pch" in args[i + 1]
            args = [a for a in args[:i] + args[i + 2:] if a != "-Winvalid-pch"]
        jobs.append((entry["directory"], source, args, test))

    # The flags of every library together, so that one precompiled header serves them all:
    # each source keeps its own flags and gets the others' macros and include folders after
    # them (the header is valid only where its macros are defined alike).
    defines, folders = [], []
    for _, source, args, _ in jobs:
        i = 1
        while i < len(args):
            a = args[i]
            if a in ("-I", "-isystem", "-D"):
                pair = [a, args[i + 1]]
                i += 1
            elif a.startswith(("-I", "-D")):
                pair = [a]
            else:
                pair = None
            if pair:
                target_list = defines if pair[0].startswith("-D") else folders
                if pair not in target_list:
                    target_list.append(pair)
            i += 1
    common = [a for _, _, args, _ in jobs[:1] for a in args[1:]
              if a.startswith(("-std=", "-f", "-g", "-W"))]
    os.makedirs(out, exist_ok=True)
    header, core = os.path.join(out, "external.h"), os.path.join(out, "core.h")
    headers = external_headers([j[1] for j in jobs])
    headers += sorted(pch_headers - set(headers))
    with open(header, "w", encoding="utf-8") as f:
        f.write("".join("#include <%s>\n" % h for h in headers))
    with open(core, "w", encoding="utf-8") as f:
        f.write("".join("#include <%s>\n" % h for h in headers if not LARGE.match(h)))
    compiler = sys.argv[4] if len(sys.argv) > 4 else jobs[0][2][0]
    clang = "clang" in os.path.basename(compiler)
    # No debug information (nothing is generated) and no warnings (the build reports those).
    common = [a for a in common if not a.startswith(("-g", "-W"))] + ["-w"]
    flat = lambda pairs: [x for p in pairs for x in p]
    if clang:
        make_pch = ["-fpch-instantiate-templates"]
        pch_of = lambda h: h + ".pch"
        use_pch = lambda h: ["-include-pch", h + ".pch"]
    else:
        make_pch = []
        pch_of = lambda h: h + ".gch"
        use_pch = lambda h: ["-Winvalid-pch", "-include", h]
    with open(os.path.join(out, "pch.sh"), "w", encoding="utf-8") as f:
        for h in (header, core):
            f.write(shlex.join([compiler] + flat(defines) + flat(folders) + common + make_pch +
                               ["-x", "c++-header", h, "-o", pch_of(h)]) + "\n")
    version = compiler_version(compiler)
    record = read_record(sys.argv[5] if len(sys.argv) > 5 else None)
    # What every source is compiled with beside its own flags: in each key too.
    shared = flat(defines) + flat(folders) + common
    texts = []
    for h in (header, core):
        with open(h, encoding="utf-8") as f:
            texts.append(f.read())
    keys = {source: key(source, args, root, build, version, shared, texts) for _, source, args, _ in jobs}
    with open(os.path.join(out, "keys.txt"), "w", encoding="utf-8") as f:
        for source in sorted(keys, key=lambda s: os.path.relpath(s, root)):
            f.write("%s %s\n" % (keys[source], os.path.relpath(source, root)))
    with open(os.path.join(out, "commands.txt"), "w", encoding="utf-8") as f:
        for directory, source, args, test in jobs:
            if keys[source] in record:
                continue
            # Nor optimization: the precompiled header is made without it, and a library built
            # optimized in Debug (OPTIMIZED) would not match it.
            own = [a for a in args[1:-1] if not a.startswith(("-g", "-W", "-O"))]
            large = test or any(LARGE.match(h) for h in own_includes(source))
            command = ([compiler] + own + flat(defines) + flat(folders) + ["-w"] +
                       use_pch(header if large else core) + ["-fsyntax-only", args[-1]])
            f.write("cd %s && exec %s\n" % (shlex.quote(directory), shlex.join(command)))


if __name__ == "__main__":
    main()
