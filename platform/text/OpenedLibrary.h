#pragma once

#include <dlfcn.h>

namespace platform {

// A shared library opened by its soname when first needed rather than linked, its functions bound
// by name: a library only some runs use (libcrypto for a bug report's digest, libcurl for a test
// build's uploads) costs the others neither its memory nor its relocations. Desktop only.
class OpenedLibrary {
public:
    explicit OpenedLibrary(const char* soname)
        : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)), ready_(handle_ != nullptr) {}

    // Binds `fn` to the named function; one not found leaves `fn` null and the library not ready.
    template <class Fn>
    void bind(Fn& fn, const char* name) {
        fn = handle_ ? reinterpret_cast<Fn>(dlsym(handle_, name)) : nullptr;
        ready_ = ready_ && fn;
    }
    // Opened, and every function bound so far found.
    bool ready() const { return ready_; }

private:
    void* handle_;
    bool ready_;
};

}  // namespace platform
