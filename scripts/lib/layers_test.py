"""Cases of layers.py: which includes a target's declared libraries allow, on a small tree."""
import os
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layers  # noqa: E402

# Three layers and a test folder, as the project's folders declare them: low <- mid (PUBLIC low)
# <- top (PRIVATE mid), and a second library in low's folder that declares low.
TREE = {
    "CMakeLists.txt": """
        set(FOLDERS low mid top)
        foreach(folder IN LISTS FOLDERS)
          if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            add_subdirectory(${folder})
          endif()
        endforeach()
        """,
    "low/CMakeLists.txt": """
        set(OWN Low)
        set(OWN_SOURCES "")
        foreach(n IN LISTS OWN)
          list(APPEND OWN_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${n}.cpp)
        endforeach()
        file(GLOB ALL CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
        list(REMOVE_ITEM ALL ${OWN_SOURCES})
        welmo_library(w_low SOURCES ${OWN_SOURCES} PUBLIC_LIBS Qt6::Core)
        welmo_library(w_low_extra SOURCES ${ALL} PUBLIC_LIBS w_low)
        """,
    "low/Low.h": "#pragma once\n",
    "low/Low.cpp": '#include "low/Low.h"\n',
    "low/Only.h": "#pragma once\n",
    "low/Extra.h": '#pragma once\n#include "low/Low.h"\n',
    "low/Extra.cpp": '#include "Extra.h"\n#include <QString>\n',
    "mid/CMakeLists.txt": """
        file(GLOB S CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*/*.cpp)
        list(FILTER S EXCLUDE REGEX "/tests/[^/]*$")
        welmo_library(w_mid OPTIMIZED
          SOURCES ${S}
          PUBLIC_LIBS w_low)
        add_subdirectory(tests)
        """,
    "mid/Mid.h": '#pragma once\n#include "low/Low.h"\n',
    "mid/Mid.cpp": '#include "mid/Mid.h"\n',
    "mid/part/Part.cpp": '#include "mid/Mid.h"\n',
    "mid/tests/CMakeLists.txt": """
        welmo_tests_in_folder(mid LIBS w_mid)
        target_link_libraries(mid_TopTest PRIVATE w_top)
        welmo_test(mid_own SOURCES Own.cpp LIBS w_low DATABASE TIMEOUT 900 SLOW)
        """,
    "mid/tests/Helper.h": '#pragma once\n#include "top/Top.h"\n',
    "mid/tests/MidTest.cpp": '#include "mid/Mid.h"\n#include "low/Low.h"\n',
    "mid/tests/TopTest.cpp": '#include "Helper.h"\n',
    "mid/tests/Own.cpp": '#include "low/Low.h"\n',
    "top/CMakeLists.txt": """
        welmo_library(w_top SOURCES Top.cpp PRIVATE_LIBS w_mid)
        add_executable(tool tool/main.cpp)
        target_link_libraries(tool PRIVATE w_top)
        """,
    "top/Top.h": "#pragma once\n",
    "top/Top.cpp": '#include "top/Top.h"\n#include "mid/Mid.h"\n#include "low/Low.h"\n',
    "top/tool/main.cpp": '#include "top/Top.h"\n',
}


def make_tree(root, changes):
    files = dict(TREE)
    files.update(changes)
    for path, text in files.items():
        if text is None:
            continue
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(text))


def offences(changes):
    with tempfile.TemporaryDirectory() as root:
        make_tree(root, changes)
        return layers.Layers(root).check()


class Includes(unittest.TestCase):
    def test_the_fixture_passes(self):
        self.assertEqual(offences({}), [])

    def test_what_a_target_may_include(self):
        cases = [
            # a lower library including a higher one: it does not declare it
            ({"low/Low.cpp": '#include "low/Low.h"\n#include "mid/Mid.h"\n'},
             ["low/Low.cpp (w_low): uključuje mid/Mid.h iz w_mid, a w_low ne navodi w_mid"]),
            # a header is checked as its library: low's header including the top
            ({"low/Low.h": '#pragma once\n#include "top/Top.h"\n'},
             ["low/Low.h (w_low): uključuje top/Top.h iz w_top, a w_low ne navodi w_top"]),
            # what a library declares PRIVATE is its own: w_top's mid is not passed to the tool
            ({"top/tool/main.cpp": '#include "mid/Mid.h"\n'},
             ["top/tool/main.cpp (tool): uključuje mid/Mid.h iz w_mid, a tool ne navodi w_mid"]),
            # a header of no .cpp of its own in a folder of two libraries belongs to the lower
            ({"low/Low.cpp": '#include "low/Only.h"\n'}, []),
            # the second library of the folder, the one not declared
            ({"low/Low.cpp": '#include "low/Extra.h"\n'},
             ["low/Low.cpp (w_low): uključuje low/Extra.h iz w_low_extra, a w_low ne navodi w_low_extra"]),
            # a suite of a folder whose other suite declares the top: only the one that links it
            ({"mid/tests/MidTest.cpp": '#include "top/Top.h"\n'},
             ["mid/tests/MidTest.cpp (mid_MidTest): uključuje top/Top.h iz w_top, "
              "a mid_MidTest ne navodi w_top"]),
            # a suite declared on its own, with its options among its words
            ({"mid/tests/Own.cpp": '#include "mid/Mid.h"\n'},
             ["mid/tests/Own.cpp (mid_own): uključuje mid/Mid.h iz w_mid, a mid_own ne navodi w_mid"]),
            # a helper header of the tests is checked as each suite that includes it
            ({"mid/tests/MidTest.cpp": '#include "Helper.h"\n'},
             ["mid/tests/Helper.h (mid_MidTest): uključuje top/Top.h iz w_top, a mid_MidTest ne navodi w_top"]),
            # a library may not include a header that belongs to no library
            ({"mid/Mid.cpp": '#include "mid/tests/Helper.h"\n'},
             ["mid/Mid.cpp (w_mid): uključuje mid/tests/Helper.h, koji nije ni u jednoj biblioteci"]),
            # what is not a file of the tree (Qt, generated moc output) is not checked
            ({"low/Low.cpp": '#include "low/Low.h"\n#include "moc_Low.cpp"\n#include <QWidget>\n'}, []),
        ]
        for changes, expected in cases:
            with self.subTest(changes=changes):
                self.assertEqual(offences(changes), expected)

    def test_a_folder_the_reader_cannot_read_fails(self):
        found = offences({"top/CMakeLists.txt": "welmo_library(w_top SOURCES Top.cpp\n"})
        self.assertEqual(len(found), 1)
        self.assertTrue(found[0].startswith("top/CMakeLists.txt: ne čita se"), found)

    def test_a_circle_of_libraries(self):
        found = offences({"low/CMakeLists.txt": TREE["low/CMakeLists.txt"].replace(
            "PUBLIC_LIBS Qt6::Core", "PUBLIC_LIBS Qt6::Core PRIVATE_LIBS w_top")})
        self.assertEqual(found, ["krug biblioteka: w_low -> w_top -> w_mid -> w_low"])

    def test_a_circle_of_folders(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {"mid/part/Part.h": "#pragma once\n"})
            self.assertEqual(layers.Layers(root).folder_circles("mid"), [])
            make_tree(root, {"mid/Mid.cpp": '#include "mid/Mid.h"\n#include "mid/part/Part.h"\n'})
            circle = ["krug mapa: mid, mid/part",
                      "  mid -> mid/part: mid/Mid.cpp uključuje mid/part/Part.h",
                      "  mid/part -> mid: mid/part/Part.cpp uključuje mid/Mid.h"]
            self.assertEqual(layers.Layers(root).folder_circles("mid"), circle)
            self.assertEqual(layers.Layers(root).folder_circles("mid/part"), circle)
            self.assertEqual(layers.Layers(root).folder_circles("top"), [])
            # a circle is no offence of the layer check
            self.assertEqual(layers.Layers(root).check(), [])


class Maps(unittest.TestCase):
    def test_a_folders_map_is_written_after_its_title_and_kept_current(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {
                "mid/README.md": "# mid\n\nWhat mid does.\n",
                "mid/Mid.cpp": '#include "mid/Mid.h"\nnamespace ado {\nclass Veza;\n}\nnamespace mid {\nint x;\n}\n',
                "mid/Mid.h": '#pragma once\n#include "low/Low.h"\nnamespace mid {\nint f();\n}\n',
                "mid/TfrmMid.cpp": "namespace mid {\nint y;\n}\n",
                "docs/README.md": "# docs\n",
            })
            found = {path: (text, new) for path, text, new in layers.readme_maps(layers.Layers(root))}
            # a folder whose files are in no library gets no map
            self.assertEqual(sorted(found), ["mid/README.md"])
            text, new = found["mid/README.md"]
            self.assertEqual(text, "# mid\n\nWhat mid does.\n")
            self.assertTrue(new.startswith("# mid\n\n" + layers.MAP_START), new)
            self.assertTrue(new.endswith(layers.MAP_END + "\n\nWhat mid does.\n"), new)
            # the namespace of the work, not of a forward declaration
            for row in ["| Library | `w_mid` |", "| Namespace | `mid` |", "| May use | `w_low` |",
                        "| Used by | `w_top` |",
                        "| Files | 2 sources, 1 headers (1 screens `Tfrm*`); tests: 3 suites in `tests/` |"]:
                self.assertIn(row, new)
            self.assertEqual(layers.Layers(root).stale_maps(),
                             ["mid/README.md: karta mape nije ažurna (scripts/check-layers --karte)"])
            make_tree(root, {"mid/README.md": new})
            self.assertEqual(layers.Layers(root).stale_maps(), [])
            # a new dependency makes the map stale; writing it again replaces the old block
            make_tree(root, {"mid/README.md": new, "mid/CMakeLists.txt": TREE["mid/CMakeLists.txt"].replace(
                "PUBLIC_LIBS w_low", "PUBLIC_LIBS w_low w_low_extra")})
            self.assertEqual(len(layers.Layers(root).stale_maps()), 1)
            again = layers.readme_maps(layers.Layers(root))[0][2]
            self.assertIn("| May use | `w_low`, `w_low_extra` |", again)
            self.assertEqual(again.count(layers.MAP_START), 1)


if __name__ == "__main__":
    unittest.main()
