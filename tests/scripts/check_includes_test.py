#!/usr/bin/env python3
"""The include check's own rules, on a small tree made for each case.

Each case writes a few files into a fresh tree under the tiers of the real
page's graph block and says which fault the check must report, or none.
"""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
import check_includes  # noqa: E402

PAGE = """# Fixture page

<!-- graph:begin -->
```text
foundation hf_platform:   platform <-
foundation hf_foundation: core persistence/saving <- hf_platform
model hf_model:           */model <- hf_foundation
runtime hf_runtime:       * core/runtime <- hf_model
```
<!-- graph:end -->

<!-- heavy:begin -->
```text
platform/heavy.hpp
```
<!-- heavy:end -->
"""

# The tree every case starts from: one file in each place the cases name.
BASE = {
    "src/platform/object.hpp": "",
    "src/platform/heavy.hpp": "",
    "src/core/update.hpp": "",
    "src/core/model/core_record.hpp": "",
    "src/core/runtime/scene_loader.hpp": "",
    "src/persistence/saving/save_manager.hpp": "",
    "src/persistence/analytic_manager.hpp": "",
    "src/combat/weapon.hpp": "",
    "src/combat/attacks/attack.hpp": "",
    "src/combat/model/damage_info.hpp": "",
    "src/level/level.hpp": "",
    "src/level/model/level_data.hpp": "",
    "src/frontend/window.hpp": "",
    "app/game.cpp": "",
}

# The links of a sound build.
LINKS = """hf_platform:
hf_foundation: hf_platform
hf_model: hf_foundation
hf_runtime: hf_model
hf_frontend: hf_platform
hf_game: hf_runtime hf_frontend
hordefall: hf_game
"""

# (name, file to write, its text, the fault expected or None)
CASES = [
    ("a model including a runtime header", "src/combat/model/hit.hpp",
     '#include "combat/weapon.hpp"\n', "(hf_model) includes combat/weapon.hpp (hf_runtime)"),
    ("a model including another subsystem's model", "src/combat/model/hit.hpp",
     '#include "level/model/level_data.hpp"\n', None),
    ("a model including the foundation", "src/combat/model/hit.hpp",
     '#include "core/update.hpp"\n#include "persistence/saving/save_manager.hpp"\n', None),
    ("a runtime including another subsystem's runtime", "src/combat/gun.cpp",
     '#include "level/level.hpp"\n#include "persistence/analytic_manager.hpp"\n', None),
    ("a runtime including a core runtime part", "src/combat/gun.cpp",
     '#include "core/runtime/scene_loader.hpp"\n', None),
    ("a core runtime part inside the foundation's folder", "src/core/runtime/console.cpp",
     '#include "level/level.hpp"\n', None),
    ("the foundation including a model", "src/core/timer.hpp",
     '#include "core/model/core_record.hpp"\n', "(hf_foundation) includes core/model/core_record.hpp (hf_model)"),
    ("the foundation including a runtime", "src/persistence/saving/keys.cpp",
     '#include "persistence/analytic_manager.hpp"\n', "(hf_foundation) includes persistence/analytic_manager.hpp"),
    ("the platform including the foundation", "src/platform/scene.hpp",
     '#include "core/update.hpp"\n', "(hf_platform) includes core/update.hpp (hf_foundation)"),
    ("a runtime including the front end", "src/level/level_view.cpp",
     '#include "frontend/window.hpp"\n', "(hf_runtime) includes frontend/window.hpp (hf_frontend)"),
    ("the front end including a runtime", "src/frontend/draw.cpp",
     '#include "level/level.hpp"\n', "(hf_frontend) includes level/level.hpp (hf_runtime)"),
    ("the front end including the platform", "src/frontend/draw.cpp",
     '#include "platform/object.hpp"\n', None),
    ("a runtime including app", "src/level/level_view.cpp",
     '#include "app/game.hpp"\n', "includes app/game.hpp"),
    ("app including anything", "app/installer.cpp",
     '#include "frontend/window.hpp"\n#include "combat/model/damage_info.hpp"\n', None),
    ("a heavy header in a header", "src/combat/gun.hpp",
     '#include "platform/heavy.hpp"\n', "platform/heavy.hpp is a heavy header"),
    ("a heavy header in a source", "src/combat/gun.cpp",
     '#include "platform/heavy.hpp"\n', None),
    ("a file in no library", "src/loose.hpp", "", "loose.hpp: the file lies in no library"),
]


def make_tree(root, extra):
    files = dict(BASE)
    files["docs/architecture.md"] = PAGE
    files.update(extra)
    for rel, text in files.items():
        path = root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


class IncludeRulesTest(unittest.TestCase):
    def run_check(self, extra, links=None):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            make_tree(root, extra)
            links_file = None
            if links is not None:
                links_file = root / "link_graph.txt"
                links_file.write_text(links, encoding="utf-8")
            return check_includes.check(root, links_file)

    def test_the_base_tree_is_sound(self):
        self.assertEqual(self.run_check({}, LINKS), [])

    def test_each_include_rule(self):
        for name, rel, text, fault in CASES:
            with self.subTest(name):
                errors = self.run_check({rel: text})
                if fault is None:
                    self.assertEqual(errors, [])
                else:
                    self.assertEqual(len(errors), 1, errors)
                    self.assertIn(fault, errors[0])

    def test_two_folders_of_a_subsystem_including_each_other(self):
        errors = self.run_check({
            "src/combat/attacks/melee.cpp": '#include "combat/weapon.hpp"\n',
            "src/combat/weapon.cpp": '#include "combat/attacks/attack.hpp"\n',
        })
        self.assertEqual(errors, ["combat and combat/attacks include each other"])

    def test_one_way_between_folders_of_a_subsystem(self):
        self.assertEqual(self.run_check({"src/combat/attacks/melee.cpp": '#include "combat/weapon.hpp"\n'}), [])

    def test_links_against_the_page(self):
        cases = [
            ("a library linking one the page does not list",
             LINKS.replace("hf_model: hf_foundation", "hf_model: hf_foundation hf_runtime"),
             "hf_model links hf_runtime, which docs/architecture.md does not list"),
            ("a library missing a listed link",
             LINKS.replace("hf_runtime: hf_model", "hf_runtime:"),
             "hf_runtime does not link hf_model, which docs/architecture.md lists"),
            ("a library the page does not list",
             LINKS + "hf_units: hf_model\n", "hf_units: a library that docs/architecture.md does not list"),
            ("a chain of seven libraries",
             LINKS.replace("hordefall: hf_game", "hf_app: hf_game\nhordefall: hf_app"),
             "the longest chain of libraries has 7, more than 6"),
        ]
        for name, links, fault in cases:
            with self.subTest(name):
                errors = self.run_check({}, links)
                self.assertTrue(any(fault in error for error in errors), errors)

    def test_a_page_whose_tiers_link_upwards(self):
        page = PAGE.replace("model hf_model:           */model <- hf_foundation",
                            "model hf_model:           */model <- hf_foundation hf_runtime")
        errors = self.run_check({"docs/architecture.md": page})
        self.assertTrue(any("the model hf_model depends on the runtime hf_runtime" in e for e in errors), errors)
        self.assertTrue(any("the graph has a cycle" in e for e in errors), errors)


if __name__ == "__main__":
    unittest.main()
