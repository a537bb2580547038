// Sanitized test runs read these hooks at start-up (other builds never call them). librsvg lays text
// out with pango, and the fontconfig beneath it never frees its configuration and sets itself up on a
// helper thread inside uninstrumented libraries; the code under test is single-threaded.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" const char* __tsan_default_suppressions() {
  return "race:libfontconfig.so\nrace:libglib-2.0.so\nrace:libgobject-2.0.so\nrace:libpango-1.0.so\n"
         "race:libpangoft2-1.0.so\nrace:libharfbuzz.so\nrace:librsvg-2.so\nrace:libcairo.so\n";
}
