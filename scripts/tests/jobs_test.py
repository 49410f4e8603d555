#!/usr/bin/env python3
"""scripts/jobs runs one job a core, as many as the available memory holds, and at least one."""
import os
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "jobs")
GB = 1024 * 1024  # kB


def jobs(cores, available_kb=None, *flags, meminfo=None, **env):
    with tempfile.NamedTemporaryFile("w", suffix=".meminfo") as f:
        if meminfo is None:
            meminfo = "MemTotal:       25165824 kB\nMemFree:         1000000 kB\n"
            if available_kb is not None:
                meminfo += f"MemAvailable:   {available_kb} kB\n"
        f.write(meminfo)
        f.flush()
        environment = {k: v for k, v in os.environ.items() if not k.startswith("QV_JOB")}
        environment.update(env)
        done = subprocess.run([SCRIPT, *flags, "--cores", str(cores), "--meminfo", f.name], capture_output=True,
                              text=True, env=environment)
        return done.returncode, done.stdout.strip(), done.stderr.strip()


class JobsTest(unittest.TestCase):
    def test_the_count_follows_cores_and_available_memory(self):
        cases = [
            ("memory to spare: one job a core", 8, 24 * GB, "8"),
            ("a busy machine: memory decides", 15, 11 * GB, "7"),
            ("more cores than a whole machine's memory holds", 16, 23 * GB, "15"),
            ("exactly one job's memory", 4, 1500 * 1024, "1"),
            ("less than one job's memory still runs one", 15, GB // 2, "1"),
            ("no memory figure: the cores decide", 6, None, "6"),
        ]
        for name, cores, available, expected in cases:
            with self.subTest(name):
                self.assertEqual(jobs(cores, available), (0, expected, ""))

    def test_links_count_at_their_own_memory_a_link(self):
        cases = [
            ("a whole machine's memory", 15, 23 * GB, "7"),
            ("memory to spare", 4, 24 * GB, "4"),
            ("less than one link's memory still runs one", 15, 2 * GB, "1"),
        ]
        for name, cores, available, expected in cases:
            with self.subTest(name):
                self.assertEqual(jobs(cores, available, "--link"), (0, expected, ""))
        self.assertEqual(jobs(15, 23 * GB, "--link", QV_LINK_MEMORY_MB="8192"), (0, "2", ""))
        self.assertEqual(jobs(15, 23 * GB, "--link", QV_JOB_MEMORY_MB="8192"), (0, "7", ""),
                         "the compile setting leaves links alone")
        self.assertEqual(jobs(15, 23 * GB, "--link", QV_JOBS="12"), (0, "7", ""), "a job count caps links only")
        self.assertEqual(jobs(15, 23 * GB, "--link", QV_JOBS="3"), (0, "3", ""))
        code, out, _ = jobs(4, 8 * GB, "--link", QV_LINK_MEMORY_MB="0")
        self.assertEqual((code, out), (2, ""))

    def test_an_unreadable_meminfo_leaves_the_cores(self):
        self.assertEqual(jobs(3, meminfo="garbage\nMemAvailable: lots kB\n"), (0, "3", ""))

    def test_settings(self):
        self.assertEqual(jobs(15, 11 * GB, QV_JOBS="12"), (0, "12", ""))
        self.assertEqual(jobs(15, 11 * GB, QV_JOB_MEMORY_MB="4096"), (0, "2", ""))
        for name, value in (("QV_JOBS", "0"), ("QV_JOBS", "two"), ("QV_JOB_MEMORY_MB", "-5")):
            with self.subTest(name=name, value=value):
                code, out, err = jobs(4, 8 * GB, **{name: value})
                self.assertEqual((code, out), (2, ""))
                self.assertEqual(err, f"jobs: {name} needs a whole number of 1 or more, not '{value}'")


if __name__ == "__main__":
    unittest.main()
