#pragma once

#include <string>
#include <string_view>

namespace engine {

// The subtypes of SOUND that the start dispatch plays.
bool IsKnownSoundSubtype(const std::string& subtype);

// A task's type, held as one pointer to its name in the process's table of type names: thousands
// of tasks share a few dozen names. The types that the start dispatch knows (after the legacy names
// are normalised) are there from the start; any other is added on its first use and kept, and its
// task is reported as it is declared, since it would start and then never end.
class TaskTypeName {
public:
    TaskTypeName() : name_(Find({})) {}
    TaskTypeName(std::string_view name) : name_(Find(name)) {}
    TaskTypeName& operator=(std::string_view name) {
        name_ = Find(name);
        return *this;
    }

    const std::string& Text() const { return *name_; }
    operator const std::string&() const { return *name_; }
    bool empty() const { return name_->empty(); }
    // One of the types the start dispatch knows.
    bool Known() const;

    friend bool operator==(const TaskTypeName& a, std::string_view b) { return std::string_view(*a.name_) == b; }
    friend bool operator==(const TaskTypeName& a, const TaskTypeName& b) { return a.name_ == b.name_; }

private:
    static const std::string* Find(std::string_view name);
    const std::string* name_;
};

// A task's play mode ("ASYNC", "SYNC") or release mode ("NORMAL", "LUNCH"): one of a few fixed
// names, held in one byte. Any other name is a builder's slip and throws std::invalid_argument.
class TaskMode {
public:
    constexpr TaskMode(std::string_view name) : code_(Code(name)) {}
    TaskMode& operator=(std::string_view name) {
        code_ = Code(name);
        return *this;
    }

    constexpr std::string_view Name() const { return kNames[code_]; }
    constexpr bool empty() const { return code_ == 0; }

    friend constexpr bool operator==(TaskMode a, std::string_view b) { return a.Name() == b; }

private:
    static constexpr std::string_view kNames[] = {"", "ASYNC", "SYNC", "NORMAL", "LUNCH"};
    static constexpr unsigned char Code(std::string_view name) {
        for (unsigned char k = 0; k < std::size(kNames); ++k)
            if (kNames[k] == name) return k;
        Unknown(name);
    }
    [[noreturn]] static void Unknown(std::string_view name);
    unsigned char code_;
};

}  // namespace engine
