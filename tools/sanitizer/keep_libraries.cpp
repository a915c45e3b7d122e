// Linked into the sanitizer build's programs only. Libraries stay loaded until the
// program ends, so that LeakSanitizer still sees their memory and their names when
// it looks for leaks at exit: SDL unloads the GL drivers it tried, and what they
// hold would otherwise show as leaks of no known library.
extern "C" int dlclose(void*) { return 0; }
