/*
 * Runs a text's bytes through libcrypto's MD5 and spells the digest in hex, throwing
 * std::runtime_error when a step fails.
 */
#include "platform/services/Md5.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace platform {

std::string md5Hex(const std::string& text) {
    // The deleter frees the context on the throwing path too.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), text.data(), text.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        throw std::runtime_error("md5Hex: libcrypto could not compute an MD5 digest");
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first, so the byte 0x3a is written "3a" and a small one keeps its leading
        // zero.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0xf];
    }
    return out;
}

}  // namespace platform
