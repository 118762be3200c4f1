"""Every program that a test or a tool starts comes from a package that ./play and ./check install.

A test that starts a program which only happens to be on this machine passes here and fails on a fresh one. The
programs are read from the sources: the lists that Python hands to subprocess, and the programs that C++ tests
hand to base::RunProgram or std::system. Each must come from a package named in scripts/packages.txt or from one
that every Debian system has.
USAGE: programs_test.py SOURCE_ROOT
"""

import ast
import re
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

ROOT = Path(sys.argv.pop(1))
FOLDERS = ["tests", "tools", "bench", "scripts"]
STARTERS = {"run", "Popen", "check_output", "check_call", "call", "start"}
# C++: base::RunProgram({"md5sum", ...}) and std::system("xz ...") through a command text.
CPP_PROGRAMS = [re.compile(r'RunProgram\(\{"([^"/][^"]*)"'), re.compile(r'command\s*=\s*"([A-Za-z0-9_.-]+)\s')]


def listed_packages():
    lines = (ROOT / "scripts/packages.txt").read_text().splitlines()
    return {line.strip() for line in lines if line.strip() and not line.startswith("#")}


def first_word(node):
    """The program of a literal command list such as ["openssl", "req", ...]."""
    if isinstance(node, (ast.List, ast.Tuple)) and node.elts:
        head = node.elts[0]
        if isinstance(head, ast.Constant) and isinstance(head.value, str):
            return head.value
    return None


def python_programs(path):
    tree = ast.parse(path.read_text(), str(path))
    commands = {}
    for node in ast.walk(tree):
        if isinstance(node, ast.Assign) and (program := first_word(node.value)):
            for target in node.targets:
                if isinstance(target, ast.Name):
                    commands[target.id] = program
    for node in ast.walk(tree):
        if not isinstance(node, ast.Call) or not node.args:
            continue
        name = node.func.attr if isinstance(node.func, ast.Attribute) else getattr(node.func, "id", "")
        if name not in STARTERS:
            continue
        argument = node.args[0]
        program = first_word(argument) or (commands.get(argument.id) if isinstance(argument, ast.Name) else None)
        if program and not program.startswith("-"):
            yield program


def cpp_programs(path):
    text = path.read_text()
    for pattern in CPP_PROGRAMS:
        yield from pattern.findall(text)


def programs():
    """Each program with the first file that starts it."""
    found = {}
    for folder in FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            readers = {".py": python_programs, ".cpp": cpp_programs}
            if path.suffix in readers:
                for program in readers[path.suffix](path):
                    found.setdefault(program, path.relative_to(ROOT))
    return found


def package_of(program):
    """The package that installed the program, or None where no package did."""
    where = shutil.which(program)
    if not where:
        return None
    # Since /bin became a link to /usr/bin, dpkg may know a program by either folder.
    paths = {where, str(Path(where).resolve())}
    paths |= {path.removeprefix("/usr") for path in paths if path.startswith("/usr/")}
    for path in paths:
        result = subprocess.run(["dpkg-query", "--search", path], capture_output=True, text=True)
        if result.returncode == 0:
            return result.stdout.split(":")[0].strip()
    return None


def comes_with_every_system(package):
    result = subprocess.run(["dpkg-query", "--show", "--showformat=${Essential} ${Priority}", package],
                            capture_output=True, text=True)
    essential, _, priority = result.stdout.partition(" ")
    return essential == "yes" or priority == "required"


class ProgramsTest(unittest.TestCase):
    def test_the_sources_start_programs(self):
        # The reading itself: these are started today, so an empty list means the reader broke.
        self.assertTrue({"sqlcipher", "openssl", "xz"} <= set(programs()))

    def test_every_program_comes_from_a_listed_package(self):
        listed = listed_packages()
        for program, started_in in programs().items():
            if "/" in program or program.startswith("python"):
                continue
            with self.subTest(program=program, started_in=str(started_in)):
                package = package_of(program)
                self.assertIsNotNone(package, f"{program} is not installed by any package here")
                self.assertTrue(package in listed or comes_with_every_system(package),
                                f"{program} comes from {package}, which scripts/packages.txt does not list")


if __name__ == "__main__":
    unittest.main()
