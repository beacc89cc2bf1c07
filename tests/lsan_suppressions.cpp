// File: tests/lsan_suppressions.cpp
//
// Fontconfig, which cairo's text uses to find the font, keeps a few
// allocations of its configuration for the life of the process; the leak
// checker of sanitizer builds is told to ignore them. Other builds never call
// this hook.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
