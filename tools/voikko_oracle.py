"""libvoikko with voikko-fi: the developer tools' independent Finnish
analyser (a test-side oracle, never linked into the program)."""
import sys


def open_voikko(tool):
    """The Finnish analyser, or None after a line saying that `tool` is skipped."""
    try:
        try:
            import libvoikko
        except ImportError:  # a Python of its own beside Debian's packages
            sys.path.append("/usr/lib/python3/dist-packages")
            import libvoikko
        return libvoikko.Voikko("fi")
    except Exception as error:  # no module, or no Finnish data
        print(f"{tool}: skipped, libvoikko with voikko-fi is not installed ({error})")
        return None
