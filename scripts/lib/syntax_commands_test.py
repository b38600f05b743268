"""Cases of syntax_commands.key: what makes a source be compiled on its own again."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import syntax_commands  # noqa: E402


class Keys(unittest.TestCase):
    def setUp(self):
        self.roots = [tempfile.mkdtemp() for _ in range(2)]
        for root in self.roots:
            self.write(root, "lib/a.cpp", '#include "lib/a.h"\n#include <vector>\nint f();\n')
            self.write(root, "lib/a.h", '#pragma once\n#include "base/b.h"\n')
            self.write(root, "base/b.h", "#pragma once\nstruct B {};\n")
            self.write(root, "base/c.h", "#pragma once\nstruct C {};\n")
            self.write(root, "lib/tests/t.cpp", '#include "Fixture.h"\n#include "moc_t.cpp"\n')
            self.write(root, "lib/tests/Fixture.h", '#include "base/c.h"\n')

    def tearDown(self):
        for root in self.roots:
            shutil.rmtree(root)

    @staticmethod
    def write(root, name, text):
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def key(self, root, source="lib/a.cpp", flags=("-DX",)):
        build = os.path.join(root, "build")
        args = ["clang++", *flags, "-I", root, "-I", build + "/gen", os.path.join(root, source)]
        return syntax_commands.key(os.path.join(root, source), args, root, build, "clang 16")

    def test_what_changes_the_key(self):
        root = self.roots[0]
        before = self.key(root)
        self.assertEqual(before, self.key(root))
        # The same tree in another folder (a clean clone): the folders are made relative.
        self.assertEqual(before, self.key(self.roots[1]))
        cases = [
            ("a header reached through another", "base/b.h", "#pragma once\n"),
            ("the source itself", "lib/a.cpp", '#include "lib/a.h"\nint f();\n'),
        ]
        for what, name, text in cases:
            with self.subTest(what):
                self.write(root, name, text)
                self.assertNotEqual(before, self.key(root))
                self.write(root, name, open(os.path.join(self.roots[1], name)).read())
                self.assertEqual(before, self.key(root))
        self.assertNotEqual(before, self.key(root, flags=("-DY",)))
        self.assertNotEqual(before, syntax_commands.key(
            os.path.join(root, "lib/a.cpp"),
            ["clang++", "-DX", "-I", root, "-I", root + "/build/gen", os.path.join(root, "lib/a.cpp")],
            root, os.path.join(root, "build"), "clang 17"))
        # A header the source does not reach changes nothing.
        self.write(root, "base/c.h", "#pragma once\nstruct D {};\n")
        self.assertEqual(before, self.key(root))

    def test_a_header_beside_the_source_and_a_generated_name(self):
        root = self.roots[0]
        before = self.key(root, "lib/tests/t.cpp")
        self.write(root, "base/c.h", "#pragma once\nstruct D {};\n")
        after = self.key(root, "lib/tests/t.cpp")
        self.assertNotEqual(before, after)
        # A generated file (not in the tree) counts by its name: once it exists, by its text.
        self.write(root, "build/gen/moc_t.cpp", "// generated\n")
        self.assertNotEqual(after, self.key(root, "lib/tests/t.cpp"))

    def test_what_every_source_is_compiled_with_is_in_the_key(self):
        root = self.roots[0]
        source = os.path.join(root, "lib/a.cpp")
        args = ["clang++", "-DX", "-I", os.path.join(root, "lib"), source]
        build = os.path.join(root, "build")
        shared = ["-DWELMO", "-I", root]
        pch = ["#include <vector>\n#include <optional>\n"]
        before = syntax_commands.key(source, args, root, build, "clang 16", shared, pch)
        self.assertEqual(before, syntax_commands.key(source, args, root, build, "clang 16", shared, pch))
        # A header the precompiled header no longer brings (fewer sources include it): a source
        # that used it without its include no longer compiles alone, so it is compiled again.
        self.assertNotEqual(before, syntax_commands.key(source, args, root, build, "clang 16", shared,
                                                        ["#include <vector>\n"]))
        # Another library's define, which every source is compiled with.
        self.assertNotEqual(before, syntax_commands.key(source, args, root, build, "clang 16",
                                                        shared + ["-DOTHER"], pch))
        # "lib/a.h" includes "base/b.h", found only through the shared folder: by its text.
        self.write(root, "base/b.h", "#pragma once\nstruct B2 {};\n")
        self.assertNotEqual(before, syntax_commands.key(source, args, root, build, "clang 16", shared, pch))

    def test_the_record_reads_keys_and_skips_its_comment(self):
        path = os.path.join(self.roots[0], "record.txt")
        self.write(self.roots[0], "record.txt", "# comment\nabc lib/a.cpp\n\ndef lib/b.cpp\n")
        self.assertEqual(syntax_commands.read_record(path), {"abc", "def"})
        self.assertEqual(syntax_commands.read_record(os.path.join(self.roots[0], "none.txt")), set())
        self.assertEqual(syntax_commands.read_record(""), set())


if __name__ == "__main__":
    unittest.main()
