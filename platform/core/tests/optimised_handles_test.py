#!/usr/bin/env python3
"""Handles compile without a warning where the optimiser inlines them, as in the release tree.

Two handles of one block let go of it one after the other (a handle and its copy in a callback):
inlined, the compiler must not see a free of the block followed by a read of it. Compiles each case
with the compiler the tree uses (the first argument, else c++) at the release tree's levels.
"""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
COMPILER = sys.argv.pop(1) if len(sys.argv) > 1 else "c++"

CASES = {
    "a weak handle and its copy": """
#include <functional>
#include "platform/core/Ref.h"
void Keep(std::function<void()> callback);
void Hold(platform::Object& object) {
    const platform::Ref<platform::Object> held(&object);
    Keep([held] { (void)held.Get(); });
}
""",
    "an owner's watch and its copy": """
#include <functional>
#include "platform/core/LifetimeToken.h"
void Keep(std::function<void()> callback);
void Watch(platform::detail::RefControl* block) {
    const platform::detail::OwnerWatch watch(block);
    Keep([watch] { (void)watch.Alive(); });
}
""",
}


class OptimisedHandlesTest(unittest.TestCase):
    def test_two_handles_of_one_block_let_go_without_a_warning(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, source in CASES.items():
                path = os.path.join(folder, "handles.cpp")
                with open(path, "w") as f:
                    f.write(source)
                for level in ("-O2", "-O3"):
                    with self.subTest(name, level=level):
                        done = subprocess.run([COMPILER, "-std=c++20", level, "-DNDEBUG", "-Wall", "-Wextra",
                                               "-Werror", "-I", ROOT, "-c", path, "-o", os.path.join(folder, "handles.o")],
                                              capture_output=True, text=True)
                        self.assertEqual(done.returncode, 0, done.stderr)


if __name__ == "__main__":
    unittest.main()
