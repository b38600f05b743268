"""Cases of same_names.py: which names two sources compiled together may not share."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import same_names  # noqa: E402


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
            ("enum class E { a };\nclass F {\n};", ["E", "F"]),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(same_names.names(text)[0], expected)


class FileLocalNames(unittest.TestCase):
    def test_what_a_source_keeps_to_itself(self):
        cases = [
            # everything in an unnamed namespace, qualified by the named ones around it
            ("namespace sales {\nnamespace {\n"
             "struct Grupa {\n    int n;\n};\n"
             "const QList<Grupa> kStranice = {{1}, {2}};\n"
             "const Polje kPolja[] = {\n    {\"a\"},\n};\n"
             "QString broj(double x, int n = 2) {\n    return QString::number(x, 'f', n);\n}\n"
             "template <typename T>\nT prvi(const QList<T>& l) {\n    return l.first();\n}\n"
             "using Mapa = QMap<QString, int>;\n"
             "__extension__ typedef __int128 Cijeli;\n"
             "auto kvadrat = [](int x) { return x * x; };\n"
             "bool daLi(const QString&);\n"
             "} // namespace\n}",
             [("sales::Grupa", None), ("sales::kStranice", None), ("sales::kPolja", None),
              ("sales::broj", "(double, int)"), ("sales::prvi", "(const QList < T > &)"),
              ("sales::Mapa", None), ("sales::Cijeli", None), ("sales::kvadrat", None),
              ("sales::daLi", "(const QString &)")]),
            # statics and constants at namespace scope have internal linkage too
            ("static int brojac = 0;\nstatic QString ime(long double) {\n    return {};\n}\n"
             "namespace a {\nconstexpr int kMax = 5;\nconst QString kIme = \"x\";\n}",
             [("brojac", None), ("ime", "(long double)"), ("a::kMax", None), ("a::kIme", None)]),
            # what is shared or no new name: functions and classes of a named namespace, member
            # definitions, inline and extern constants, using-directives, operators, test macros
            ("namespace a {\nint f(int x) {\n    static int n = 0;\n    return n + x;\n}\n"
             "QString Forma::naslov() const {\n    return {};\n}\n"
             "inline constexpr int kDijeljen = 1;\nextern const int kVani;\n"
             "using namespace std::chrono_literals;\nusing std::string;\n"
             "bool operator==(const A&, const A&);\n"
             "Q_DECLARE_METATYPE(Tip)\n"
             "TEST_F(Suite, Case) {\n    int lokalno = 0;\n}\n"
             "static_assert(sizeof(int) == 4);\n}",
             []),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(same_names.names(text)[1], expected)

    def test_macros_left_defined(self):
        text = "#define A 1\n#  define B(x) (x)\n#define C \\\n  2\n#undef B\nint f();"
        self.assertEqual(same_names.macros(text), ["A", "C"])
        self.assertEqual(same_names.names(text)[1], [])


class Clashes(unittest.TestCase):
    def test_clash_only_within_one_group(self):
        sources = [
            ("welmo_tests_a", "a/tests/XTest.cpp", "class Fixture {};\nnamespace {\nclass H {};\n}"),
            ("welmo_tests_a", "a/tests/YTest.cpp", "class Fixture { int x; };\nnamespace {\nclass H {};\n}"),
            ("welmo_tests_b", "b/tests/ZTest.cpp", "class Fixture {};\nnamespace {\nclass H {};\n}"),
        ]
        self.assertEqual(same_names.clashes(sources),
                         {("welmo_tests_a", "class Fixture"): ["a/tests/XTest.cpp", "a/tests/YTest.cpp"],
                          ("welmo_tests_a", "file-local name H"): ["a/tests/XTest.cpp", "a/tests/YTest.cpp"]})
        self.assertEqual(same_names.clashes(sources[1:]), {})

    def test_a_source_compiled_alone_clashes_in_classes_only(self):
        sources = [
            ("welmo_tests_a", "a/tests/XTest.cpp", "class Fixture {};\nnamespace {\nclass H {};\n}\n#define M 1"),
            ("welmo_tests_a", "a/tests/YTest.cpp", "class Fixture {};\nnamespace {\nclass H {};\n}\n#define M 1", "alone"),
        ]
        self.assertEqual(same_names.clashes(sources),
                         {("welmo_tests_a", "class Fixture"): ["a/tests/XTest.cpp", "a/tests/YTest.cpp"]})

    def test_a_shared_header_takes_its_names(self):
        header = ("inline ado::TADOConnection& db() {\n    return connMain();\n}\n"
                  "inline QString novi(const QString& sql) {\n    return {};\n}\nconst int kN = 1;")
        sources = [
            ("welmo_tests_a", "testsupport/SqlKratice.h", header, "header"),
            ("welmo_tests_a", "a/tests/XTest.cpp", "namespace {\nQString novi(const QString& s) {\n    return s;\n}\n}"),
            ("welmo_tests_a", "a/tests/YTest.cpp", "namespace {\nQString novi(int n) {\n    return {};\n}\nint db;\n}"),
            ("welmo_tests_a", "a/tests/ZTest.cpp", "TEST(Z, UsesTheSharedOnes) {\n    db();\n    novi(\"x\");\n}"),
        ]
        self.assertEqual(same_names.clashes(sources),
                         {("welmo_tests_a", "file-local name novi(const QString &)"):
                          ["testsupport/SqlKratice.h", "a/tests/XTest.cpp"],
                          ("welmo_tests_a", "file-local name db"): ["a/tests/YTest.cpp", "testsupport/SqlKratice.h"]})

    def test_functions_clash_by_signature(self):
        def group(*texts):
            return [("lib", f"f{i}.cpp", "namespace n {\nnamespace {\n%s\n}\n}" % t) for i, t in enumerate(texts)]

        cases = [
            # an overload on other parameter types is no redefinition
            (group("int iznos(const QString& t) {\n    return 0;\n}", "int iznos(ado::TField& f) {\n    return 1;\n}"),
             {}),
            # the same parameter types under other names and defaults are
            (group("QString broj(double x, int n = 2) {\n    return {};\n}",
                   "QString broj(double, int) {\n    return {};\n}",
                   "void drugi(double x);"),
             {("lib", "file-local name n::broj(double, int)"): ["f0.cpp", "f1.cpp"]}),
            # a function and a type or variable of one name
            (group("int Cijeli(const ado::TField& f) {\n    return 0;\n}", "typedef long Cijeli;"),
             {("lib", "file-local name n::Cijeli"): ["f0.cpp", "f1.cpp"]}),
            (group("#define RED 1\nint a;", "#define RED 2\nint b;"),
             {("lib", "macro RED"): ["f0.cpp", "f1.cpp"]}),
        ]
        for sources, expected in cases:
            with self.subTest(sources=sources):
                self.assertEqual(same_names.clashes(sources), expected)


if __name__ == "__main__":
    unittest.main()
