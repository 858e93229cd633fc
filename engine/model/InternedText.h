#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

// A text that thousands of records repeat (a task's id, its subtype, the clip it names, the ids of
// the tasks it waits on, the names and modes its side records hold): held once for the process in
// a table that only grows, and by each record as one pointer. It reads as the std::string it holds; writing it picks another entry of the table.
class InternedText {
public:
    InternedText() noexcept : text_(&Empty()) {}
    InternedText(std::string_view text) : text_(Intern(text)) {}
    InternedText(const std::string& text) : text_(Intern(text)) {}
    InternedText(const char* text) : text_(Intern(text)) {}
    InternedText& operator=(std::string_view text) {
        text_ = Intern(text);
        return *this;
    }
    InternedText& operator=(const std::string& text) { return *this = std::string_view(text); }
    InternedText& operator=(const char* text) { return *this = std::string_view(text); }

    const std::string& str() const { return *text_; }
    operator const std::string&() const { return *text_; }
    operator std::string_view() const { return *text_; }

    bool empty() const { return text_->empty(); }
    std::size_t size() const { return text_->size(); }
    std::size_t length() const { return text_->size(); }
    const char* c_str() const { return text_->c_str(); }
    const char* data() const { return text_->data(); }
    char front() const { return text_->front(); }
    char back() const { return text_->back(); }
    char operator[](std::size_t at) const { return (*text_)[at]; }
    std::string::const_iterator begin() const { return text_->begin(); }
    std::string::const_iterator end() const { return text_->end(); }
    std::size_t find(std::string_view part, std::size_t from = 0) const { return text_->find(part, from); }
    std::size_t find(char c, std::size_t from = 0) const { return text_->find(c, from); }
    std::size_t rfind(std::string_view part, std::size_t from = std::string::npos) const {
        return text_->rfind(part, from);
    }
    std::string substr(std::size_t from, std::size_t count = std::string::npos) const {
        return text_->substr(from, count);
    }
    bool starts_with(std::string_view part) const { return text_->starts_with(part); }
    bool ends_with(std::string_view part) const { return text_->ends_with(part); }
    int compare(std::string_view other) const { return text_->compare(other); }

    // Equal entries are one entry, so two interned texts compare by their pointers.
    friend bool operator==(const InternedText& a, const InternedText& b) { return a.text_ == b.text_; }
    friend bool operator==(const InternedText& a, std::string_view b) { return *a.text_ == b; }
    friend bool operator==(const InternedText& a, const std::string& b) { return *a.text_ == b; }
    friend bool operator==(const InternedText& a, const char* b) { return *a.text_ == b; }
    // In the order of the texts, as sorted lists and ordered maps of them need.
    friend bool operator<(const InternedText& a, const InternedText& b) { return *a.text_ < *b.text_; }

    friend std::string operator+(const InternedText& a, std::string_view b) { return Join(*a.text_, b); }
    friend std::string operator+(const InternedText& a, const std::string& b) { return Join(*a.text_, b); }
    friend std::string operator+(const InternedText& a, const char* b) { return Join(*a.text_, b); }
    friend std::string operator+(const InternedText& a, char b) { return Join(*a.text_, std::string_view(&b, 1)); }
    friend std::string operator+(const InternedText& a, const InternedText& b) { return Join(*a.text_, *b.text_); }
    friend std::string operator+(const std::string& a, const InternedText& b) { return Join(a, *b.text_); }
    friend std::string operator+(std::string&& a, const InternedText& b) { return std::move(a.append(*b.text_)); }
    friend std::string operator+(const char* a, const InternedText& b) { return Join(a, *b.text_); }
    friend std::string operator+(char a, const InternedText& b) { return Join(std::string_view(&a, 1), *b.text_); }
    friend std::string& operator+=(std::string& a, const InternedText& b) { return a.append(*b.text_); }

    friend std::ostream& operator<<(std::ostream& out, const InternedText& text);

    // How many texts the process's table holds, and their bytes with the table's.
    static std::size_t TableCount();
    static std::size_t TableBytes();

private:
    static const std::string& Empty();
    static const std::string* Intern(std::string_view text);
    static std::string Join(std::string_view a, std::string_view b) {
        std::string joined;
        joined.reserve(a.size() + b.size());
        joined.append(a).append(b);
        return joined;
    }

    const std::string* text_;
};

}  // namespace engine

template <>
struct std::hash<engine::InternedText> {
    std::size_t operator()(const engine::InternedText& text) const noexcept {
        return std::hash<std::string_view>()(text.str());
    }
};
