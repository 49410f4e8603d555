#!/usr/bin/env python3
"""scripts/fuzz refuses wrong arguments before it sets up or builds anything."""
import os
import subprocess
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SCRIPT = os.path.join(ROOT, "scripts", "fuzz")
TARGETS = " ".join(sorted(os.listdir(os.path.join(ROOT, "fuzz", "corpus"))))
USAGE = f"usage: scripts/fuzz TARGET [SECONDS] | scripts/fuzz --check; targets: {TARGETS}"


def run(*arguments):
    done = subprocess.run([SCRIPT, *arguments], capture_output=True, text=True, timeout=60)
    return done.returncode, done.stdout, done.stderr.strip()


class FuzzScriptTest(unittest.TestCase):
    def test_wrong_arguments_are_refused_with_the_reason(self):
        target = TARGETS.split()[0]
        cases = [
            ((), USAGE),
            ((target, "5", "6"), USAGE),
            (("--check", "5"), USAGE),
            (("no_such_reader", "5"), f"fuzz: no target 'no_such_reader'; targets: {TARGETS}"),
            ((target, "0"), "fuzz: SECONDS needs a whole number of 1 or more, not '0'"),
            ((target, " 5"), "fuzz: SECONDS needs a whole number of 1 or more, not ' 5'"),
            ((target, "soon"), "fuzz: SECONDS needs a whole number of 1 or more, not 'soon'"),
        ]
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                self.assertEqual(run(*arguments), (2, "", message))


if __name__ == "__main__":
    unittest.main()
