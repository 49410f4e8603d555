#!/usr/bin/env python3
"""qvplay answers --help on stdout, names a bad argument before the usage or gives a reason on stderr,
and fails the run when its progress could not be saved."""
import os
import subprocess
import sys
import tempfile
import unittest

QVPLAY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/test/app/qvplay"
USAGE = "usage: qvplay [--frames N] [--seed N] [--content standard|empty-list|missing-scene] [--help]\n"
BAD_FRAMES = "qvplay: --frames needs a whole number from 0 to 100000000\n"
BAD_SEED = "qvplay: --seed needs a whole number from 0 to 2147483647\n"


def run_in(data, *arguments):
    done = subprocess.run([QVPLAY, *arguments], capture_output=True, text=True, timeout=120,
                          env={**os.environ, "QV_DATA_DIR": data})
    return done.returncode, done.stdout, done.stderr


def run(*arguments):
    # A data folder of its own: the runner saves there and the next run continues from it.
    with tempfile.TemporaryDirectory() as data:
        return run_in(data, *arguments)


class CommandLineTest(unittest.TestCase):
    def test_help_prints_the_usage_on_stdout_and_succeeds(self):
        for flag in ("--help", "-h"):
            with self.subTest(flag=flag):
                self.assertEqual(run(flag), (0, USAGE, ""))
        # Asked for after other arguments it still answers before anything plays.
        self.assertEqual(run("--frames", "5", "--help"), (0, USAGE, ""))

    def test_a_frame_count_that_is_not_plain_digits_is_refused(self):
        for text in ("", " 5", "5 ", "\t5", "+5", "-1", "5x", "x", "1e3", "0x10", "100000001",
                     "2147483648", "99999999999999999999"):
            with self.subTest(text=text):
                self.assertEqual(run("--frames", text), (2, "", BAD_FRAMES))

    def test_a_seed_that_is_not_plain_digits_in_range_is_refused(self):
        for text in ("", " 5", "+5", "-1", "5x", "0x10", "2147483648", "99999999999999999999"):
            with self.subTest(text=text):
                self.assertEqual(run("--seed", text), (2, "", BAD_SEED))

    def test_a_wrong_or_incomplete_argument_is_named_before_the_usage_on_stderr(self):
        for arguments, reason in (
                (["--frames"], "option '--frames' needs a value"),
                (["--seed"], "option '--seed' needs a value"),
                (["--frames", "5", "--content"], "option '--content' needs a value"),
                (["--content", "other"], "unknown content 'other'"),
                (["--content", ""], "unknown content ''"),
                (["--fast"], "unknown option '--fast'"),
                (["-x"], "unknown option '-x'"),
                (["--frames=5"], "unknown option '--frames=5'"),
                (["help"], "unexpected argument 'help'"),
                (["--seed", "3", "5"], "unexpected argument '5'"),
                ([""], "unexpected argument ''")):
            with self.subTest(arguments=arguments):
                self.assertEqual(run(*arguments), (2, "", f"qvplay: {reason}\n" + USAGE))
        # The first wrong argument is the one named, and help asked for after it comes too late.
        self.assertEqual(run("--fast", "help", "--help"), (2, "", "qvplay: unknown option '--fast'\n" + USAGE))

    def test_the_last_of_a_repeated_option_holds(self):
        code, out, _ = run("--frames", "7", "--seed", "1", "--frames", "3", "--seed", "2")
        self.assertEqual(code, 0)
        self.assertIn("frames:           3\n", out)
        self.assertIn("seed:             2\n", out)

    def test_each_content_is_played_and_broken_content_stops_with_its_error_after_the_summary(self):
        for kind, code, reason in (
                ("standard", 0, None),
                ("empty-list", 1, "Varnel Main : the level list holds no level; the level loop stops"),
                ("missing-scene", 1, 'Varnel Main : level 1 of the level list is "Level 9", which is no scene; '
                                     "the level loop stops")):
            with self.subTest(kind=kind):
                done, out, err = run("--content", kind, "--frames", "800")
                self.assertEqual(done, code, err)
                self.assertIn("frames:           ", out)
                if reason:
                    self.assertIn(f"] error: {reason}\n", err)
                    self.assertTrue(err.endswith(f"qvplay: bad content: {reason}\n"), err)
                else:
                    self.assertNotIn("qvplay: ", err)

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

    def test_progress_that_cannot_be_saved_fails_the_run_after_its_summary(self):
        def unmade(root):
            # A file stands where the data folder's parent would be.
            open(os.path.join(root, "file"), "w").close()
            return os.path.join(root, "file", "data")

        def no_file(name):
            def make(root):
                os.mkfifo(os.path.join(root, name))
                return root
            return make

        def read_only(root):
            os.chmod(root, 0o500)
            return root

        cases = [("a data folder that cannot be made", unmade, "Save file '"),
                 ("a save that is no file", no_file("Progress.save"), "Blackboard save file '"),
                 ("preferences that are no file", no_file("prefs.json"), "Preferences file '")]
        if os.geteuid() != 0:
            cases.append(("a read-only data folder", read_only, "Save file '"))
        for name, make, what in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                try:
                    code, out, err = run_in(make(root), "--frames", "800")
                finally:
                    os.chmod(root, 0o700)
                self.assertEqual(code, 1, err)
                self.assertIn("Level 1  attempt 1: hosts 3, abilities 5, kills 1, coins 80, outcome win\n", out)
                errors = [line for line in err.splitlines() if line.startswith("[frame ")]
                self.assertTrue([line for line in errors if f"] error: {what}" in line and
                                 ("' could not be written: " in line or "' is not written: " in line)], err)
                self.assertEqual([line for line in err.splitlines() if not line.startswith("[frame ")], [],
                                 "the error lines say why; nothing else is printed")


if __name__ == "__main__":
    unittest.main()
