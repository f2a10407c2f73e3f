#ifdef __SANITIZE_ADDRESS__

/// Keeps drivers loaded. What one holds in its own globals would count as leaked once it is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
