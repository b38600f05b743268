#!/usr/bin/env python3
"""The layer check of scripts/check-layers.

Reads the build's declarations from the CMakeLists.txt files (from the top one down its
add_subdirectory calls, evaluating the few commands the folders use: set, list, file(GLOB),
foreach, if, get_filename_component, option): every library of welmo_library/add_library with
its sources and its PUBLIC and PRIVATE libraries (target_link_libraries included), every test
suite of welmo_test/welmo_tests_in_folder, every benchmark and program. Each project header
belongs to one library: the library that lists it, else the library that compiles the .cpp
of the same name, else the library whose sources come from the header's folder (the lowest,
when two share a folder). A source or header of target T may include a header of library L
only when T is L or T reaches L: L is among T's declared libraries, or among the PUBLIC
libraries of one it reaches. Each offence is one line; circles between libraries are
offences too.

`--mape [prefix]` prints instead the circles between the folders of the include graph (the
folders of one library that include each other), the edges of each circle with one include
that makes it.
"""

import collections
import fnmatch
import os
import re
import sys

FALSE_WORDS = {"", "0", "OFF", "NO", "FALSE", "N", "IGNORE", "NOTFOUND"}
TRUE_WORDS = {"1", "ON", "YES", "TRUE", "Y"}
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.M)
SKIP_DIRS = {".git", ".ci", "node_modules"}
OPTION_WORDS = {"OPTIMIZED", "DATABASE", "GUI", "SLOW", "TIMEOUT"}


class Target:
    def __init__(self, name, kind, folder):
        self.name = name
        self.kind = kind  # library, test, program
        self.folder = folder
        self.sources = []
        self.public = []
        self.private = []

    def declared(self):
        return self.public + self.private


# ---------------------------------------------------------------- the CMake reader


def tokenize(text):
    """Commands of a CMake file: (name, [(argument, quoted)], line)."""
    commands = []
    i = 0
    n = len(text)
    line = 1
    command = re.compile(r"[ \t]*([A-Za-z_][A-Za-z0-9_]*)[ \t]*\(")
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            continue
        if c in " \t\r":
            i += 1
            continue
        if c == "#":
            if text.startswith("#[", i):
                m = re.match(r"#\[(=*)\[", text[i:])
                if m:
                    end = text.find("]" + m.group(1) + "]", i)
                    line += text.count("\n", i, end)
                    i = end + len(m.group(1)) + 2
                    continue
            end = text.find("\n", i)
            i = n if end < 0 else end
            continue
        m = command.match(text, i)
        if not m:
            raise SyntaxError(f"line {line}: cannot read '{text[i:i + 30]}'")
        name = m.group(1).lower()
        start_line = line
        i = m.end()
        args = []
        depth = 0
        while True:
            if i >= n:
                raise SyntaxError(f"line {start_line}: unclosed ({name}")
            c = text[i]
            if c == "\n":
                line += 1
                i += 1
            elif c in " \t\r":
                i += 1
            elif c == "#":
                end = text.find("\n", i)
                i = n if end < 0 else end
            elif c == "(":
                depth += 1
                args.append(("(", False))
                i += 1
            elif c == ")":
                if depth == 0:
                    i += 1
                    break
                depth -= 1
                args.append((")", False))
                i += 1
            elif c == '"':
                j = i + 1
                value = []
                while text[j] != '"':
                    if text[j] == "\\" and j + 1 < n:
                        if text[j + 1] == "\n":
                            j += 2
                            continue
                        value.append(text[j:j + 2])
                        j += 2
                        continue
                    value.append(text[j])
                    j += 1
                chunk = "".join(value)
                line += chunk.count("\n")
                args.append((chunk, True))
                i = j + 1
            elif c == "[" and re.match(r"\[(=*)\[", text[i:]):
                m2 = re.match(r"\[(=*)\[", text[i:])
                close = "]" + m2.group(1) + "]"
                end = text.find(close, i)
                chunk = text[i + len(m2.group(0)):end]
                line += chunk.count("\n")
                args.append((chunk, True))
                i = end + len(close)
            else:
                j = i
                while j < n and text[j] not in ' \t\r\n()#"':
                    if text[j] == "\\":
                        j += 1
                    j += 1
                args.append((text[i:j], False))
                i = j
        commands.append((name, args, start_line))
    return commands


class Reader:
    def __init__(self, root):
        self.root = root
        self.targets = {}
        self.order = []
        self.errors = []

    # Variables: ${NAME} inside out; $<...> and $ENV{...} are left as they are.
    def expand(self, value, scope):
        pattern = re.compile(r"\$\{([^${}]*)\}")
        while True:
            new = pattern.sub(lambda m: scope.get(m.group(1), ""), value)
            if new == value:
                return new
            value = new

    def arguments(self, args, scope):
        out = []
        for value, quoted in args:
            value = self.expand(value, scope)
            if quoted:
                out.append(value)
            elif value != "":
                out.extend(v for v in split_list(value) if v != "")
        return out

    def read(self, folder, scope):
        path = os.path.join(folder, "CMakeLists.txt")
        scope = dict(scope)
        scope["CMAKE_CURRENT_SOURCE_DIR"] = folder
        scope["CMAKE_CURRENT_LIST_DIR"] = folder
        try:
            with open(path, encoding="utf-8") as f:
                commands = tokenize(f.read())
            self.run(commands, 0, len(commands), scope, folder)
        except (OSError, SyntaxError, IndexError, re.error) as error:
            self.errors.append(f"{os.path.relpath(path, self.root)}: ne čita se ({error})")

    def block_end(self, commands, start, opener, closer):
        depth = 0
        for k in range(start, len(commands)):
            name = commands[k][0]
            if name == opener:
                depth += 1
            elif name == closer:
                depth -= 1
                if depth == 0:
                    return k
        raise SyntaxError(f"{opener} without {closer}")

    def run(self, commands, start, end, scope, folder):
        k = start
        while k < end:
            name, args, line = commands[k]
            if name == "foreach":
                close = self.block_end(commands, k, "foreach", "endforeach")
                words = self.arguments(args, scope)
                variable, items = words[0], words[1:]
                if items[:1] == ["IN"]:
                    values = []
                    mode = None
                    for word in items[1:]:
                        if word in ("LISTS", "ITEMS"):
                            mode = word
                        elif mode == "LISTS":
                            values.extend(split_list(scope.get(word, "")))
                        else:
                            values.append(word)
                    items = [v for v in values if v != ""]
                for item in items:
                    scope[variable] = item
                    if self.run(commands, k + 1, close, scope, folder) == "break":
                        break
                k = close + 1
                continue
            if name == "if":
                close = self.block_end(commands, k, "if", "endif")
                # The branches at this depth: if, elseif..., else.
                branches = []
                depth = 0
                current = (args, k + 1)
                for j in range(k + 1, close):
                    inner = commands[j][0]
                    if inner == "if":
                        depth += 1
                    elif inner == "endif":
                        depth -= 1
                    elif depth == 0 and inner in ("elseif", "else"):
                        branches.append((current[0], current[1], j))
                        current = (commands[j][1] if inner == "elseif" else None, j + 1)
                branches.append((current[0], current[1], close))
                for condition, first, last in branches:
                    if condition is None or self.condition(condition, scope):
                        result = self.run(commands, first, last, scope, folder)
                        if result:
                            return result
                        break
                k = close + 1
                continue
            if name in ("break", "continue", "return"):
                return name
            self.command(name, args, scope, folder, line)
            k += 1
        return None

    def truth(self, word, scope):
        if word.upper() in TRUE_WORDS or re.fullmatch(r"[1-9][0-9]*", word):
            return True
        if word.upper() in FALSE_WORDS or word.endswith("-NOTFOUND"):
            return False
        value = scope.get(word)
        if value is None:
            return False
        return not (value.upper() in FALSE_WORDS or value.endswith("-NOTFOUND"))

    def condition(self, args, scope):
        words = []
        for value, quoted in args:
            words.append((self.expand(value, scope), quoted))
        position = [0]

        def peek():
            return words[position[0]][0] if position[0] < len(words) else None

        def take():
            position[0] += 1
            return words[position[0] - 1]

        def value_of(word, quoted):
            return word if quoted else scope.get(word, word)

        def primary():
            word, quoted = take()
            if word == "(" and not quoted:
                result = either()
                take()
                return result
            if word == "NOT" and not quoted:
                return not primary()
            if word == "EXISTS":
                return os.path.exists(take()[0])
            if word == "IS_DIRECTORY":
                return os.path.isdir(take()[0])
            if word in ("TARGET", "DEFINED", "COMMAND", "POLICY"):
                other = take()[0]
                return word == "DEFINED" and other in scope
            following = peek()
            if following in ("STREQUAL", "MATCHES", "EQUAL", "IN_LIST", "LESS", "GREATER", "VERSION_LESS"):
                take()
                other, other_quoted = take()
                left = value_of(word, quoted)
                if following == "STREQUAL":
                    return left == value_of(other, other_quoted)
                if following == "MATCHES":
                    return re.search(other, left) is not None
                if following == "IN_LIST":
                    return left in split_list(scope.get(other, ""))
                try:
                    a, b = float(left), float(value_of(other, other_quoted))
                except ValueError:
                    return False
                return {"EQUAL": a == b, "LESS": a < b, "GREATER": a > b}.get(following, False)
            return self.truth(word, scope) if not quoted else self.truth(word, {})

        def both():
            result = primary()
            while peek() == "AND":
                take()
                right = primary()
                result = result and right
            return result

        def either():
            result = both()
            while peek() == "OR":
                take()
                right = both()
                result = result or right
            return result

        if not words:
            return False
        return either()

    def absolute(self, path, folder):
        return os.path.normpath(path if os.path.isabs(path) else os.path.join(folder, path))

    def target(self, name, kind, folder):
        if name in self.targets:
            return self.targets[name]
        target = Target(name, kind, folder)
        self.targets[name] = target
        self.order.append(name)
        return target

    def sources(self, target, names, folder):
        for source in names:
            if "$<" in source:
                continue
            target.sources.append(self.absolute(source, folder))

    def command(self, name, args, scope, folder, line):
        if name in ("set", "option", "list", "file", "get_filename_component", "string"):
            words = self.arguments(args, scope)
        if name == "set":
            if not words:
                return
            values = [w for w in words[1:] if w not in ("PARENT_SCOPE",)]
            if "CACHE" in values:
                values = values[:values.index("CACHE")]
            scope[words[0]] = ";".join(values)
        elif name == "option":
            scope.setdefault(words[0], words[2] if len(words) > 2 else "OFF")
        elif name == "list":
            self.list_command(words, scope)
        elif name == "file":
            self.file_command(words, scope, folder)
        elif name == "get_filename_component":
            variable, path, part = words[0], words[1], words[2]
            if part == "NAME_WE":
                scope[variable] = os.path.basename(path).split(".")[0]
            elif part == "NAME":
                scope[variable] = os.path.basename(path)
            elif part in ("DIRECTORY", "PATH"):
                scope[variable] = os.path.dirname(path)
            elif part in ("ABSOLUTE", "REALPATH"):
                base = words[4] if len(words) > 4 and words[3] == "BASE_DIR" else folder
                scope[variable] = self.absolute(path, base)
        elif name == "string":
            if words and words[0] == "APPEND":
                scope[words[1]] = scope.get(words[1], "") + "".join(words[2:])
        elif name == "add_subdirectory":
            sub = self.arguments(args, scope)[0]
            self.read(self.absolute(sub, folder), scope)
        elif name == "welmo_library":
            self.declare(self.arguments(args, scope), "library", folder,
                         {"SOURCES": "sources", "PUBLIC_LIBS": "public", "PRIVATE_LIBS": "private"})
        elif name == "welmo_test":
            words = self.arguments(args, scope)
            target = self.declare(words, "test", folder, {"SOURCES": "sources", "LIBS": "private"})
            target.private.append("welmo_testmain")
        elif name == "welmo_bench":
            self.declare(self.arguments(args, scope), "program", folder,
                         {"SOURCES": "sources", "LIBS": "private"})
        elif name == "welmo_tests_in_folder":
            words = self.arguments(args, scope)
            prefix = words[0]
            libs = words[words.index("LIBS") + 1:] if "LIBS" in words else []
            for file in sorted(os.listdir(folder)):
                if file.endswith("Test.cpp"):
                    target = self.target(f"{prefix}_{file[:-4]}", "test", folder)
                    target.sources.append(os.path.join(folder, file))
                    target.private.extend(libs + ["welmo_testmain"])
        elif name in ("add_library", "add_executable"):
            words = self.arguments(args, scope)
            if "IMPORTED" in words or "ALIAS" in words or "INTERFACE" in words:
                return
            kind = "library" if name == "add_library" else "program"
            target = self.target(words[0], kind, folder)
            rest = [w for w in words[1:] if w not in ("STATIC", "SHARED", "OBJECT", "EXCLUDE_FROM_ALL", "WIN32")]
            self.sources(target, rest, folder)
        elif name == "target_link_libraries":
            words = self.arguments(args, scope)
            target = self.targets.get(words[0])
            if target is None:
                return
            bucket = target.private if target.kind != "library" else target.public
            for word in words[1:]:
                if word in ("PUBLIC", "INTERFACE"):
                    bucket = target.public if target.kind == "library" else target.private
                elif word == "PRIVATE":
                    bucket = target.private
                else:
                    bucket.append(word)
        elif name == "target_sources":
            words = self.arguments(args, scope)
            target = self.targets.get(words[0])
            if target is not None:
                self.sources(target, [w for w in words[1:] if w not in ("PUBLIC", "PRIVATE", "INTERFACE")], folder)

    def declare(self, words, kind, folder, keys):
        """A target of one of the build's functions; the words of their other options (OPTIMIZED,
        DATABASE, GUI, SLOW, TIMEOUT s) are no sources and no libraries."""
        target = self.target(words[0], kind, folder)
        bucket = None
        for word in words[1:]:
            if word in keys:
                bucket = keys[word]
            elif word in OPTION_WORDS:
                bucket = "value" if word == "TIMEOUT" else None
            elif bucket == "value":
                bucket = None
            elif bucket == "sources":
                self.sources(target, [word], folder)
            elif bucket:
                getattr(target, bucket).append(word)
        return target

    def list_command(self, words, scope):
        action, variable = words[0], words[1]
        values = [v for v in split_list(scope.get(variable, "")) if v != ""]
        if action == "APPEND":
            values.extend(words[2:])
        elif action == "REMOVE_ITEM":
            values = [v for v in values if v not in words[2:]]
        elif action == "FILTER":
            keep = words[2] == "INCLUDE"
            pattern = re.compile(words[4])
            values = [v for v in values if (pattern.search(v) is not None) == keep]
        elif action == "REMOVE_DUPLICATES":
            values = list(dict.fromkeys(values))
        else:
            return
        scope[variable] = ";".join(values)

    def file_command(self, words, scope, folder):
        if words[0] not in ("GLOB", "GLOB_RECURSE"):
            return
        recurse = words[0] == "GLOB_RECURSE"
        variable = words[1]
        relative = None
        directories = not recurse
        patterns = []
        k = 2
        while k < len(words):
            word = words[k]
            if word == "RELATIVE":
                relative = words[k + 1]
                k += 2
                continue
            if word == "LIST_DIRECTORIES":
                directories = words[k + 1].upper() in TRUE_WORDS
                k += 2
                continue
            if word != "CONFIGURE_DEPENDS":
                patterns.append(word)
            k += 1
        found = []
        for pattern in patterns:
            pattern = self.absolute(pattern, folder)
            found.extend(glob(pattern, recurse, directories))
        if relative is not None:
            found = [os.path.relpath(f, relative) for f in found]
        scope[variable] = ";".join(sorted(set(found)))


def split_list(value):
    return value.split(";") if value else []


def glob(pattern, recurse, directories):
    base, name = os.path.split(pattern)
    if recurse:
        out = []
        for dirpath, dirnames, filenames in os.walk(base):
            for f in filenames:
                if fnmatch.fnmatchcase(f, name):
                    out.append(os.path.join(dirpath, f))
        return out
    # Wildcards in the folder part (*/*.cpp) as well.
    parts = pattern.split(os.sep)
    paths = [os.sep] if pattern.startswith(os.sep) else [""]
    for index, part in enumerate(parts):
        if part == "":
            continue
        last = index == len(parts) - 1
        following = []
        for path in paths:
            if any(ch in part for ch in "*?["):
                try:
                    entries = os.listdir(path or ".")
                except OSError:
                    continue
                for entry in sorted(entries):
                    if fnmatch.fnmatchcase(entry, part):
                        full = os.path.join(path, entry)
                        if last and os.path.isdir(full) and not directories:
                            continue
                        if not last and not os.path.isdir(full):
                            continue
                        following.append(full)
            else:
                full = os.path.join(path, part)
                if os.path.exists(full):
                    following.append(full)
        paths = following
    return paths


# ---------------------------------------------------------------- the layer check


def project_files(root):
    files = []
    for dirpath, dirnames, filenames in os.walk(root):
        rel = os.path.relpath(dirpath, root)
        top = rel.split(os.sep)[0]
        dirnames[:] = [d for d in dirnames if d not in SKIP_DIRS and not (rel == "." and d.startswith("build"))]
        if top.startswith("build") or top in SKIP_DIRS:
            continue
        for f in filenames:
            if f.endswith((".h", ".hpp", ".cpp")):
                files.append(os.path.join(dirpath, f))
    return files


def includes_of(path, root, known):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    here = os.path.dirname(path)
    found = []
    for kind, name in INCLUDE.findall(text):
        candidates = [os.path.join(root, name)]
        if kind == '"':
            candidates.insert(0, os.path.join(here, name))
        for candidate in candidates:
            candidate = os.path.normpath(candidate)
            if candidate in known:
                found.append((name, candidate))
                break
    return found


class Layers:
    def __init__(self, root):
        self.root = root
        reader = Reader(root)
        scope = {"CMAKE_SOURCE_DIR": root, "PROJECT_SOURCE_DIR": root, "CMAKE_BINARY_DIR": os.path.join(root, "build")}
        reader.read(root, scope)
        self.errors = list(reader.errors)
        self.targets = reader.targets
        self.order = reader.order
        self.libraries = {n for n, t in self.targets.items() if t.kind == "library"}
        self.files = project_files(root)
        self.known = set(self.files)

    def rel(self, path):
        return os.path.relpath(path, self.root)

    def project(self, names):
        return [n for n in names if n in self.libraries]

    def reach(self, name):
        """The libraries a target may include: itself, its declared ones and what they pass on."""
        target = self.targets[name]
        seen = {name}
        stack = self.project(target.declared())
        while stack:
            library = stack.pop()
            if library in seen:
                continue
            seen.add(library)
            stack.extend(self.project(self.targets[library].public))
        return seen

    def owners(self):
        """Each project file's library: the one that lists it, else the one that compiles the .cpp
        of its name, else the lowest library whose sources come from its folder (or none)."""
        by_file = {}
        stems = {}
        folders = collections.defaultdict(list)
        for name in self.order:
            target = self.targets[name]
            if target.kind != "library":
                continue
            for source in target.sources:
                by_file.setdefault(source, name)
                stems.setdefault(os.path.splitext(source)[0], name)
                folder = os.path.dirname(source)
                if name not in folders[folder]:
                    folders[folder].append(name)
        owner = {}
        for path in self.files:
            if path in by_file:
                owner[path] = by_file[path]
            elif os.path.splitext(path)[0] in stems:
                owner[path] = stems[os.path.splitext(path)[0]]
            elif folders.get(os.path.dirname(path)):
                owner[path] = self.lowest(folders[os.path.dirname(path)])
        return owner

    def lowest(self, libraries):
        for library in libraries:
            if all(library in self.reach(other) for other in libraries):
                return library
        return libraries[0]

    def contexts(self, owner, includes):
        """The targets each file is compiled in: a library's file in its library; any other file
        (a test's source, a helper header of the tests, a program's source) in every test or
        program whose sources reach it through files of no library."""
        context = collections.defaultdict(set)
        for path, library in owner.items():
            context[path].add(library)
        for name in self.order:
            target = self.targets[name]
            if target.kind == "library":
                continue
            stack = [s for s in target.sources if s in self.known and s not in owner]
            seen = set()
            while stack:
                path = stack.pop()
                if path in seen:
                    continue
                seen.add(path)
                context[path].add(name)
                stack.extend(h for _, h in includes[path] if h not in owner)
        return context

    def all_readmes(self):
        found = []
        for folder, dirs, files in os.walk(self.root):
            dirs[:] = [d for d in dirs if d not in SKIP_DIRS and not d.startswith("build")]
            if "README.md" in files:
                found.append(os.path.relpath(os.path.join(folder, "README.md"), self.root))
        return found

    def stale_maps(self):
        return [f"{path}: karta mape nije ažurna (scripts/check-layers --karte)"
                for path, text, new in readme_maps(self) if text != new]

    def check(self):
        offences = list(self.errors)
        owner = self.owners()
        includes = {path: includes_of(path, self.root, self.known) for path in self.files}
        context = self.contexts(owner, includes)
        reach = {name: self.reach(name) for name in self.order}
        for path in sorted(self.files):
            for written, header in includes[path]:
                library = owner.get(header)
                for user in sorted(context[path]):
                    if library is None:
                        if self.targets[user].kind == "library":
                            offences.append(f"{self.rel(path)} ({user}): uključuje {written}, "
                                            "koji nije ni u jednoj biblioteci")
                    elif library not in reach[user]:
                        offences.append(f"{self.rel(path)} ({user}): uključuje {written} iz {library}, "
                                        f"a {user} ne navodi {library}")
        for circle, others in self.circles():
            line = "krug biblioteka: " + " -> ".join(circle + [circle[0]])
            if others:
                line += f" (u istom krugu i {', '.join(others)})"
            offences.append(line)
        return offences

    def circles(self):
        """Each circle of declared libraries: the shortest path from its first library (by name)
        back to it, and the other libraries of the same circle."""
        graph = {n: sorted(d for d in self.project(self.targets[n].declared()) if d != n)
                 for n in sorted(self.libraries)}
        found = []
        for component in strongly_connected(graph):
            if len(component) < 2:
                continue
            members = set(component)
            start = min(members)
            came = {}
            queue = collections.deque([start])
            while queue:
                node = queue.popleft()
                if node == start and came:
                    break
                for child in graph[node]:
                    if child in members and child not in came:
                        came[child] = node
                        queue.append(child)
            path = [start]
            node = came[start]
            while node != start:
                path.append(node)
                node = came[node]
            path = [start] + path[1:][::-1]
            found.append((path, sorted(members - set(path))))
        return sorted(found)

    def folder_circles(self, prefix):
        edges = collections.defaultdict(list)
        for path in sorted(self.files):
            here = os.path.dirname(self.rel(path))
            for written, header in includes_of(path, self.root, self.known):
                there = os.path.dirname(self.rel(header))
                if here != there:
                    edges[(here, there)].append((self.rel(path), written))
        graph = collections.defaultdict(list)
        for a, b in edges:
            graph[a].append(b)
            graph.setdefault(b, [])
        lines = []
        for circle in strongly_connected(graph):
            if len(circle) < 2:
                continue
            members = set(circle)
            if prefix and not any(m == prefix or m.startswith(prefix + "/") for m in members):
                continue
            lines.append("krug mapa: " + ", ".join(sorted(members)))
            for (a, b), uses in sorted(edges.items()):
                if a in members and b in members:
                    source, written = uses[0]
                    more = f" (i još {len(uses) - 1})" if len(uses) > 1 else ""
                    lines.append(f"  {a} -> {b}: {source} uključuje {written}{more}")
        return lines


# ---------------------------------------------------------------- the READMEs' maps

MAP_START = "<!-- karta: scripts/check-layers --karte piše ovaj blok iz CMakeLists.txt i izvora -->"
MAP_END = "<!-- /karta -->"
NAMESPACE_LINE = re.compile(r"^namespace ([A-Za-z_][\w:]*) \{\s*$")
FORWARD_LINE = re.compile(r"^\s*(class|struct|enum class|enum)\s+\w+\s*;|^\s*\}")


def namespace_of(path):
    """The namespace a source defines its work in: its first namespace block that holds more
    than forward declarations (None for a file without one)."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.read().split("\n")
    except OSError:
        return None
    for i, line in enumerate(lines):
        m = NAMESPACE_LINE.match(line)
        if not m:
            continue
        rest = [x for x in lines[i + 1:i + 12] if x.strip()]
        body = []
        for x in rest:
            if x.startswith("}"):
                break
            body.append(x)
        if body and all(FORWARD_LINE.match(x) for x in body):
            continue
        return m.group(1)
    return None


def map_block(layers, folder, owner):
    """The map of one folder: its library, namespace, the libraries it may use and those that use
    it, and its files; None for a folder whose sources are in no library."""
    here = os.path.join(layers.root, folder) if folder else layers.root
    sources = sorted(p for p in layers.files if os.path.dirname(p) == here and p.endswith((".cpp", ".h")))
    libraries = sorted({owner[p] for p in sources if p in owner})
    if not libraries:
        return None
    counts = collections.Counter(n for n in (namespace_of(p) for p in sources) if n)
    names = [n for n, c in counts.most_common() if c * 5 >= max(counts.values())] if counts else []
    uses = sorted({d for lib in libraries for d in layers.project(layers.targets[lib].declared())} - set(libraries))
    users = sorted(n for n in layers.libraries if n not in libraries
                   and any(lib in layers.targets[n].declared() for lib in libraries))
    screens = sum(1 for p in sources if os.path.basename(p).startswith("Tfrm") and p.endswith(".cpp"))
    cpp = sum(1 for p in sources if p.endswith(".cpp"))
    tests = os.path.join(here, "tests")
    suites = sorted(n for n, t in layers.targets.items()
                    if t.kind == "test" and any(os.path.dirname(x) == tests for x in t.sources))

    def code(items):
        return ", ".join(f"`{x}`" for x in items) if items else "—"

    files = f"{cpp} sources, {len(sources) - cpp} headers"
    if screens:
        files += f" ({screens} screens `Tfrm*`)"
    if suites:
        files += f"; tests: {len(suites)} suites in `tests/`"
    rows = [("Library", code(libraries)), ("Namespace", code(names)), ("May use", code(uses)),
            ("Used by", code(users)), ("Files", files)]
    lines = [MAP_START, "", "| | |", "|---|---|"] + [f"| {k} | {v} |" for k, v in rows] + ["", MAP_END]
    return "\n".join(lines)


def with_map(text, block):
    """The README's text with its map after the title line (the old map replaced)."""
    if MAP_START in text and MAP_END in text:
        head, rest = text.split(MAP_START, 1)
        tail = rest.split(MAP_END, 1)[1]
        return head + block + tail
    lines = text.split("\n")
    if lines and lines[0].startswith("# "):
        return "\n".join([lines[0], "", block] + lines[1:])
    return block + "\n\n" + text


def readme_maps(layers):
    """Each README.md of a folder with sources of a library, with the text its map gives it."""
    owner = layers.owners()
    found = []
    for path in sorted(layers.all_readmes()):
        folder = os.path.dirname(path)
        block = map_block(layers, folder, owner)
        if block is None:
            continue
        full = os.path.join(layers.root, path)
        with open(full, encoding="utf-8") as f:
            text = f.read()
        found.append((path, text, with_map(text, block)))
    return found


def strongly_connected(graph):
    """Tarjan's components, iteratively."""
    index = {}
    low = {}
    on_stack = set()
    stack = []
    components = []
    counter = [0]
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(graph.get(start, [])))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(graph.get(child, []))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                components.append(component)
    return components


def main(argv):
    root = os.path.abspath(argv[1])
    layers = Layers(root)
    if len(argv) > 2 and argv[2] == "--mape":
        lines = layers.folder_circles(argv[3] if len(argv) > 3 else "")
        print("\n".join(lines) if lines else "check-layers: nema krugova među mapama")
        return 0
    if len(argv) > 2 and argv[2] == "--karte":
        written = 0
        for path, text, new in readme_maps(layers):
            if text != new:
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(new)
                written += 1
        print(f"check-layers: {written} karata mapa napisano")
        return 0
    offences = layers.check() + layers.stale_maps()
    for offence in offences:
        print(offence)
    if offences:
        print(f"check-layers: {len(offences)} prekršaja slojeva", file=sys.stderr)
        return 1
    tests = sum(1 for t in layers.targets.values() if t.kind == "test")
    print(f"check-layers: {len(layers.libraries)} biblioteka i {tests} testnih skupova uključuju samo "
          "zaglavlja biblioteka koje navode, bez krugova")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
