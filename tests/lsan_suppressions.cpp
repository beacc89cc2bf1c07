// File: tests/lsan_suppressions.cpp
//
// Fontconfig, which cairo's text uses to find the font, keeps a few
// allocations of its configuration for the life of the process; the leak
// checker of sanitizer builds is told to ignore them, and not to list the
// suppressions it used at exit, so that a command's output under the
// sanitizers is the same as in other builds. Other builds never call these
// hooks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
