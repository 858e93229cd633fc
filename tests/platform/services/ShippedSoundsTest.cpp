/*
 * Checks the shipped sound files against data/sounds.json: their length, loudness, loop points and
 * the sources they were rendered from. The fixture loads the table first and then the bank from
 * the folder the table names; its tests walk the table's names, look each up in the bank and pull
 * the samples out through wholeSound. Two tests stand apart from the fixture: one compares
 * checksums of the source files with a recorded list, the other gives the decoder and the loader
 * input they must refuse. Since real audio is measured, a newly rendered file can fail here with
 * no code changed.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/SoundBank.h"
#include "platform/services/SoundTable.h"

namespace platform {
namespace {

// Two levels above the test fixtures. lexically_normal folds the ".." away as text, without
// touching the disk, so failure messages show a plain path.
const std::filesystem::path Root = std::filesystem::path(ADV_TEST_FIXTURES "/../..").lexically_normal();

// GoogleTest's ASSERT macros need a function that returns void, so a failed load is recorded with
// EXPECT and an empty table is handed back; the test still counts as failed.
SoundTable shippedTable() {
    auto table = SoundTable::loadFile((Root / "data/sounds.json").string());
    EXPECT_TRUE(table) << table.reason();
    return table ? table.value() : SoundTable();
}

// Every sample of a sound, a music decoded through its stream as the mixer reads it.
std::vector<float> wholeSound(const SoundBank::Sound& s) {
    if (!s.music) {
        std::vector<float> out;
        for (std::int16_t x : s.samples) out.push_back(x * SoundBank::SampleScale);
        return out;
    }
    // The buffer is 4096 samples longer than the sound claims to be, so a stream that runs on past
    // its stated frames gives a larger size instead of being cut to the expected one.
    std::vector<float> out(static_cast<std::size_t>(s.frames) + 4096);
    auto stream = SoundStream::open(s, 0);
    std::size_t got = 0;
    while (got < out.size()) {
        // A read can give fewer samples than asked, so the loop adds up what came; the request
        // shrinks near the end so as not to pass the buffer.
        int n = stream->read(out.data() + got, static_cast<int>(std::min<std::size_t>(4096, out.size() - got)));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return out;
}

// Level against full scale in decibels: 1.0 gives 0 and 0.5 about -6. The floor of 1e-9 turns pure
// silence into -180 instead of minus infinity.
double dbfs(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

class ShippedSounds : public ::testing::Test {
protected:
    void SetUp() override {
        table = shippedTable();
        auto loaded = SoundBank::load(table, table.soundFolder());
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // on a bank that failed to load.
        ASSERT_TRUE(loaded) << loaded.reason();
        bank = std::move(loaded).value();
    }
    SoundTable table;
    SoundBank bank;
};

TEST_F(ShippedSounds, EveryNameDecodesAtTheLengthTheTableSays) {
    // Pins the count, so adding or dropping a sound means changing this line; it also keeps an
    // empty table from passing the loop below without one check.
    ASSERT_EQ(table.size(), 17u);
    for (const std::string& name : table.names()) {
        const SoundBank::Sound* s = bank.find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->music, table.find(name)->music) << name;
        // Milliseconds become frames in whole numbers, multiplied before the division so that
        // parts of a second are kept.
        EXPECT_EQ(s->frames, table.find(name)->durationMs * SoundBank::Rate / 1000) << name;
        EXPECT_EQ(static_cast<std::int64_t>(wholeSound(*s).size()), s->frames) << name;
    }
}

TEST_F(ShippedSounds, MusicLastsTwentyToSixtySecondsAndEffectsKeepTheScenesPacing) {
    // The lengths the scenes' synchronous sounds were paced for.
    const std::map<std::string, std::int64_t> pacedMs = {
        {"Iman_Magnetismo", 1800}, {"cartoon_sorprende_sorpresa_surprise", 900},
        {"cartoon_pinchazo_punzada_jab_blowout_stitch", 600}, {"laser_transforma_transforms", 1400},
        {"laser_teletransporta_teleport", 1200}, {"psicosis_normal", 2500}, {"gana_sc", 3000},
        {"error_1", 400}, {"Pierde", 1500}, {"gana_item_add_item_inventory_ashpine", 700},
        {"add_item_inventario_brightfen", 700}, {"detect_audio", 100}};
    for (const std::string& name : table.names()) {
        const SoundInfo& info = *table.find(name);
        if (info.music) {
            EXPECT_GE(info.durationMs, 20000) << name;
            EXPECT_LE(info.durationMs, 60000) << name;
        } else {
            // An effect without an entry in pacedMs stops the test, so a new effect needs its
            // length added above.
            ASSERT_TRUE(pacedMs.count(name)) << name;
            // A third either way: 1800 ms allows 1200 to 2400.
            EXPECT_NEAR(info.durationMs, pacedMs.at(name), pacedMs.at(name) / 3.0) << name;
        }
    }
}

TEST_F(ShippedSounds, NoSampleClipsAndEachIsNeitherSilentNorDeafening) {
    for (const std::string& name : table.names()) {
        std::vector<float> samples = wholeSound(*bank.find(name));
        double peak = 0, sum = 0;
        for (float x : samples) {
            peak = std::max(peak, static_cast<double>(std::fabs(x)));
            sum += static_cast<double>(x) * x;
        }
        const double rms = dbfs(std::sqrt(sum / samples.size()));
        // -0.5 dB is about 0.944 of full scale, which leaves a little headroom below clipping.
        EXPECT_LT(dbfs(peak), -0.5) << name;
        // The probe has only a ceiling on its peak, 0.01 of full scale, and is left out of the
        // loudness bands that follow.
        if (name == "detect_audio") {
            EXPECT_LT(dbfs(peak), -40) << "the probe is to be near silent";
        } else if (table.find(name)->music) {
            EXPECT_GE(rms, -27) << name;
            EXPECT_LE(rms, -16) << name;
        } else {
            EXPECT_GE(rms, -24) << name;
            EXPECT_LE(rms, -14) << name;
        }
    }
}

TEST_F(ShippedSounds, EachMusicRunsOnFromItsLastSampleIntoItsFirst) {
    for (const std::string& name : table.names()) {
        if (!table.find(name)->music) continue;
        std::vector<float> s = wholeSound(*bank.find(name));
        ASSERT_GT(s.size(), 2u);
        // The join steps no more than the music itself does from one sample to the next, within a
        // few times its typical step (a cut through a held note steps many times that).
        std::vector<float> steps;
        for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
        // Only the median is wanted, so a partial sort is enough. It shuffles the steps, which no
        // longer matters, and a few loud jumps cannot pull the median up as they would a mean.
        std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
        const double typical = steps[steps.size() / 2];
        const double join = std::fabs(s.front() - s.back());
        EXPECT_LT(join, 4 * typical) << name << ": the loop point steps by " << join << ", a sample's step is about " << typical;
    }
}

TEST(SoundSources, EveryFileWasRenderedFromTheSourcesAsTheyAreNow) {
    std::ifstream list(Root / "data/sounds/sources.txt");
    ASSERT_TRUE(list) << "data/sounds/sources.txt is missing: run tools/sounds/render";
    std::set<std::string> listed;
    std::string line;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::string path, crc;
        in >> path >> crc;
        // Remembered for the two-way comparison with the table and the folders further down.
        listed.insert(path);
        std::ifstream source(Root / path, std::ios::binary);
        ASSERT_TRUE(source) << path << " is listed but missing";
        std::string bytes((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
        // Eight hex digits and the terminator. The digits are zero-padded and lower case, and the
        // list has to spell them the same way because they are compared as text.
        char now[9];
        std::snprintf(now, sizeof now, "%08lx",
                      crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
        EXPECT_EQ(crc, now) << path << " changed since its sounds were rendered: run tools/sounds/render";
    }
    // Each sound of the table has its source, and each source was rendered.
    const SoundTable table = shippedTable();
    for (const std::string& name : table.names()) {
        const std::string source = table.find(name)->music ? "tools/sounds/music/" + name + ".score"
                                                           : "tools/sounds/effects/" + name + ".sh";
        EXPECT_TRUE(listed.count(source)) << name << " has no source among the rendered ones";
    }
    // The other direction: a file lying in either folder without a line in the list fails too,
    // whatever its extension.
    for (const char* folder : {"tools/sounds/music", "tools/sounds/effects"})
        for (const auto& entry : std::filesystem::directory_iterator(Root / folder)) {
            const std::string path = std::string(folder) + "/" + entry.path().filename().string();
            EXPECT_TRUE(listed.count(path)) << path << " was never rendered: run tools/sounds/render";
        }
}

TEST(SoundBank, AFileThatDoesNotDecodeIsAnErrorNamingIt) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    // Both inputs go through decode as an effect and as a music, and each refusal has to carry the
    // file name it was given.
    const Case cases[] = {{"empty", {}}, {"not Ogg", {'R', 'I', 'F', 'F', 0, 0, 0, 0}}};
    for (const Case& c : cases)
        for (bool music : {false, true}) {
            auto sound = SoundBank::decode("x", music, c.bytes, "data/sounds/x.ogg");
            ASSERT_FALSE(sound) << c.what;
            EXPECT_NE(sound.reason().find("data/sounds/x.ogg"), std::string::npos) << sound.reason();
        }
    SoundTable table;
    table.add({"missing", 100, 1});
    auto bank = SoundBank::load(table, "/nonexistent");
    ASSERT_FALSE(bank);
    EXPECT_NE(bank.reason().find("/nonexistent/missing.ogg"), std::string::npos) << bank.reason();
}

}  // namespace
}  // namespace platform
