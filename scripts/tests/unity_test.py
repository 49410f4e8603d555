#!/usr/bin/env python3
"""The units of a unity build compile every source once, a few files of one folder at a time.

Configures the tree twice into temporary folders, with QV_UNITY on and off, and compares what each
compiles. Needs cmake, ninja and the libraries scripts/setup installs.
"""
import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ALONE = re.compile(r"(Keys|Forms|VBOs)\.cpp$")


def configure(folder, unity):
    subprocess.run(["cmake", "-S", ROOT, "-B", folder, "-G", "Ninja", "-DQV_BENCH=OFF", f"-DQV_UNITY={unity}"],
                   check=True, capture_output=True, text=True)
    with open(os.path.join(folder, "compile_commands.json")) as f:
        return [(entry["file"], entry["command"].split(" -o ")[1].split()[0]) for entry in json.load(f)]


def included(unit):
    with open(unit) as f:
        return re.findall(r'^#include "([^"]+)"', f.read(), re.M)


def target_of(output):
    # CMakeFiles/<target>.dir/... (or app/CMakeFiles/<target>.dir/...)
    return re.search(r"CMakeFiles/([^/]+)\.dir/", output).group(1)


class UnityTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="qv-unity-")
        cls.apart = configure(os.path.join(cls.tmp, "apart"), "OFF")
        cls.unity = configure(os.path.join(cls.tmp, "unity"), "ON")
        cls.units = {}  # unit -> (target, files)
        for source, output in cls.unity:
            if "/Unity/" in source:
                cls.units[source] = (target_of(output), included(source))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def test_every_source_of_every_target_compiles_once_as_it_does_apart(self):
        apart = sorted((target_of(output), source) for source, output in self.apart)
        unity = []
        for source, output in self.unity:
            if source in self.units:
                unity += [(target_of(output), f) for f in self.units[source][1]]
            else:
                unity.append((target_of(output), source))
        self.assertEqual(sorted(unity), apart)

    def test_a_unit_holds_a_few_files_of_one_folder(self):
        self.assertTrue(self.units)
        for unit, (target, files) in self.units.items():
            with self.subTest(unit=os.path.basename(unit)):
                self.assertEqual(len({os.path.dirname(f) for f in files}), 1, files)
                limit = 3 if target.endswith("_tests") else 4
                self.assertLessEqual(len(files), limit, files)

    def test_key_catalogues_value_object_tables_and_node_forms_compile_alone(self):
        in_units = [f for _, files in self.units.values() for f in files if ALONE.search(f)]
        self.assertEqual(in_units, [])
        alone = [source for source, _ in self.unity if ALONE.search(source)]
        self.assertTrue(alone)


if __name__ == "__main__":
    unittest.main()
