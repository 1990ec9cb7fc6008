// Damaged files, impossible values and saves that cannot be written, each met by the real runner executable with a
// data folder crafted for it: what it exits with, what the player reads, which copy of the game it plays, and which
// files it leaves exactly as they were.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "apps/undead-avenue-cli/CliProcess.h"
#include "apps/undead-avenue-cli/RunnerKit.h"
#include "engine/storage/JsonValue.h"
#include "game/state/GameSave.h"
#include "undead-avenue-cli/GameTexts.h"

namespace save_fault_runner_test {

namespace fs = std::filesystem;
using engine::JsonValue;
using runner_kit::Read;
using runner_kit::TempDir;
using runner_kit::Write;

constexpr std::int64_t SOFT_TYPE = 1;
constexpr std::int64_t HARD_TYPE = 3;
constexpr std::int64_t CAR_LEVEL_TYPE = 75;
// The money of each copy of the game, so that the dump tells which copy was played.
constexpr double MAIN_SOFT = 4321.0;
constexpr double BACKUP_SOFT = 1234.0;
constexpr double OLDER_SOFT = 777.0;

JsonValue Parsed(const std::string& text) {
    std::string error;
    std::optional<JsonValue> value = JsonValue::Parse(text, &error);
    EXPECT_TRUE(value) << error;
    return value.value_or(JsonValue());
}

JsonValue& Member(JsonValue& object, const char* name) {
    for (auto& member : object.AsObject()) {
        if (member.first == name) return member.second;
    }
    ADD_FAILURE() << "no member " << name;
    return object;
}

/// The parameter of `type` in `list`, added when the list has none.
JsonValue& ParamOf(JsonValue& list, std::int64_t type) {
    for (JsonValue& param : list.AsArray()) {
        if (param.Find("_type")->AsInt() == type) return param;
    }
    JsonValue param(JsonValue::Object{});
    param.Set("_type", type);
    list.AsArray().push_back(param);
    return list.AsArray().back();
}

/// A save text whose game model `edit` changed.
std::string EditedSave(const std::string& save, const std::function<void(JsonValue& game)>& edit) {
    JsonValue root = Parsed(save);
    JsonValue game = Parsed(root.Find("_gameStr")->AsString());
    edit(game);
    root.Set("_gameStr", game.Dump());
    return root.Dump();
}

/// The first street's data set of a game model.
JsonValue& Street(JsonValue& game) {
    return Member(game, "_datas").AsArray().at(0);
}

/// A played game on street 2 with the second car and `soft` money.
std::string PlayedSave(const std::string& base, double soft) {
    return EditedSave(base, [soft](JsonValue& game) {
        JsonValue& street = Street(game);
        street.Set("_region", 2);
        JsonValue& money = ParamOf(Member(street, "_params"), SOFT_TYPE);
        money.Set("_sourceValue", soft);
        money.Set("_value", soft);
        ParamOf(Member(street, "_params"), CAR_LEVEL_TYPE).Set("_level", 2);
    });
}

/// A preference file's text holding `members` (each a text value).
std::string PreferenceText(const std::vector<std::pair<std::string, JsonValue>>& members) {
    JsonValue::Object object;
    for (const auto& [key, value] : members)
        object.emplace_back(key, value);
    return JsonValue(std::move(object)).Dump();
}

std::string SaveFile(const std::string& save) {
    return PreferenceText({{std::string(game::GameSave::KEY), JsonValue(save)}});
}

/// The save the runner itself writes after a second of play on a fresh folder: a real one, with its street.
const std::string& BaseSave() {
    static const std::string save = [] {
        TempDir dir;
        Write(dir.File("s.txt"), "wait 1\nsave\n");
        const cli_process::Finished run = cli_process::Run({"sim", "--quiet", "--now", runner_kit::START, "--data-dir",
                                                            dir.File("data"), "--script", dir.File("s.txt")});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const JsonValue prefs = Parsed(Read(dir.File("data/prefs.json")));
        const JsonValue* stored = prefs.Find(game::GameSave::KEY);
        EXPECT_NE(stored, nullptr);
        return stored != nullptr ? stored->AsString() : std::string();
    }();
    return save;
}

/// Every JSON document the runner wrote to its standard output (`dump -`), in order.
std::vector<JsonValue> Dumps(const std::string& out) {
    std::vector<JsonValue> dumps;
    std::istringstream lines(out);
    std::string line;
    std::string text;
    while (std::getline(lines, line)) {
        text += line + "\n";
        if (line != "}") continue;  // a dump's own closing brace is the only one at the start of a line
        dumps.push_back(Parsed(text));
        text.clear();
    }
    return dumps;
}

std::vector<std::string> ScreenTexts(const JsonValue& dump) {
    std::vector<std::string> texts;
    const JsonValue* ui = dump.Find("ui");
    if (ui == nullptr || !ui->IsObject()) return texts;
    for (const JsonValue& label : ui->Find("texts")->AsArray())
        texts.push_back(label.Find("text")->AsString());
    return texts;
}

std::string LogText(const JsonValue& dump) {
    std::string text;
    for (const JsonValue& line : dump.Find("log")->AsArray())
        text += line.Find("level")->AsString() + ": " + line.Find("text")->AsString() + "\n";
    return text;
}

// The data folder before the run: each file with its bytes.
using Files = std::vector<std::pair<std::string, std::string>>;

std::string BytesOf(const Files& files, const std::string& name) {
    for (const auto& [file, bytes] : files) {
        if (file == name) return bytes;
    }
    ADD_FAILURE() << name << " was not written before the run";
    return {};
}

/// The file of `folder` kept aside from `name` (`name.damaged-…`); empty when there is none.
fs::path KeptAside(const fs::path& folder, const std::string& name) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(name + ".damaged-", 0) == 0) return entry.path();
    }
    return {};
}

/// The save a preference file of `folder` holds.
std::string StoredSave(const fs::path& folder, const std::string& name, std::string_view key = game::GameSave::KEY) {
    const JsonValue prefs = Parsed(Read((folder / name).string()));
    const JsonValue* value = prefs.Find(key);
    return value != nullptr ? value->AsString() : std::string();
}

struct Fault {
    const char* name;
    // The files of the data folder, written before the run.
    std::function<Files(const std::string& base)> files;
    // Symbolic links made in the data folder (name, target).
    std::vector<std::pair<std::string, std::string>> links;
    cli_process::Limits limits;
    bool strict;
    int exitCode;
    // The text the player reads once, as a token; empty when none may appear.
    std::string_view message;
    // The game that is played: its street and money.
    std::int64_t region;
    double soft;
    // Files that must end exactly as they were written.
    std::vector<std::string> unchanged;
    // A file that must be kept aside whole (`name.damaged-…` with the bytes it had), or empty.
    std::string keptAside;
    // The damaged save that must be kept in `prefs.json` under `city_snapshot_corrupt`, or empty.
    std::function<std::string(const std::string& base)> corruptKept;
    // Pieces of the log of the run.
    std::vector<std::string> logged;
};

std::string Played(const std::string& base) {
    return PlayedSave(base, MAIN_SOFT);
}

std::string Backup(const std::string& base) {
    return PlayedSave(base, BACKUP_SOFT);
}

// A played save with one of its core values out of range.
std::function<std::string(const std::string&)> Impossible(const std::function<void(JsonValue& game)>& edit) {
    return [edit](const std::string& base) { return EditedSave(Played(base), edit); };
}

std::function<Files(const std::string&)> MainAndBackup(std::function<std::string(const std::string&)> main) {
    return [main](const std::string& base) {
        return Files{{"prefs.json", SaveFile(main(base))}, {"prefs.backup.json", SaveFile(Backup(base))}};
    };
}

void SetStreetMoney(JsonValue& game, double soft) {
    JsonValue& money = ParamOf(Member(Street(game), "_params"), SOFT_TYPE);
    money.Set("_sourceValue", soft);
    money.Set("_value", soft);
}

std::vector<Fault> Faults() {
    const auto restored = game::GameSave::RESTORED_TOKEN;
    const auto lost = game::GameSave::LOST_TOKEN;
    const auto failed = game::GameSave::SAVE_FAILED_TOKEN;
    const cli_process::Limits none;
    const cli_process::Limits asPlayer{std::nullopt, true};
    const cli_process::Limits smallFiles{4096, false};
    const std::vector<std::pair<std::string, std::string>> fullDisk = {{"prefs.json.tmp", "/dev/full"},
                                                                       {"prefs.backup.json.tmp", "/dev/full"}};
    std::vector<Fault> faults;
    faults.push_back({"one missing brace in prefs.json",
                      [](const std::string& base) {
                          std::string main = SaveFile(Played(base));
                          main.pop_back();
                          return Files{{"prefs.json", main}, {"prefs.backup.json", SaveFile(Backup(base))}};
                      },
                      {},
                      none,
                      false,
                      0,
                      restored,
                      2,
                      BACKUP_SOFT,
                      {"prefs.backup.json"},
                      "prefs.json",
                      nullptr,
                      {"prefs.json:1: ", "the save was restored from prefs.backup.json"}});
    faults.push_back({"settings that are not a text in prefs.json",
                      [](const std::string& base) {
                          return Files{
                              {"prefs.json", PreferenceText({{"city_snapshot", Played(base)}, {"settings", 5}})},
                              {"prefs.backup.json", SaveFile(Backup(base))}};
                      },
                      {},
                      none,
                      false,
                      0,
                      restored,
                      2,
                      BACKUP_SOFT,
                      {"prefs.backup.json"},
                      "prefs.json",
                      nullptr,
                      {"the value of \"settings\" is not a text"}});
    faults.push_back({"a bad byte in the backup, newest then older",
                      [](const std::string& base) {
                          std::string backup = SaveFile(Backup(base));
                          backup[backup.size() / 2] = '\xff';
                          return Files{{"prefs.json", PreferenceText({{"city_snapshot", "{\"_gameStr\":"}})},
                                       {"prefs.backup.json", backup},
                                       {"prefs.backup.1.json", SaveFile(PlayedSave(base, OLDER_SOFT))}};
                      },
                      {},
                      none,
                      false,
                      0,
                      restored,
                      2,
                      OLDER_SOFT,
                      {"prefs.backup.1.json"},
                      "prefs.backup.json",
                      nullptr,
                      {"the save was restored from prefs.backup.1.json"}});
    faults.push_back({"a bad byte in the backup of a good save",
                      [](const std::string& base) {
                          std::string backup = SaveFile(Backup(base));
                          backup[backup.size() / 2] = '\xff';
                          return Files{{"prefs.json", SaveFile(Played(base))}, {"prefs.backup.json", backup}};
                      },
                      {},
                      none,
                      true,
                      0,
                      "",
                      2,
                      MAIN_SOFT,
                      {},
                      "prefs.backup.json",
                      nullptr,
                      {}});
    faults.push_back({"the backup of an older game inside prefs.json",
                      [](const std::string& base) {
                          return Files{{"prefs.json", PreferenceText({{"city_snapshot", "{\"_gameStr\":\"{\"}"},
                                                                      {"city_snapshot_backup", Backup(base)}})}};
                      },
                      {},
                      none,
                      false,
                      0,
                      restored,
                      2,
                      BACKUP_SOFT,
                      {},
                      "",
                      [](const std::string&) { return std::string("{\"_gameStr\":\"{\"}"); },
                      {"the save was restored from city_snapshot_backup"}});

    struct ImpossibleValue {
        const char* name;
        std::function<void(JsonValue& game)> edit;
        const char* logged;
    };
    const ImpossibleValue values[] = {
        {"street 0", [](JsonValue& game) { Street(game).Set("_region", 0); }, "street 0 is not a street"},
        {"street 2^31", [](JsonValue& game) { Street(game).Set("_region", std::int64_t{2147483648}); },
         "street 2147483648 is not a street"},
        {"car level 2147483647",
         [](JsonValue& game) {
             ParamOf(Member(Street(game), "_params"), CAR_LEVEL_TYPE).Set("_level", std::int64_t{2147483647});
         },
         "car level 2147483647 is not a car"},
        {"a car past the last one",
         [](JsonValue& game) { ParamOf(Member(Street(game), "_params"), CAR_LEVEL_TYPE).Set("_level", 4); },
         "car level 4 is not a car of this game (1 to 3)"},
        {"negative soft money", [](JsonValue& game) { SetStreetMoney(game, -1.0); }, "a negative amount of money"},
        {"negative hard money",
         [](JsonValue& game) { ParamOf(Member(game, "_params"), HARD_TYPE).Set("_value", -5.0); },
         "_gameStr._params[0]._value: a negative amount of money"},
    };
    for (const ImpossibleValue& value : values) {
        const auto main = Impossible(value.edit);
        faults.push_back({value.name,
                          MainAndBackup(main),
                          {},
                          none,
                          false,
                          0,
                          restored,
                          2,
                          BACKUP_SOFT,
                          {"prefs.backup.json"},
                          "",
                          main,
                          {value.logged}});
    }
    faults.push_back(
        {"street 0 and no backup",
         [](const std::string& base) {
             return Files{
                 {"prefs.json", SaveFile(EditedSave(base, [](JsonValue& g) { Street(g).Set("_region", 0); }))}};
         },
         {},
         none,
         false,
         0,
         lost,
         1,
         std::nan(""),
         {},
         "",
         [](const std::string& base) { return EditedSave(base, [](JsonValue& g) { Street(g).Set("_region", 0); }); },
         {"no backup holds a save that reads; a new game starts"}});

    const auto saves = MainAndBackup(&Played);
    const std::vector<std::string> both = {"prefs.json", "prefs.backup.json"};
    faults.push_back({"a full disk",
                      saves,
                      fullDisk,
                      none,
                      false,
                      0,
                      failed,
                      2,
                      MAIN_SOFT,
                      both,
                      "",
                      nullptr,
                      {"error: preferences were not saved: cannot write", "No space left on device"}});
    faults.push_back({"a full disk, strict",
                      saves,
                      fullDisk,
                      none,
                      true,
                      3,
                      failed,
                      2,
                      MAIN_SOFT,
                      both,
                      "",
                      nullptr,
                      {"No space left on device"}});
    faults.push_back({"a data folder without write access",
                      saves,
                      {},
                      asPlayer,
                      false,
                      0,
                      failed,
                      2,
                      MAIN_SOFT,
                      both,
                      "",
                      nullptr,
                      {"error: the backup was not saved", "Permission denied"}});
    faults.push_back({"a data folder without write access, strict",
                      saves,
                      {},
                      asPlayer,
                      true,
                      3,
                      failed,
                      2,
                      MAIN_SOFT,
                      both,
                      "",
                      nullptr,
                      {"Permission denied"}});
    faults.push_back({"a file-size limit below the save",
                      saves,
                      {},
                      smallFiles,
                      false,
                      0,
                      failed,
                      2,
                      MAIN_SOFT,
                      both,
                      "",
                      nullptr,
                      {"File too large"}});
    return faults;
}

// One run of the table: a fault of its own in a fresh folder; a failed assertion ends only this row.
void CheckFault(const Fault& fault, const std::string& base, cli::GameTexts& texts,
                const std::vector<std::string>& saveMessages) {
    TempDir dir;
    const fs::path data = dir.path / "data";
    const fs::path out = dir.path / "out";
    fs::create_directories(data);
    fs::create_directories(out);
    const Files files = fault.files(base);
    for (const auto& [name, bytes] : files)
        Write((data / name).string(), bytes);
    for (const auto& [name, target] : fault.links)
        fs::create_symlink(target, data / name);
    // The player's own run writes its events where it may; the data folder is what the fault is about.
    ::chmod(out.c_str(), 0777);
    if (fault.limits.asPlayer) ::chmod(data.c_str(), 0555);
    Write((out / "s.txt").string(), "wait 1\ndump -\nwait 7\ndump -\n");
    std::vector<std::string> args = {
        "sim",        "--quiet",     "--now",    runner_kit::START,        "--seed",   "1",
        "--data-dir", data.string(), "--script", (out / "s.txt").string(), "--events", (out / "e.jsonl").string(),
        "--popups"};
    if (fault.strict) args.push_back("--strict");

    const cli_process::Finished run = cli_process::Run(args, fault.limits);
    ::chmod(data.c_str(), 0755);
    ASSERT_NE(run.exitCode, cli_process::CHILD_SETUP_FAILED) << "the test could not set the run up";
    ASSERT_TRUE(run.exited) << "the runner was killed by signal " << run.signal << "\n" << run.err;
    EXPECT_EQ(run.exitCode, fault.exitCode) << run.err;
    const std::vector<JsonValue> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 2u) << run.err;

    // What the player reads: on the screen a second in, and once only in the whole run.
    const std::vector<std::string> onScreen = ScreenTexts(dumps[0]);
    std::vector<std::string> shown;
    for (const JsonValue& line : runner_kit::ReadJsonLines((out / "e.jsonl").string())) {
        if (line.Find("popup") != nullptr && line.Find("popup")->AsString() == "Message")
            shown.push_back(line.Find("text")->AsString());
    }
    if (fault.message.empty()) {
        EXPECT_TRUE(shown.empty()) << shown.front();
        for (const std::string& message : saveMessages) {
            for (const std::string& text : onScreen)
                EXPECT_NE(text, message);
        }
    } else {
        const std::string message = texts.Localized(fault.message);
        EXPECT_EQ(shown, std::vector<std::string>{message});
        bool seen = false;
        for (const std::string& text : onScreen)
            seen = seen || text == message;
        EXPECT_TRUE(seen) << "the message is not on the screen";
    }

    // The game that is played, and what the log says about it.
    const JsonValue& last = dumps[1];
    const JsonValue* gameFields = last.Find("game");
    ASSERT_NE(gameFields, nullptr);
    EXPECT_EQ(gameFields->Find("region")->AsInt(), fault.region);
    if (!std::isnan(fault.soft)) {
        EXPECT_DOUBLE_EQ(gameFields->Find("soft")->AsDouble(), fault.soft);
    }
    const std::string log = LogText(last);
    for (const std::string& piece : fault.logged)
        EXPECT_NE(log.find(piece), std::string::npos) << piece << " is not in the log:\n" << log;

    // The files: some exactly as they were, a damaged one kept whole, a damaged save kept in the store.
    for (const std::string& name : fault.unchanged)
        EXPECT_EQ(Read((data / name).string()), BytesOf(files, name)) << name << " was written";
    if (!fault.keptAside.empty()) {
        const fs::path kept = KeptAside(data, fault.keptAside);
        ASSERT_FALSE(kept.empty()) << fault.keptAside << " was not kept aside";
        EXPECT_EQ(Read(kept.string()), BytesOf(files, fault.keptAside));
    }
    if (fault.corruptKept) {
        EXPECT_EQ(StoredSave(data, "prefs.json", game::GameSave::KEY_CORRUPT), fault.corruptKept(base));
    }
}

TEST(SaveFaultRunner, EachFaultOfTheDataFolderKeepsTheProgressAndTellsThePlayer) {
    std::string error;
    std::unique_ptr<cli::GameTexts> texts = cli::GameTexts::Load("assets", &error);
    ASSERT_TRUE(texts) << error;
    const std::string& base = BaseSave();
    ASSERT_FALSE(base.empty());
    const std::vector<std::string> saveMessages = {texts->Localized(game::GameSave::RESTORED_TOKEN),
                                                   texts->Localized(game::GameSave::LOST_TOKEN),
                                                   texts->Localized(game::GameSave::SAVE_FAILED_TOKEN)};

    for (const Fault& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        CheckFault(fault, base, *texts, saveMessages);
    }
}

// A save that reads is the newest backup of the next session, and the backup before it is kept: two sessions on,
// both copies are the saves each session started from, and no other file is left behind.
TEST(SaveFaultRunner, EachSessionRotatesTheBackupsThroughTheExecutable) {
    TempDir dir;
    const fs::path data = dir.path / "data";
    Write(dir.File("s.txt"), "wait 1\nsave\n");
    const std::vector<std::string> args = {"sim",        "--quiet",     "--now",    runner_kit::START,
                                           "--data-dir", data.string(), "--script", dir.File("s.txt")};
    std::vector<std::string> startedFrom;
    for (int session = 0; session < 3; ++session) {
        if (session > 0) startedFrom.push_back(StoredSave(data, "prefs.json"));
        const cli_process::Finished run = cli_process::Run(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    EXPECT_EQ(StoredSave(data, "prefs.backup.json"), startedFrom[1]);
    EXPECT_EQ(StoredSave(data, "prefs.backup.1.json"), startedFrom[0]);
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(data))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"prefs.backup.1.json", "prefs.backup.json", "prefs.json"}));
}

}  // namespace save_fault_runner_test
