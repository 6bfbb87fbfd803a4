// Keeps the leak check on our own code, and off the graphics driver.

#ifdef __SANITIZE_ADDRESS__

/// Libraries stay loaded. Of one that is gone, the check could neither name the leaks nor read the threads' storage.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

extern "C" const char* __asan_default_options() {
    // GCC 12's runtime sometimes misreads the thread storage of a loaded driver, and crashes while checking it.
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libgallium\n";
}

#endif
