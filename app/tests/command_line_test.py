#!/usr/bin/env python3
"""qvplay answers --help on stdout and refuses bad arguments with the usage or a reason on stderr."""
import os
import subprocess
import sys
import tempfile
import unittest

QVPLAY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/test/app/qvplay"
USAGE = "usage: qvplay [--frames N] [--seed N] [--content standard|empty-list|missing-scene] [--help]\n"
BAD_FRAMES = "qvplay: --frames needs a whole number of 0 or more\n"
BAD_SEED = "qvplay: --seed needs a whole number from 0 to 2147483647\n"


def run(*arguments):
    # A data folder of its own: the runner saves there and the next run continues from it.
    with tempfile.TemporaryDirectory() as data:
        done = subprocess.run([QVPLAY, *arguments], capture_output=True, text=True, timeout=120,
                              env={**os.environ, "QV_DATA_DIR": data})
    return done.returncode, done.stdout, done.stderr


class CommandLineTest(unittest.TestCase):
    def test_help_prints_the_usage_on_stdout_and_succeeds(self):
        for flag in ("--help", "-h"):
            with self.subTest(flag=flag):
                self.assertEqual(run(flag), (0, USAGE, ""))
        # Asked for after other arguments it still answers before anything plays.
        self.assertEqual(run("--frames", "5", "--help"), (0, USAGE, ""))

    def test_a_frame_count_that_is_not_plain_digits_is_refused(self):
        for text in ("", " 5", "5 ", "\t5", "+5", "-1", "5x", "x", "1e3", "0x10", "100000001",
                     "99999999999999999999"):
            with self.subTest(text=text):
                self.assertEqual(run("--frames", text), (2, "", BAD_FRAMES))

    def test_a_seed_that_is_not_plain_digits_in_range_is_refused(self):
        for text in ("", " 5", "+5", "-1", "5x", "0x10", "2147483648", "99999999999999999999"):
            with self.subTest(text=text):
                self.assertEqual(run("--seed", text), (2, "", BAD_SEED))

    def test_a_wrong_or_incomplete_argument_prints_the_usage_on_stderr(self):
        for arguments in (["--frames"], ["--seed"], ["--content"], ["--content", "other"], ["--fast"], ["help"]):
            with self.subTest(arguments=arguments):
                self.assertEqual(run(*arguments), (2, "", USAGE))

    def test_good_frame_counts_play(self):
        for text, frames in (("0", 0), ("3", 3), ("007", 7)):
            with self.subTest(text=text):
                code, out, _ = run("--frames", text)
                self.assertEqual(code, 0)
                self.assertIn(f"frames:           {frames}\n", out)

    def test_a_seed_is_printed_and_the_same_seed_plays_the_same_summary(self):
        def summary(*arguments):
            code, out, _ = run("--frames", "60", *arguments)
            self.assertEqual(code, 0)
            # The wall time and the temporary data folder differ from run to run; the rest is the play.
            return [os.path.basename(line) if line.startswith("files written:") else line
                    for line in out.splitlines() if not line.startswith("wall time:")]

        first = summary("--seed", "2147483647")
        self.assertIn("seed:             2147483647", first)
        self.assertEqual(first, summary("--seed", "2147483647"))
        self.assertIn("seed:             0", summary())


if __name__ == "__main__":
    unittest.main()
