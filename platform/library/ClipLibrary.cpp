#include "platform/library/ClipLibrary.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"
#include "platform/library/LibraryDocument.h"
#include "platform/library/LibraryReader.h"
#include "platform/services/DataFolder.h"

namespace platform {

namespace fs = std::filesystem;

struct FrameHostLink {
    FrameActionHost* host = nullptr;
};

namespace {

std::string ErrorText(const std::string& file, const std::string& path, const std::string& message) {
    return path.empty() ? file + ": " + message : file + ": " + path + ": " + message;
}

LibrarySource ReadSource(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LibraryError(file.string(), "", "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    return {file.string(), text.str()};
}

bool MakesClip(DisplayKind kind) {
    return kind == DisplayKind::Clip || kind == DisplayKind::Button;
}

bool HasRoomPrefix(const std::string& name) {
    return name.rfind("mc", 0) == 0 || name.rfind("btn", 0) == 0 || name.rfind("mov", 0) == 0;
}

// Everything a load call adds, checked against itself and the symbols already loaded.
class BatchCheck {
public:
    using Table = std::map<std::string, std::shared_ptr<const SymbolDef>>;
    using Loaded = std::function<const SymbolDef*(const std::string&)>;  // null when unknown
    BatchCheck(Loaded loaded, const Table& batch) : loaded_(std::move(loaded)), batch_(batch) {}

    void run() {
        for (const auto& entry : batch_) {
            const auto& def = entry.second;
            forEachChild(def->children, [&](const ChildDef& c) {
                if (c.kind == ChildDef::Kind::Symbol && !lookup(c.symbol))
                    throw LibraryError(def->file, JoinPath(c.path, "symbol"), "unknown symbol '" + c.symbol + "'");
            });
            if (def->room) checkRoomNames(*def);
        }
        for (const auto& [name, def] : batch_) checkCycles(*def);
    }

private:
    const SymbolDef* lookup(const std::string& name) const {
        auto it = batch_.find(name);
        return it != batch_.end() ? it->second.get() : loaded_(name);
    }

    template <class Fn>
    static void forEachChild(const std::vector<ChildDef>& children, const Fn& fn) {
        for (const auto& c : children) {
            fn(c);
            forEachChild(c.children, fn);
        }
    }

    // The engine finds a room's items by these prefixes, so a clip named otherwise would be lost.
    void checkRoomNames(const SymbolDef& room) const {
        for (const auto& c : room.children) {
            if (c.kind != ChildDef::Kind::Symbol || !MakesClip(lookup(c.symbol)->kind)) continue;
            const std::string& name = c.shownName();
            if (HasRoomPrefix(name)) continue;
            std::string what = lookup(c.symbol)->kind == DisplayKind::Button ? "button" : "clip";
            if (name.empty())
                throw LibraryError(room.file, c.path,
                                   "room child " + what + " '" + c.symbol + "' needs a name starting with mc, btn or mov");
            throw LibraryError(room.file, JoinPath(c.path, "name"),
                               "room child " + what + " name '" + name + "' does not start with mc, btn or mov");
        }
    }

    void checkCycles(const SymbolDef& def) {
        if (done_.count(&def)) return;
        chain_.push_back(&def);
        forEachChild(def.children, [&](const ChildDef& c) {
            if (c.kind != ChildDef::Kind::Symbol) return;
            const SymbolDef* child = lookup(c.symbol);
            auto inChain = std::find(chain_.begin(), chain_.end(), child);
            if (inChain != chain_.end()) {
                std::string loop;
                for (auto it = inChain; it != chain_.end(); ++it) loop += (*it)->name + " -> ";
                throw LibraryError(def.file, JoinPath(c.path, "symbol"),
                                   "symbol '" + c.symbol + "' contains itself (" + loop + c.symbol + ")");
            }
            if (child) checkCycles(*child);
        });
        chain_.pop_back();
        done_.insert(&def);
    }

    Loaded loaded_;
    const Table& batch_;
    // Definitions by their place: a name stands for one definition in a load.
    std::vector<const SymbolDef*> chain_;
    std::set<const SymbolDef*> done_;
};

void Draw(Graphics& g, const std::vector<ShapeDef>& shapes) {
    g.reserve(shapes.size());
    for (const auto& s : shapes) {
        if (s.line)
            g.lineStyle(s.line->thickness, s.line->color, s.line->alpha);
        else
            g.noLine();
        if (s.fill) g.beginFill(s.fill->color, s.fill->alpha);
        const auto& b = s.box;
        switch (s.kind) {
            case ShapeDef::Kind::Rect: g.drawRect(b[0], b[1], b[2], b[3]); break;
            case ShapeDef::Kind::RoundRect: g.drawRoundRect(b[0], b[1], b[2], b[3], b[4], b[5]); break;
            case ShapeDef::Kind::Ellipse: g.drawEllipse(b[0], b[1], b[2], b[3]); break;
            case ShapeDef::Kind::Circle: g.drawCircle(b[0], b[1], b[2]); break;
            case ShapeDef::Kind::Polygon: g.drawPolygon(s.points); break;
        }
        if (s.fill) g.endFill();
    }
}

// Definitions live as long as the library, and every tree made of one shares its drawing: the
// shapes are drawn once, where the file is read, and let go with what the lists grew by.
void Settle(Graphics& drawing, std::vector<ShapeDef>& shapes) {
    if (shapes.empty()) return;
    Draw(drawing, shapes);
    drawing.shrinkToFit();
    drawing.bounds();  // measured once for all copies
    std::vector<ShapeDef>().swap(shapes);
}

std::size_t CountTexts(const std::vector<ChildDef>& children) {
    std::size_t n = 0;
    for (const ChildDef& c : children)
        n += (c.name.empty() ? 0 : 1) + (c.kind == ChildDef::Kind::Symbol ? 0 : 1) + CountTexts(c.children);
    return n;
}

// An inline child is known by its owner's symbol and its own name (or place); one made from a
// symbol keeps that symbol. The texts are reserved whole, so the children's pointers into them hold.
void Settle(std::vector<ChildDef>& children, const std::string& owner, std::vector<std::string>& texts) {
    children.shrink_to_fit();
    for (std::size_t i = 0; i < children.size(); ++i) {
        ChildDef& c = children[i];
        Settle(c.drawing, c.shapes);
        if (c.kind != ChildDef::Kind::Symbol) {
            texts.push_back(owner + "/" + (c.name.empty() ? std::to_string(i) : c.name));
            c.inlineSymbol = &texts.back();
        }
        if (!c.name.empty()) {
            texts.push_back(std::move(c.name));
            std::string().swap(c.name);
            c.keptName = &texts.back();
        }
        Settle(c.children, c.inlineSymbol ? *c.inlineSymbol : std::string(), texts);
    }
}

void Settle(SymbolDef& def) {
    auto record = std::make_shared<SymbolRecord>();
    record->name = def.name;
    // In the form a clip keeps its labels, so every clip of the symbol can share the list.
    record->labels.reserve(def.labels.size());
    for (const auto& l : def.labels) Clip::insertLabel(record->labels, l.name, l.frame);
    std::vector<FrameLabel>().swap(def.labels);
    record->actions.reserve(def.actions.size());
    for (auto& [frame, actions] : def.actions) record->actions.emplace_back(frame, std::move(actions));
    def.actions.clear();
    Settle(def.drawing, def.shapes);
    record->texts.reserve(CountTexts(def.children));
    Settle(def.children, def.name, record->texts);
    def.record = std::move(record);
    // The children on some frames only are the timeline's, in the order the builder adds them.
    const auto onSomeFrames = [](const ChildDef& c) { return c.firstFrame > 0; };
    const auto timeline = static_cast<std::size_t>(std::count_if(def.children.begin(), def.children.end(), onSomeFrames));
    if (def.kind == DisplayKind::Container || timeline < TimelineEdgeIndex::IndexedFrom) return;
    auto edges = std::make_shared<TimelineEdgeIndex>();
    edges->byFirst.reserve(timeline);
    edges->byLast.reserve(timeline);
    for (const ChildDef& c : def.children)
        if (onSomeFrames(c)) edges->add(c.firstFrame, c.lastFrame);
    edges->sort();
    def.timelineEdges = std::move(edges);
}

std::vector<SymbolDef> ReadOne(const LibrarySource& source) {
    std::vector<SymbolDef> defs = LibraryReader(source.file).readFile(source.text);
    for (auto& def : defs) Settle(def);
    return defs;
}

// Calls fn with each symbol the children name, their groups' children included.
template <class Fn>
void ForEachSymbolChild(const std::vector<ChildDef>& children, const Fn& fn) {
    for (const ChildDef& c : children) {
        if (c.kind == ChildDef::Kind::Symbol) fn(c.symbol);
        ForEachSymbolChild(c.children, fn);
    }
}

std::shared_ptr<TextField> MakeText(const TextDef& t) {
    auto field = std::make_shared<TextField>();
    field->setFormat(t.format);
    field->setWordWrap(t.wordWrap);
    field->setMultiline(t.multiline);
    field->setBoxSize(t.width, t.height);
    field->setAutoSize(t.autoSize);
    if (t.background) {
        field->background = true;
        field->backgroundColor = *t.background;
    }
    if (t.border) {
        field->border = true;
        field->borderColor = *t.border;
    }
    field->setText(t.text);
    return field;
}

void RunAction(const ActionDef& a, Clip& clip, FrameActionHost* host) {
    using K = ActionDef::Kind;
    bool clipAction = a.kind == K::Stop || a.kind == K::Play || a.kind == K::GotoAndPlay || a.kind == K::GotoAndStop;
    if (clipAction && host && host->holdsClipsStill()) return;
    switch (a.kind) {
        case K::Stop: clip.stop(); break;
        case K::Play: clip.play(); break;
        case K::GotoAndPlay:
            a.frame ? clip.gotoAndPlay(a.frame) : clip.gotoAndPlay(a.text);
            break;
        case K::GotoAndStop:
            a.frame ? clip.gotoAndStop(a.frame) : clip.gotoAndStop(a.text);
            break;
        case K::SyncEnd:
            if (host) host->syncEnd(clip);
            break;
        case K::PlayWalk:
            if (host) host->playWalk(clip, a.text);
            break;
        case K::LanguageFrame:
            if (host) host->languageFrame(clip);
            break;
        case K::Call:
            if (host) host->callScript(clip, a.text);
            break;
        case K::Sound:
            if (host) host->playSound(clip, a.text);
            break;
    }
}

}  // namespace

LibraryError::LibraryError(std::string file, std::string path, std::string message)
    : std::runtime_error(ErrorText(file, path, message)),
      file_(std::move(file)),
      path_(std::move(path)),
      message_(std::move(message)) {}

ClipLibrary::ClipLibrary() : host_(std::make_shared<FrameHostLink>()) {}
ClipLibrary::~ClipLibrary() = default;

fs::path ClipLibrary::dataDir() { return dataFolder(); }

void ClipLibrary::loadFolder(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw LibraryError(folder.string(), "", "not a folder");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    loadFiles(files);
}

void ClipLibrary::loadFile(const fs::path& file) {
    loadFiles({file});
}

void ClipLibrary::loadFiles(const std::vector<fs::path>& files) {
    std::vector<LibrarySource> sources;
    for (const auto& f : files) sources.push_back(ReadSource(f));
    load(sources, true);
}

void ClipLibrary::loadSources(const std::vector<LibrarySource>& sources) { load(sources, false); }

namespace {

// Each file is read on its own (its symbols meet the others' only in the batch check), so where the
// platform has threads a few are read at once, the largest first. A file's failure is kept for
// its turn, so the error thrown is the first failing file's, as when read one by one.
std::vector<std::vector<SymbolDef>> ReadAll(const std::vector<LibrarySource>& sources) {
    const std::size_t n = sources.size();
    std::vector<std::vector<SymbolDef>> read(n);
    std::vector<std::exception_ptr> failed(n);
    auto readOne = [&](std::size_t i) {
        try {
            read[i] = ReadOne(sources[i]);
        } catch (...) {
            failed[i] = std::current_exception();
        }
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    for (std::size_t i = 0; i < n; ++i) readOne(i);
#else
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sources[a].text.size() > sources[b].text.size(); });
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t k; (k = next++) < n;) readOne(order[k]);
    };
    const std::size_t threads = std::min<std::size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u), n);
    std::vector<std::thread> pool;
    try {
        while (pool.size() + 1 < threads) pool.emplace_back(work);
    } catch (const std::system_error&) {
        // No thread to be had: this one reads what the others do not.
    }
    work();
    for (auto& t : pool) t.join();
#if defined(__GLIBC__)
    // The helpers' heaps held the parsed documents: give those pages back now, before the trees
    // and tasks the game builds next raise the process to its peak.
    if (!pool.empty()) malloc_trim(0);
#endif
#endif
    for (std::size_t i = 0; i < n; ++i)
        if (failed[i]) std::rethrow_exception(failed[i]);
    return read;
}

}  // namespace

void ClipLibrary::load(const std::vector<LibrarySource>& sources, bool fromFiles) {
    std::map<std::string, std::shared_ptr<const SymbolDef>> batch;
    for (auto& defs : ReadAll(sources)) {
        for (auto& def : defs) {
            std::string earlier;
            if (auto it = symbols_.find(def.name); it != symbols_.end()) earlier = files_[it->second.file].name;
            if (auto it = batch.find(def.name); it != batch.end()) earlier = it->second->file;
            if (!earlier.empty())
                throw LibraryError(def.file, def.path,
                                   "symbol '" + def.name + "' is defined twice: in " + earlier + " and in " + def.file);
            std::string name = def.name;
            batch[name] = std::make_shared<const SymbolDef>(std::move(def));
        }
    }
    BatchCheck([this](const std::string& name) -> const SymbolDef* { return has(name) ? find(name).get() : nullptr; },
               batch)
        .run();
    std::map<std::string, std::uint32_t> fileAt;
    for (const LibrarySource& source : sources)
        if (fileAt.emplace(source.file, static_cast<std::uint32_t>(files_.size())).second)
            files_.push_back({source.file, fromFiles});
    for (auto& [name, def] : batch) {
        Entry entry;
        entry.file = fileAt.at(def->file);
        entry.room = def->room;
        entry.stageY = def->stageY;
        entry.def = std::move(def);
        symbols_.emplace(name, std::move(entry));
    }
}

void ClipLibrary::letDefinitionsGo() {
    // A clip whose children are made when shown holds its own definition to make them of.
    for (auto& [name, entry] : symbols_)
        if (files_[entry.file].readAgain) entry.def.reset();
#if defined(__GLIBC__)
    // The definitions were made on the reader's threads, in heaps the game's later blocks do not
    // use: their pages go back now, before the tasks raise the process to its peak.
    malloc_trim(0);
#endif
}

void ClipLibrary::readAgain(const std::string& symbol, Entry& entry) const {
    const std::string& file = files_[entry.file].name;
    const LibrarySource source = ReadSource(file);
    LibraryReader reader(file);
    LibraryDocument document;
    const Json& members = reader.parse(document, source.text);
    // The symbol and the symbols of this file it is made of, each read from the one parse. A
    // template's part is read with its template's member.
    std::vector<std::string> todo{symbol};
    std::set<std::string> read;
    while (!todo.empty()) {
        const std::string name = std::move(todo.back());
        todo.pop_back();
        const std::string member = name.substr(0, name.find('/'));
        if (!read.insert(member).second) continue;
        for (SymbolDef& def : reader.readMember(members, member)) {
            auto held = symbols_.find(def.name);
            if (held == symbols_.end() || held->second.def || held->second.file != entry.file) continue;
            Settle(def);
            held->second.def = std::make_shared<const SymbolDef>(std::move(def));
            ForEachSymbolChild(held->second.def->children, [&](const std::string& child) {
                auto it = symbols_.find(child);
                if (it != symbols_.end() && !it->second.def && it->second.file == entry.file) todo.push_back(child);
            });
        }
    }
    if (!entry.def) throw LibraryError(file, "", "symbol '" + symbol + "' is no longer in the file");
}

bool ClipLibrary::has(const std::string& symbol) const {
    return symbols_.count(symbol) != 0;
}

std::vector<std::string> ClipLibrary::symbols() const {
    std::vector<std::string> out;
    for (const auto& [name, def] : symbols_) out.push_back(name);
    return out;
}

std::vector<std::string> ClipLibrary::rooms() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : symbols_)
        if (entry.room) out.push_back(name);
    return out;
}

double ClipLibrary::stageY(const std::string& room) const {
    auto it = symbols_.find(room);
    return it == symbols_.end() ? 0 : it->second.stageY;
}

std::string ClipLibrary::fileOf(const std::string& symbol) const {
    auto it = symbols_.find(symbol);
    return it == symbols_.end() ? "" : files_[it->second.file].name;
}

void ClipLibrary::setHost(FrameActionHost* host) {
    host_->host = host;
}

FrameActionHost* ClipLibrary::host() const {
    return host_->host;
}

const std::shared_ptr<const SymbolDef>& ClipLibrary::find(const std::string& symbol) const {
    auto it = symbols_.find(symbol);
    if (it == symbols_.end()) throw LibraryError("clip library", "", "unknown symbol '" + symbol + "'");
    if (!it->second.def) readAgain(symbol, it->second);
    return it->second.def;
}

namespace {

// Builds display trees from definitions; frame scripts reach the host through the shared link so
// a host set later, or a library gone first, is no danger to clips already made.
class TreeBuilder {
public:
    using Held = std::shared_ptr<const SymbolDef>;
    using Record = std::shared_ptr<const SymbolRecord>;
    using Find = std::function<const Held&(const std::string&)>;
    TreeBuilder(Find find, std::shared_ptr<FrameHostLink> link, std::weak_ptr<const ClipLibrary> library)
        : find_(std::move(find)), link_(std::move(link)), library_(std::move(library)) {}

    DisplayPtr build(const Held& held) const {
        const SymbolDef& def = *held;
        const Record& record = def.record;
        if (def.kind == DisplayKind::Container) {
            auto c = std::make_shared<Container>();
            fill(*c, held, def.drawing, def.children, nullptr);
            c->setSymbol(nameOf(record, record->name));
            c->setVisible(def.visible);
            return c;
        }
        auto clip = std::make_shared<Clip>(def.frames, def.kind);
        if (!record->labels.empty())
            clip->shareLabels(std::shared_ptr<const std::vector<FrameLabel>>(record, &record->labels));
        if (!def.scenes.empty()) clip->setScenes(def.scenes);
        fill(*clip, held, def.drawing, def.children, clip.get());
        clip->shareTimelineEdges(def.timelineEdges);
        clip->setSymbol(nameOf(record, record->name));
        clip->setVisible(def.visible);
        // A clip held on frame 1 holds from the start, even when its queued frame action is dropped
        // (a stage made after the clip clears the queue) or a tick advances it before actions run.
        if (holdsFirstFrame(*record)) clip->stop();
        for (const auto& frameActions : record->actions) {
            // The record's own list, kept alive with it: a script is copied on every run.
            std::shared_ptr<const std::vector<ActionDef>> actions(record, &frameActions.second);
            int frame = frameActions.first;
            Clip* self = clip.get();  // the script lives in the clip, so the clip outlives every run
            clip->addFrameScript(frame, [self, actions = std::move(actions), link = link_] {
                for (const auto& a : *actions) RunAction(a, *self, link->host);
            });
        }
        return clip;
    }

private:
    static bool holdsFirstFrame(const SymbolRecord& record) {
        if (record.actions.empty() || record.actions.front().first != 1) return false;
        bool stops = false;
        for (const auto& a : record.actions.front().second) {
            using K = ActionDef::Kind;
            if (a.kind == K::Play || a.kind == K::GotoAndPlay || a.kind == K::GotoAndStop) return false;
            stops = stops || a.kind == K::Stop;
        }
        return stops;
    }

    // A name held by the symbol's record, shared rather than copied into every object made of it.
    static std::shared_ptr<const std::string> nameOf(const Record& record, const std::string& name) {
        return std::shared_ptr<const std::string>(record, &name);
    }

    void fill(Container& target, const Held& held, const Graphics& drawing,
              const std::vector<ChildDef>& children, Clip* timeline) const {
        if (!drawing.isEmpty()) target.graphics() = drawing;
        if (timeline)
            timeline->reserveTimelineChildren(static_cast<std::size_t>(
                std::count_if(children.begin(), children.end(), [](const ChildDef& c) { return c.firstFrame > 0; })));
        if (timeline && held->childrenWhenShown && !library_.expired()) {
            fillWhenShown(target, *timeline, held, children);
            return;
        }
        for (const ChildDef& c : children) {
            DisplayPtr obj = child(c, held);
            if (timeline && c.firstFrame > 0)
                timeline->addTimelineChild(obj, c.firstFrame, c.lastFrame);
            else
                target.addChild(obj);
        }
    }

    // The symbol's timeline children come to the clip as places only, each made by the library the
    // first time the playhead enters its range.
    void fillWhenShown(Container& target, Clip& timeline, const Held& held, const std::vector<ChildDef>& children) const {
        for (const ChildDef& c : children)
            if (c.firstFrame > 0)
                timeline.addTimelineChildWhenShown(c.firstFrame, c.lastFrame);
            else
                target.addChild(child(c, held));
        timeline.setTimelineChildMaker([library = library_, held](std::size_t place) -> DisplayPtr {
            auto made = library.lock();
            if (!made) return nullptr;
            for (const ChildDef& c : held->children) {
                if (c.firstFrame > 0 && place-- == 0) {
                    // Read again from its file, which play must not halt for when it went or changed:
                    // the page stays unshown and its place is tried again when next shown.
                    try {
                        return made->buildChild(c, held);
                    } catch (const LibraryError& e) {
                        std::fprintf(stderr, "%s\n", e.what());
                        return nullptr;
                    }
                }
            }
            return nullptr;
        });
    }

public:
    DisplayPtr child(const ChildDef& c, const Held& held) const {
        DisplayPtr obj;
        switch (c.kind) {
            case ChildDef::Kind::Symbol: obj = build(find_(c.symbol)); break;
            case ChildDef::Kind::Shapes: {
                auto shape = std::make_shared<Shape>();
                shape->graphics() = c.drawing;
                obj = shape;
                break;
            }
            case ChildDef::Kind::Text: obj = MakeText(*c.text); break;
            case ChildDef::Kind::Group: {
                auto group = std::make_shared<Container>();
                fill(*group, held, Graphics{}, c.children, nullptr);
                obj = group;
                break;
            }
        }
        if (c.inlineSymbol) obj->setSymbol(nameOf(held->record, *c.inlineSymbol));
        if (c.keptName) obj->setName(nameOf(held->record, *c.keptName));
        obj->setX(c.x);
        obj->setY(c.y);
        obj->setScaleX(c.scaleX);
        obj->setScaleY(c.scaleY);
        obj->setRotation(c.rotation);
        obj->setAlpha(c.alpha);
        if (c.visible) obj->setVisible(*c.visible);
        return obj;
    }

private:
    Find find_;
    std::shared_ptr<FrameHostLink> link_;
    std::weak_ptr<const ClipLibrary> library_;  // expired: every child is made with its clip
};

}  // namespace

DisplayPtr ClipLibrary::build(const std::shared_ptr<const SymbolDef>& def) const {
    TreeBuilder builder([this](const std::string& name) -> const TreeBuilder::Held& { return find(name); }, host_,
                        weak_from_this());
    return builder.build(def);
}

DisplayPtr ClipLibrary::buildChild(const ChildDef& child, const std::shared_ptr<const SymbolDef>& owner) const {
    TreeBuilder builder([this](const std::string& name) -> const TreeBuilder::Held& { return find(name); }, host_,
                        weak_from_this());
    return builder.child(child, owner);
}

DisplayPtr ClipLibrary::instantiate(const std::string& symbol) const { return build(find(symbol)); }

ClipPtr ClipLibrary::instantiateClip(const std::string& symbol) const {
    const std::shared_ptr<const SymbolDef>& def = find(symbol);
    if (!MakesClip(def->kind))
        throw LibraryError(def->file, def->path, "symbol '" + symbol + "' is a container, not a clip");
    return std::static_pointer_cast<Clip>(build(def));
}

}  // namespace platform
