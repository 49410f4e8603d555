#!/usr/bin/env python3
"""check-layout passes on a sound tree and names the files of each planted violation."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "check-layout")


def run(tree):
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return done.returncode, done.stdout


def inc(*paths):
    return "".join(f'#include "{p}"\n' for p in paths)


SOUND = {
    "platform/core/Log.h": "",
    "platform/objects/World.h": inc("platform/core/Log.h"),
    "framework/variables/GenericKey.h": inc("platform/objects/World.h"),
    "framework/mains/IMainBehaviour.h": inc("framework/variables/GenericKey.h"),
    "framework/mains/tests/MainsTest.cpp": inc("framework/mains/IMainBehaviour.h", "platform/core/Log.h"),
    "framework/states/State.h": inc("framework/variables/GenericKey.h"),
    "game/shell/Game.h": inc("framework/mains/IMainBehaviour.h", "companion/Drop.h", "game/services/Ads.h"),
    "game/services/Ads.h": inc("platform/core/Log.h"),
    "game/abilities/Ability.h": inc("game/services/Ads.h"),
    "companion/Drop.h": inc("platform/core/Log.h"),
    "companion/bridge/Bridge.h": inc("framework/variables/GenericKey.h"),
}


class CheckLayoutTest(unittest.TestCase):
    def test_a_sound_tree_passes(self):
        self.assertEqual(run(SOUND), (0, ""))

    def test_violations_fail_naming_the_file(self):
        cases = [
            ("platform includes the framework", "platform/core/Bad.h", inc("framework/variables/GenericKey.h"),
             "layer: platform/core/Bad.h includes framework/variables/GenericKey.h"),
            ("the framework includes the game", "framework/mains/Bad.cpp", inc("game/shell/Game.h"),
             "layer: framework/mains/Bad.cpp includes game/shell/Game.h"),
            ("the companion outside its bridge uses the framework", "companion/Bad.h",
             inc("framework/variables/GenericKey.h"), "layer: companion/Bad.h includes"),
            ("the framework uses the companion", "framework/mains/Bad.h", inc("companion/Drop.h"),
             "layer: framework/mains/Bad.h includes companion/Drop.h"),
            ("a platform test includes the framework", "platform/core/tests/BadTest.cpp",
             inc("framework/variables/GenericKey.h"), "layer: platform/core/tests/BadTest.cpp"),
            ("a folder cycle", "framework/variables/Bad.h", inc("framework/states/State.h"),
             "folders in a cycle: states, variables\n  states -> variables: framework/states/State.h includes"),
            ("a game folder uses one above it", "game/services/Bad.h", inc("game/abilities/Ability.h"),
             "order: game/services/Bad.h includes game/abilities/Ability.h (game/services/ sits below game/abilities/)"),
            ("a game folder outside the order", "game/newfolder/Bad.h", inc("game/services/Ads.h"),
             "order: game/newfolder/ has no place in the game's folder order"),
            ("the framework includes a game interface", "framework/variables/Bad.h",
             inc("game/services/IRemoteDataProvider.h"),
             "layer: framework/variables/Bad.h includes game/services/IRemoteDataProvider.h"),
            ("a shipped source includes a test header", "game/abilities/Bad.cpp",
             inc("framework/mains/tests/Fixture.h"),
             "test header: game/abilities/Bad.cpp includes framework/mains/tests/Fixture.h"),
            ("the runner includes a test header", "app/Level.cpp", inc("game/abilities/tests/Scene.h"),
             "test header: app/Level.cpp includes game/abilities/tests/Scene.h"),
            ("an allowed edge to a header it does not list", "framework/variables/Bad.h",
             inc("framework/mains/MainBehaviour.h"),
             "allowed edge variables -> mains takes IActor.h, IMainBehaviour.h only: framework/variables/Bad.h"),
        ]
        for name, path, text, expected in cases:
            with self.subTest(name):
                tree = dict(SOUND)
                tree[path] = text
                code, out = run(tree)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_a_folder_past_forty_source_files_fails_naming_it(self):
        tree = dict(SOUND)
        for i in range(39):  # beside State.h
            tree[f"framework/states/S{i}.h"] = ""
        tree["framework/states/tests/STest.cpp"] = ""
        self.assertEqual(run(tree), (0, ""), "forty files and a test are within the rule")
        tree["framework/states/S40.h"] = ""
        code, out = run(tree)
        self.assertEqual(code, 1, out)
        self.assertIn("size: framework/states/ holds 41 source files, more than 40", out)
        moved = {k.replace("framework/states/S40.h", "framework/states/topic/S40.h"): v for k, v in tree.items()}
        self.assertEqual(run(moved), (0, ""), "a topic subfolder counts apart")

    def test_an_allowed_edge_through_its_listed_header_passes(self):
        tree = dict(SOUND)
        tree["framework/variables/Key.h"] = inc("framework/mains/IMainBehaviour.h")
        self.assertEqual(run(tree), (0, ""))

    def test_the_allowed_upward_lines_print_by_edge_within_their_limit(self):
        tree = dict(SOUND)
        tree["game/services/Reward.cpp"] = inc("game/meta/QRBUIManager.h", "game/meta/CoinLevelButton.h")
        tree["game/services/Gift.cpp"] = inc("game/meta/QRBUIManager.h")
        code, out = run(tree)
        self.assertEqual(code, 0, out)
        self.assertIn("  services -> meta: 3 (QRBUIManager.h 2, CoinLevelButton.h 1)\n  in all: 3 lines, 1 edges", out)
        for i in range(8):  # eleven lines in all
            tree[f"game/services/More{i}.cpp"] = inc("game/meta/UIManager.h")
        code, out = run(tree)
        self.assertEqual(code, 1, out)
        self.assertIn("upward: 11 include lines against the game's order, more than 10", out)

    def test_this_tree_passes(self):
        done = subprocess.run([sys.executable, SCRIPT], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout)


if __name__ == "__main__":
    unittest.main()
