#pragma once

#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string text() = 0;
    virtual void setText(const std::string& text) = 0;
};

class MemoryClipboard : public Clipboard {
public:
    std::string text() override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

// The SDL clipboard while SDL video is up, else an in-memory one.
class SdlClipboard : public Clipboard {
public:
    std::string text() override;
    void setText(const std::string& text) override;

private:
    MemoryClipboard fallback_;
};

}  // namespace platform
