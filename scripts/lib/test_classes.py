"""Finds a class that two test sources of one test binary both define under the same name.

Usage: test_classes.py LIST SOURCE_ROOT
LIST has one line per test source: the binary, a tab, the source's path relative to
SOURCE_ROOT. The suites of a test folder share one binary, so two classes of the same name
outside an unnamed namespace would be one class to the linker, which keeps one of their
inline member functions for both without a word. Each such name is printed with its files,
and the exit status is 1.
"""
import collections
import re
import sys

TOKEN = re.compile(r"\bnamespace\s*([A-Za-z_][\w:]*)?\s*\{|"
                   r"(?<!enum\s)\b(?:class|struct|union)\s+([A-Za-z_]\w*)\s*(?:final\s*)?(?::[^;{]*)?\{|\{|\}")


def code_only(text):
    """The text without comments, literals and preprocessor lines (their braces are no code)."""
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith("//", i) or (text[i] == "#" and (i == 0 or text[i - 1] == "\n")):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(]*)\(', text[i:])
            j = text.find(")" + m.group(1) + '"', i)
            i = n if j < 0 else j + len(m.group(1)) + 2
        elif text[i] in "\"'" and not (text[i] == "'" and i > 0 and text[i - 1].isalnum()):
            quote, j = text[i], i + 1
            while j < n and text[j] != quote:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def shared_classes(text):
    """Names of the classes defined at namespace scope outside every unnamed namespace."""
    names, scopes = [], []  # scopes: a namespace's name ("" when unnamed), None for other braces
    for m in TOKEN.finditer(code_only(text)):
        at_namespace_scope = all(s is not None for s in scopes)
        if m.group(0).startswith("namespace"):
            scopes.append(m.group(1) or "")
        elif m.group(2):
            if at_namespace_scope and "" not in scopes:
                names.append("::".join(scopes + [m.group(2)]))
            scopes.append(None)
        elif m.group(0) == "{":
            scopes.append(None)
        elif scopes:
            scopes.pop()
    return names


def clashes(sources):
    """sources: (binary, path, text) -> {(binary, class): [paths]} for every class in two paths."""
    defined = collections.defaultdict(list)
    for binary, path, text in sources:
        for name in sorted(set(shared_classes(text))):
            defined[(binary, name)].append(path)
    return {k: v for k, v in defined.items() if len(v) > 1}


def main():
    listing, root = sys.argv[1], sys.argv[2]
    sources = []
    with open(listing, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line:
                binary, path = line.split("\t")
                with open(f"{root}/{path}", encoding="utf-8", errors="replace") as s:
                    sources.append((binary, path, s.read()))
    found = clashes(sources)
    for (binary, name), paths in sorted(found.items()):
        print(f"{binary}: class {name} is defined in {' and '.join(paths)}; "
              "give it another name or put it in an unnamed namespace", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
