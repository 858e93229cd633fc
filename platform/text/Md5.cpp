/*
 * Computes MD5 digests as hex text through libcrypto functions looked up by name at run time. The
 * first call fills one shared table of function pointers, and later calls reuse it. A library that
 * is not ready, or a digest step that fails, ends in a std::runtime_error, so callers never get a
 * partial digest.
 */
#include "platform/text/Md5.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "platform/text/OpenedLibrary.h"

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
        OpenedLibrary lib(ADV_CRYPTO_SONAME);
        lib.bind(ctxNew, "EVP_MD_CTX_new");
        lib.bind(ctxFree, "EVP_MD_CTX_free");
        lib.bind(md5, "EVP_md5");
        lib.bind(init, "EVP_DigestInit_ex");
        lib.bind(update, "EVP_DigestUpdate");
        lib.bind(final, "EVP_DigestFinal_ex");
        opened = lib.ready();
    }
    bool ready() const { return opened; }
    bool opened = false;
};

// Built once, on the first call, even if threads race to it. A failed opening is kept as well:
// ready() then stays false and is not tried again.
const Crypto& TheCrypto() {
    static const Crypto crypto;
    return crypto;
}

}  // namespace

std::string md5Hex(const std::string& text) {
    const Crypto& c = TheCrypto();
    if (!c.ready()) throw std::runtime_error("md5Hex: " ADV_CRYPTO_SONAME " could not be opened");
    // The looked-up free function is the deleter, so the context is released on the throws below
    // too; a null context is never passed to it.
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
        // High half first, so the byte 0x3a becomes "3a" and 0x05 keeps its leading zero.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0xf];
    }
    return out;
}

}  // namespace platform
