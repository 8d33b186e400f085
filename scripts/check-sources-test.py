#!/usr/bin/env python3
"""The check of the sources (check-sources.py) on a small tree of its own:
what it refuses and what it lets pass."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check-sources.py")

# One engine file: each line that ends with "// fault" must be named, no
# other line.
RULES = '''\
#define PARLENTO_RULE_GROUP "x"
// A comment may say "ä" as it likes.
bool A() { return Last(3, " ssa ssä "); }  // fault
bool B() { return Last(3, " ssa ssä "_w); }
bool C() { return Last(3, W(" ssa ssä ")); }
bool D() { return Sr(0) == "p\\u00E4iv\\u00E4"; }  // fault
bool E() { return Try(L(2, "yä")); }  // fault
bool F() { return Sr(0) == "p\\xE4iv\\xE4"; }
bool G() { return Sr(0) == "\\xE4a"; }  // fault
const char* kH = "talo ja "
    "pöytä"_cp;
const char* kI = "talo ja "
    "pöytä";  // fault
// The endings (UTF-8 here: converted when read).
const char* const kJ[] = {"ssä", "stä"};

// Read as it is.
const char* const kK[] = {"llä"};  // fault
const WordTable kL("group", {{.word = "tämän"}});
char M() { return '\\x22'; }
bool N() { return Sr(0) == R"(ä)"; }  // fault
'''


class CheckSources(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as top:
            for name, data in files.items():
                path = os.path.join(top, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as fh:
                    fh.write(data if isinstance(data, bytes) else data.encode("utf-8"))
            stamp = os.path.join(top, "stamp")
            r = subprocess.run([sys.executable, CHECK, top, "--stamp", stamp], capture_output=True, text=True)
            return r.returncode, r.stderr, os.path.exists(stamp)

    def test_unconverted_literals_and_long_escapes_are_named_by_line(self):
        code, err, stamped = self.run_check({"rules_fi_en/stage99/rules.cpp": RULES})
        self.assertEqual(code, 1)
        self.assertFalse(stamped)
        expected = [n for n, line in enumerate(RULES.split("\n"), 1) if line.endswith("// fault")]
        named = sorted(int(l.split(":")[1]) for l in err.splitlines() if l.startswith("rules_fi_en/"))
        self.assertEqual(named, sorted(expected), err)

    def test_window_and_tools_keep_utf8_and_a_sound_tree_is_stamped(self):
        code, err, stamped = self.run_check({
            "app/main_window.cpp": 'const char* kTitle = "Käännös";\n',
            "tools/dictc/main.cpp": 'const char* kWord = "pöytä";\n',
            "engine/ok.cpp": 'const char* kWord = "pöytä"_cp;\n',
            "README.md": "Käännös\n",
        })
        self.assertEqual((code, err), (0, ""))
        self.assertTrue(stamped)

    def test_a_source_not_in_utf8_is_named(self):
        code, err, _ = self.run_check({"docs/notes.md": b"ok\np\xe4iv\xe4\n"})
        self.assertEqual(code, 1)
        self.assertIn("docs/notes.md:2: not UTF-8", err)


if __name__ == "__main__":
    unittest.main()
