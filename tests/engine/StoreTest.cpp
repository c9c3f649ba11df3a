/*
 * Checks that saved values survive reopening, a damaged file, a full disk and thousands of
 * commits. Tests share a fixture that gives each its own temporary folder and gathers the problems
 * the store reports. Most write through one store and then open the same path again, so that what
 * they read has been through the file.
 */
#include "engine/store/Store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "tests/support/TempFolder.h"

using engine::Store;
using engine::Value;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StoreTest : public testing::Test {
protected:
    StoreTest() {
        store.setProblemHandler([this](const std::string& problem) { problems.push_back(problem); });
    }

    TempFolder folder;
    std::string path = folder.path() / "save.db";
    std::vector<std::string> problems;
    // Declared last and so destroyed first, while the list its problem handler writes to still
    // exists.
    Store store;
};

TEST_F(StoreTest, ValuesComeBackWithTheirKindAndEveryDigit) {
    // Each entry could lose something on the way: 2.0 could return as an integer, "007" as 7. The
    // length 4 counts the letter, the null byte and the two bytes of é; without it the string
    // would end at the null.
    const engine::ValueMap values{{"flag", true},      {"big", std::int64_t{1} << 60},
                                  {"third", 1e15 / 3}, {"whole", 2.0},
                                  {"digits", "007"},   {"'; --", std::string("a\0é", 4)}};
    store.open(path);
    for (const auto& [key, value] : values) store.set(key, value);
    store.setInt("gone", 1);
    store.commit();
    // An empty value removes the key. No commit follows, so the reopening itself must carry the
    // removal.
    store.set("gone", {});
    store.open(path);
    for (const auto& [key, value] : values) EXPECT_EQ(store.get(key), value) << key;
    EXPECT_FALSE(store.has("gone"));
}

TEST_F(StoreTest, AFileThatIsNoDatabaseIsKeptAside) {
    for (const std::string copy : {".damaged-1", ".damaged-2"}) {
        store.close();
        folder.write("save.db", "precious " + copy + std::string(500, '.'));
        store.open(path);
        EXPECT_THAT(problems.back(), HasSubstr(copy));
    }
    // The first copy must still hold its own text after the second round.
    std::string first;
    std::getline(std::ifstream(path + ".damaged-1"), first);
    EXPECT_THAT(first, HasSubstr("precious .damaged-1"));
}

TEST_F(StoreTest, ASecondGameIsRefused) {
    store.open(path);
    EXPECT_THROW(Store().open(path), std::runtime_error);
}

TEST_F(StoreTest, AFullDiskKeepsTheLastGoodStateAndTheWriteIsTriedAgain) {
    store.open(path);
    store.setInt("credits", 1);
    ASSERT_TRUE(store.commit());

    // By default this signal ends the process; ignored, it lets the oversized write fail with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, since an unprivileged process could not raise a lowered hard
    // limit again.
    const rlimit tight{100'000, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    store.setInt("credits", 2);
    store.setString("long", std::string(200'000, 'x'));
    // The second commit runs only if the first fails; two failures must still report one problem.
    const bool written = store.commit() || store.commit();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(written);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("cannot be saved")));

    // Copied while the store is open, as a crash would leave the files.
    const TempFolder copy;
    std::filesystem::copy(folder.path(), copy.path());
    Store afterCrash;
    afterCrash.open(copy.path() / "save.db");
    EXPECT_EQ(afterCrash.getInt("credits"), 1);

    store.open(path);
    EXPECT_EQ(store.getInt("credits"), 2);
}

TEST_F(StoreTest, ALongRunOfSavesIsFoldedIntoTheFileAndComesBackWhole) {
    // Each save writes a page or two to the log; these make several times the length at which it is folded in.
    constexpr int kSaves = 4000;
    const std::string filler(1000, 'x');
    store.open(path);
    for (int save = 0; save < kSaves; ++save) {
        store.setString("key " + std::to_string(save), filler + std::to_string(save));
        ASSERT_TRUE(store.commit());
    }
    // The folding goes on beside the saves, so the file catches up a moment later.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::filesystem::file_size(path) < kSaves * filler.size() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(std::filesystem::file_size(path), kSaves * filler.size());
    // Never begun anew, the log would hold every save, over 40 MB of them.
    EXPECT_LT(std::filesystem::file_size(path + "-wal"), 20 << 20);

    store.open(path);
    // Samples saves 0, 999, 1998, 2997 and 3996.
    for (int save = 0; save < kSaves; save += 999)
        EXPECT_EQ(store.getString("key " + std::to_string(save)), filler + std::to_string(save));
    EXPECT_TRUE(problems.empty());
}

}  // namespace
