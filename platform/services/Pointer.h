#pragma once

namespace platform {

// The system pointer over the game: the engine shows it where menus, windows and dialogues want
// it, whatever an input mode did to it before.
class Pointer {
public:
    virtual ~Pointer() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool visible() const = 0;
};

// No system pointer to change (headless runs, tests): it keeps the state and counts the calls.
class RecordingPointer : public Pointer {
public:
    void show() override {
        visible_ = true;
        ++shows_;
    }
    void hide() override {
        visible_ = false;
        ++hides_;
    }
    bool visible() const override { return visible_; }
    int shows() const { return shows_; }
    int hides() const { return hides_; }

private:
    bool visible_ = true;
    int shows_ = 0;
    int hides_ = 0;
};

}  // namespace platform
