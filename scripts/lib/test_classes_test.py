"""Cases of test_classes.py: which classes two sources of one test binary may not share."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_classes  # noqa: E402


class SharedClasses(unittest.TestCase):
    def test_scopes(self):
        cases = [
            ("class A : public ::testing::Test {\n};", ["A"]),
            ("struct A {};\nnamespace {\nstruct B {};\n}", ["A"]),
            ("namespace x {\nclass A {\n    struct Inner {};\n};\n}", ["x::A"]),
            ("namespace x {\nnamespace {\nclass A {};\n}\n}", []),
            ("void f() {\n    struct Local {};\n}", []),
            ("class A;\nstruct B;\nTEST(A, B) {\n}", []),
            ('// class A {}\nconst char* s = "struct B {";\nclass C {};', ["C"]),
            ('#define X struct M {\nconst char* r = R"(class N { })";\nclass D final : Base {};', ["D"]),
            ("enum class E { a };\nclass F {\n};", ["F"]),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(test_classes.shared_classes(text), expected)

    def test_clash_only_within_one_binary(self):
        sources = [
            ("welmo_tests_a", "a/tests/XTest.cpp", "class Fixture {};\nnamespace {\nclass H {};\n}"),
            ("welmo_tests_a", "a/tests/YTest.cpp", "class Fixture { int x; };\nnamespace {\nclass H {};\n}"),
            ("welmo_tests_b", "b/tests/ZTest.cpp", "class Fixture {};"),
        ]
        self.assertEqual(test_classes.clashes(sources),
                         {("welmo_tests_a", "Fixture"): ["a/tests/XTest.cpp", "a/tests/YTest.cpp"]})
        self.assertEqual(test_classes.clashes(sources[1:]), {})


if __name__ == "__main__":
    unittest.main()
