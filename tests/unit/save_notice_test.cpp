// The save notice on screen: the place an unreadable save went, the offer of the backup and what each
// answer does, and the banner while the save cannot be written.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LimitedVfs.h"
#include "content/Scenes.h"
#include "engine/console/ConsoleWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Text.h"
#include "scratch_dir.h"

namespace lw {
namespace {
namespace fs = std::filesystem;
// Runs the real game headless over a save folder in a scratch directory and checks what the save
// notice shows. A test first prepares the folder, with a good save, with rubbish in save.db or
// with a file layer that refuses writes, and then calls Start, which opens the store and loads the
// first scene. Frames are ticked by hand at a sixtieth of a second each. The tests look objects up
// by path, tap the buttons of the offer and compare the texts and the saved money.
constexpr float kDt = 1.0f / 60.0f;

class SaveNoticeTest : public ::testing::Test {
  protected:
    SaveNoticeTest() { Log::SetEcho(false); }
    ~SaveNoticeTest() override {
        // The engine goes while the store it was given is still open; Prefs then lets go of the
        // store before it closes.
        engine.reset();
        Prefs::Use(nullptr);
        store.Close();
        Log::SetEcho(true);
    }
    void Start() {
        store.Open(dir.string());
        Prefs::Use(&store);
        engine = std::make_unique<Engine>();
        engine->SetPrefs(&store);
        GameOptions options;
        options.headless = true;
        options.contentDir = LW_CONTENT_DIR;
        RegisterScenes(*engine, options);
        engine->LoadSceneNow(0);
        Frames(30);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(kDt);
    }
    bool Active(std::string_view path) {
        GameObject* o = engine->Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(std::string_view path) {
        GameObject* o = engine->Find(path);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        // The marker tells a missing object or component from a text that is there but empty.
        return t ? t->text : "<none>";
    }
    void MakeGoodSaveWithBackup(int money) {
        PrefsStore s;
        ASSERT_TRUE(s.Open(dir.string()));
        s.SetInt("Money", money);
        s.SetInt("FirstPlay", 1);
        s.Commit();
        // The check is started and waited for while the store is alive, so its work on the folder
        // is over before a test damages save.db.
        s.CheckNow();
        s.WaitForCheck();
    }
    void Corrupt() {
        // Only save.db is overwritten, so a backup kept beside it survives. The temporary stream
        // closes at the end of the statement, so the bytes are in the file before Start opens it.
        std::ofstream(dir / "save.db", std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
    }

    // Declared first: dir is built from it, and members are destroyed in reverse order, so the
    // folder is removed after the engine and the store are gone.
    ScratchDir scratch;  // a fresh folder per test, removed after
    fs::path dir = scratch.path();
    PrefsStore store;
    std::unique_ptr<Engine> engine;
};

TEST_F(SaveNoticeTest, AnUnreadableSaveNamesWhereItWent) {
    Corrupt();
    Start();
    const std::string moved = store.Status().movedAside;
    ASSERT_FALSE(moved.empty());
    EXPECT_TRUE(Active("**/saveNotice/banner"));
    EXPECT_EQ(TextOf("**/saveNoticeText"),
              "Your save file could not be read. It was moved to " + moved + " and a new game was started.");
    EXPECT_FALSE(Active("**/backupOffer"));
    Frames(11 * 60);
    EXPECT_FALSE(Active("**/saveNotice/banner")) << "shown for a while, not for ever";
}

TEST_F(SaveNoticeTest, TheBackupIsOfferedAndRestoredOnRequest) {
    MakeGoodSaveWithBackup(4321);
    Corrupt();
    Start();
    ASSERT_TRUE(Active("**/backupOffer"));
    EXPECT_EQ(TextOf("**/backupOfferText"), "Your save file could not be read. It was moved to " +
                                                store.Status().movedAside +
                                                ". Restore your last good progress?");
    EXPECT_EQ(Prefs::GetInt("Money", 0), 78200) << "the fresh start's first play";
    ASSERT_EQ(ConsoleWidgets::Tap(*engine->Find("**/restoreBackupButton")),
              ConsoleWidgets::TapResult::Tapped);
    Frames(30);
    EXPECT_EQ(Prefs::GetInt("Money", 0), 4321);
    EXPECT_FALSE(Active("**/backupOffer"));
    EXPECT_EQ(engine->sceneIndex(), 1);
    EXPECT_EQ(TextOf("**/moneyText"), "4,321");
}

TEST_F(SaveNoticeTest, KeepingTheNewGameClosesTheOffer) {
    MakeGoodSaveWithBackup(4321);
    Corrupt();
    Start();
    ASSERT_TRUE(Active("**/backupOffer"));
    ASSERT_EQ(ConsoleWidgets::Tap(*engine->Find("**/newGameButton")), ConsoleWidgets::TapResult::Tapped);
    Frames(2);
    EXPECT_FALSE(Active("**/backupOffer"));
    EXPECT_EQ(Prefs::GetInt("Money", 0), 78200);
}

TEST_F(SaveNoticeTest, TheBannerStaysWhileTheSaveCannotBeWrittenAndSaysWhenItWorksAgain) {
    MakeGoodSaveWithBackup(900);
    // Put in after the good save is written and before Start opens the store.
    testing::LimitedVfs::Install();
    testing::LimitedVfs::SetReadOnly(true);
    Start();
    EXPECT_EQ(store.Status().state, SaveState::ReadOnly);
    EXPECT_EQ(TextOf("**/moneyText"), "900");
    ASSERT_TRUE(Active("**/saveNotice/banner"));
    Frames(10 * 60);
    EXPECT_TRUE(Active("**/saveNotice/banner"));
    testing::LimitedVfs::SetReadOnly(false);
    // No write is asked for here: four seconds of frames must be enough for the store to notice
    // and the banner to change.
    Frames(4 * 60);
    EXPECT_EQ(TextOf("**/saveNoticeText"), "Saving works again: your progress is kept.");
    Frames(5 * 60);
    EXPECT_FALSE(Active("**/saveNotice/banner"));
    // Both go here, ahead of the destructor, so the save is closed before the file layer under it
    // is removed.
    engine.reset();
    store.Close();
    testing::LimitedVfs::Remove();
}

}  // namespace
}  // namespace lw
