"""Finds a name that two sources compiled together would both define.

Usage: same_names.py LIST SOURCE_ROOT
LIST has one line per source: its group (a test binary, or a unity-built library), a tab, the
source's path relative to SOURCE_ROOT, and a tab and "alone" for a source that the group
compiles on its own, outside its unity files, or "header" for a header that the group's tests
share (any name it defines clashes with a test's file-local name). Within a group two sources may not share
  - a class defined outside every unnamed namespace: the linker would keep one class (and one
    copy of its inline member functions) for both without a word;
  - a file-local name (anything in an unnamed namespace, a static, a const variable at
    namespace scope) or a macro: the unity build pastes the group's sources into one file,
    where the second definition is an error or, for an overload, quietly picks another
    function; which sources share a unity file changes as sources are added, so every pair of
    the group counts.
Each such name is printed with its files, and the exit status is 1.
"""
import collections
import re
import sys

TOKEN = re.compile(r"[A-Za-z_]\w*(?:\s*::\s*~?[A-Za-z_]\w*)*|::|\S")
DEFINE = re.compile(r"^[ \t]*#[ \t]*define[ \t]+([A-Za-z_]\w*)", re.M)
UNDEF = re.compile(r"^[ \t]*#[ \t]*undef[ \t]+([A-Za-z_]\w*)", re.M)
CLASS_KEYS = {"class", "struct", "union", "enum"}
MACRO = re.compile(r"^[A-Z][A-Z0-9_]*$")
KEYWORDS = {"static_assert", "const", "constexpr", "static", "inline", "extern", "auto", "void", "int", "bool"}


def code_only(text):
    """The text without comments, literals and preprocessor lines (their braces are no code)."""
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith("//", i) or (text[i] == "#" and (i == 0 or text[i - 1] == "\n")):
            j = i
            while True:  # a preprocessor line may go on over a backslash
                j = text.find("\n", j)
                if j < 0 or text[i] != "#" or text[j - 1] != "\\":
                    break
                j += 1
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
            out.append(" 0 ")
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def _head(statement):
    """The statement without leading template headers and macro calls (TEST(a, b), ...)."""
    s = list(statement)
    while s:
        if s[:2] == ["[", "["]:
            s = s[s.index("]") + 2:] if "]" in s else []
        elif s[0] == "template" and len(s) > 1 and s[1] == "<":
            depth, k = 0, 1
            while k < len(s):
                depth += {"<": 1, ">": -1}.get(s[k], 0)
                k += 1
                if depth == 0:
                    break
            s = s[k:]
        elif MACRO.match(s[0]) and len(s) > 1 and s[1] == "(":
            depth, k = 0, 1
            while k < len(s):
                depth += {"(": 1, ")": -1}.get(s[k], 0)
                k += 1
                if depth == 0:
                    break
            s = s[k:]
        else:
            return s
    return s


BUILTIN = {"int", "long", "short", "char", "double", "float", "bool", "unsigned", "signed", "auto",
           "void", "wchar_t", "char16_t", "char32_t", "char8_t", "__int128"}


def _parameters(tokens):
    """The parameter types of a parameter list (its tokens between the parentheses): names and
    default values left out, so that two definitions of one signature compare equal."""
    types, current, depth = [], [], 0
    for t in tokens + [","]:
        if t == "," and depth == 0:
            if "=" in current:
                current = current[:current.index("=")]
            if len(current) > 1 and re.match(r"^[A-Za-z_]\w*$", current[-1]) and current[-1] not in BUILTIN:
                current = current[:-1]
            if current:
                types.append(" ".join(current))
            current = []
            continue
        depth += {"(": 1, "<": 1, "[": 1, "{": 1, ")": -1, ">": -1, "]": -1, "}": -1}.get(t, 0)
        current.append(t)
    return "(" + ", ".join(types) + ")"


def _declared(statement, opener):
    """(kind, name, signature) of what a namespace-scope statement declares: kind "class",
    "function", "variable" or "alias"; signature the parameter types of a function, else None;
    name None when the statement declares nothing of its own (a member defined outside its
    class, a using-directive, an operator, a friend ...)."""
    s = _head(statement)
    if not s or s[0] in ("using", "friend") and (len(s) < 3 or s[2] != "="):
        return None, None, None
    if s[0] == "using":
        return "alias", s[1], None
    if "operator" in s:
        return None, None, None
    for k, t in enumerate(s):
        if t in ("(", "=", "[", "{", ";"):
            break
        if t in CLASS_KEYS:
            rest = [x for x in s[k + 1:] if x not in ("class", "struct", "final")]
            if rest and re.match(r"^[A-Za-z_]\w*$", rest[0]) and (opener == "{" or "{" in s):
                return "class", rest[0], None
            return None, None, None
    else:
        k = len(s)
    stop = s[k] if k < len(s) else opener
    name = s[k - 1] if k > 0 and re.match(r"^[A-Za-z_]\w*$", s[k - 1]) else None
    if name is None or name in KEYWORDS:
        return None, None, None
    if "typedef" in s[:k]:
        return "alias", s[-1] if opener == ";" else name, None
    if stop == "(" and "=" not in s[:k]:
        depth, j = 0, k
        while j < len(s):
            depth += {"(": 1, ")": -1}.get(s[j], 0)
            if depth == 0:
                break
            j += 1
        return "function", name, _parameters(s[k + 1:j])
    return "variable", name, None


def names(text, header=False):
    """(shared classes, file-local names) of a source. A shared class is its name qualified by
    its named namespaces (an unnamed namespace not named); a file-local name is such a name and,
    for a function, its parameter types (else None). In a header that tests share, every name
    at namespace scope counts as file-local: a test's own helper of that name clashes with it."""
    shared, local = [], []
    scopes = []  # a namespace's name ("" when unnamed), None for every other brace
    statement, parens = [], 0
    pending_block = None  # after a brace of a class or an initializer, the statement goes on

    def record(kind, name, signature, words):
        at = "::".join(s for s in scopes if s) + "::" if any(scopes) else ""
        unnamed = "" in scopes
        internal = {"const", "constexpr"} & set(words) and not {"extern", "inline"} & set(words)
        if header:
            local.append((at + name, signature))
        elif kind == "class" and not unnamed:
            shared.append(at + name)
        elif unnamed or "static" in words or (kind == "variable" and internal):
            local.append((at + name, signature))

    for m in TOKEN.finditer(code_only(text)):
        t = re.sub(r"\s+", "", m.group(0))
        if any(s is None for s in scopes):
            if t == "{":
                scopes.append(None)
            elif t == "}":
                scopes.pop()
                if not any(s is None for s in scopes) and pending_block == "function":
                    statement, pending_block = [], None
            continue
        if t == "(":
            parens += 1
        elif t == ")":
            parens -= 1
        if t == "{" and parens == 0:
            if statement and statement[0] == "namespace":
                scopes.append(statement[1] if len(statement) > 1 else "")
                statement = []
                continue
            if statement and statement[0] == "extern" and len(statement) <= 2:
                scopes.append("extern")  # extern "C" { ... }: no scope of names of its own
                statement = []
                continue
            kind, name, signature = _declared(statement, "{")
            if name and pending_block is None:
                record(kind, name, signature, statement)
            pending_block = "function" if kind == "function" or (kind is None and "(" in statement) else "rest"
            if pending_block == "rest":
                statement.append("{")
            scopes.append(None)
            continue
        if t == "}" and parens == 0:
            if scopes and scopes[-1] is not None:
                scopes.pop()
            statement, pending_block = [], None
            continue
        if t == ";" and parens == 0:
            if pending_block is None:
                kind, name, signature = _declared(statement, ";")
                if name and (kind != "function" or header or "" in scopes or "static" in statement):
                    record(kind, name, signature, statement)
            statement, pending_block = [], None
            continue
        statement.append(t)
    return shared, local


def macros(text):
    """Macros a source defines and leaves defined."""
    return sorted(set(DEFINE.findall(text)) - set(UNDEF.findall(text)))


def clashes(sources):
    """sources: (group, path, text[, how]) -> {(group, what): [paths]} for every name in two
    paths. how is "alone" for a source compiled outside the group's unity files (it clashes in
    classes only), "header" for a header the group's tests share. Two functions of one name
    clash only with the same parameter types (else they are overloads); a function and anything
    else of one name always clash."""
    defined = collections.defaultdict(list)
    kinds = collections.defaultdict(list)
    for group, path, text, *how in sources:
        shared, local = names(text, header="header" in how)
        found = {f"class {n}" for n in shared}
        if "alone" not in how:
            found |= {f"macro {n}" for n in macros(text)}
            found |= {f"file-local name {n}{s or ''}" for n, s in local}
            for n, s in set(local):
                kinds[(group, n)].append((path, s is not None))
        for what in sorted(found):
            defined[(group, what)].append(path)
    result = {k: v for k, v in defined.items() if len(set(v)) > 1}
    for (group, n), found_in in kinds.items():
        functions = {p for p, f in found_in if f}
        others = {p for p, f in found_in if not f}
        if functions and others and functions != others:
            result[(group, f"file-local name {n}")] = sorted(functions | others)
    return result


def main():
    listing, root = sys.argv[1], sys.argv[2]
    sources = []
    with open(listing, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line:
                group, path, *how = line.split("\t")
                with open(f"{root}/{path}", encoding="utf-8", errors="replace") as s:
                    sources.append((group, path, s.read(), *how))
    found = clashes(sources)
    for (group, what), paths in sorted(found.items()):
        print(f"{group}: {what} is defined in {' and '.join(paths)}; give each file a name of its own",
              file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
