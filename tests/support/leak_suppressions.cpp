// What LeakSanitizer is not to report in the programs of the test build, which run under
// AddressSanitizer: varidex625-screenshots, varidex625-sim and the tests, also when they are
// started by hand, without the ASAN_OPTIONS ctest gives them. On an X display (xcb) the
// system's libdbus keeps a buffer to the end of the process: a report of it would turn every
// run that did its job into a failure, while leaks of our own are still reported.
//
// The sanitizer's runtime calls this function by its name: nothing in the programs refers to
// it, so the fixtures' link options pull it in (tests/CMakeLists.txt).
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
