#ifdef __SANITIZE_ADDRESS__

/// Keeps drivers loaded. What one holds in its own globals would count as leaked once it is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

/// SDL leaves its connection to the desktop's message bus open at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

#endif
