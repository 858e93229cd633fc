#include "platform/text/Md5.h"

#include <dlfcn.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace platform {

namespace {

// libcrypto is opened on the first digest rather than linked: only a bug report needs one, and a
// linked libcrypto costs every run about 1.6 MB of memory and its relocations at start.
struct Crypto {
    decltype(&EVP_MD_CTX_new) ctxNew = nullptr;
    decltype(&EVP_MD_CTX_free) ctxFree = nullptr;
    decltype(&EVP_md5) md5 = nullptr;
    decltype(&EVP_DigestInit_ex) init = nullptr;
    decltype(&EVP_DigestUpdate) update = nullptr;
    decltype(&EVP_DigestFinal_ex) final = nullptr;

    Crypto() {
        void* lib = dlopen(ADV_CRYPTO_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!lib) return;
        ctxNew = reinterpret_cast<decltype(ctxNew)>(dlsym(lib, "EVP_MD_CTX_new"));
        ctxFree = reinterpret_cast<decltype(ctxFree)>(dlsym(lib, "EVP_MD_CTX_free"));
        md5 = reinterpret_cast<decltype(md5)>(dlsym(lib, "EVP_md5"));
        init = reinterpret_cast<decltype(init)>(dlsym(lib, "EVP_DigestInit_ex"));
        update = reinterpret_cast<decltype(update)>(dlsym(lib, "EVP_DigestUpdate"));
        final = reinterpret_cast<decltype(final)>(dlsym(lib, "EVP_DigestFinal_ex"));
    }
    bool ready() const { return ctxNew && ctxFree && md5 && init && update && final; }
};

const Crypto& TheCrypto() {
    static const Crypto crypto;
    return crypto;
}

}  // namespace

std::string md5Hex(const std::string& text) {
    const Crypto& c = TheCrypto();
    if (!c.ready()) throw std::runtime_error("md5Hex: " ADV_CRYPTO_SONAME " could not be opened");
    std::unique_ptr<EVP_MD_CTX, decltype(c.ctxFree)> ctx(c.ctxNew(), c.ctxFree);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ctx || c.init(ctx.get(), c.md5(), nullptr) != 1 || c.update(ctx.get(), text.data(), text.size()) != 1 ||
        c.final(ctx.get(), digest, &length) != 1)
        throw std::runtime_error("md5Hex: libcrypto could not compute an MD5 digest");
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0xf];
    }
    return out;
}

}  // namespace platform
