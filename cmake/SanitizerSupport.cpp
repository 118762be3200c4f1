// Linked into the programs of a sanitizer build only.

// The graphics driver keeps caches in its globals. Were it unloaded before the leak check, they would all
// count as leaks of an unknown module.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL opens the desktop bus, whose library never frees one of its own lists.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
