// What the parking scene plays and shows on the events of a drive: the crash sound, flash, shake and toast,
// the parking chime, the countdown's last ten seconds, the reverse beeper and the coins of a count.
#include "content/scenes/UiKit.h"
#include "content/scenes/parking/ParkingHud.h"
#include "engine/core/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/driving/CountSound.h"
#include "game/driving/KeyHint.h"
#include "game/driving/ReverseBeeper.h"
#include "game/driving/SoundCue.h"
#include "game/localisation/LanguageManager.h"
#include "game/parking/CountdownWarning.h"
#include "game/parking/CrashFeedback.h"
#include "game/parking/LevelController.h"
#include "game/parking/ParkingChime.h"
#include "game/parking/Timer.h"
#include "game/parking/UIController.h"
#include "vehicle/CarCamera.h"

namespace lw {

using namespace ui;

SoundCue* AddSoundCue(GameObject* holder, std::string name, std::string clip, float seconds, float volume,
                      bool loop) {
    GameObject* o = holder->CreateChild(std::move(name));
    auto* source = o->AddComponent<AudioSource>(std::move(clip));
    source->clipLength = seconds;
    source->volume = volume;
    source->loop = loop;
    source->playOnAwake = false;
    return o->AddComponent<SoundCue>();
}

void BuildDrivingFeedback(ParkingHudContext& c) {
    Scene& scene = *c.scene;
    LevelController& lc = *c.level;
    GameObject* sounds = scene.CreateObject("drivingSounds");
    SoundCue* crash = AddSoundCue(sounds, "crashSound", "crash_hit", 0.45f, 0.9f, false);
    SoundCue* chime = AddSoundCue(sounds, "parkingChime", "parking_chime", 0.9f, 0.7f, false);
    SoundCue* tick = AddSoundCue(sounds, "countdownTick", "countdown_tick", 0.05f, 0.6f, false);
    SoundCue* beeper = AddSoundCue(sounds, "reverseBeeper", "reverse_beep", 0.62f, 0.35f, true);
    SoundCue* coin = AddSoundCue(sounds, "coinCount", "coin_count", 0.35f, 0.45f, false);
    coin->minInterval = 0.09f;
    sounds->AddComponent<ReverseBeeper>()->cue = beeper;
    auto* parked = sounds->AddComponent<ParkingChime>();
    parked->levelController = &lc;
    parked->cue = chime;

    // The crash: a red flash over the whole screen and a toast under the signs.
    Image* flash = Backdrop(c.canvas, "crashFlash", {0.9f, 0.05f, 0.05f, 0.42f});
    flash->raycastTarget = false;
    Image* toast = Panel(c.canvas, "crashToast", at::kTop, {0, -330}, {420, 100}, colors::kRed);
    toast->raycastTarget = false;
    Text* toastText = Label(&toast->gameObject(), "crashToastText",
                            CrashFeedback::ToastText(LanguageManager::Current().crash, 1, 3), at::kCenter,
                            {0, 0}, {400, 90}, 54, colors::kWhite, TextAlignment::MiddleCenter, true);
    auto* feedback = c.canvas->AddComponent<CrashFeedback>();
    feedback->levelController = &lc;
    feedback->flash = flash;
    feedback->toast = &toast->gameObject();
    feedback->toastText = toastText;
    feedback->crashSound = crash;
    if (GameObject* camera = scene.Find("mainCamera")) feedback->camera = camera->GetComponent<CarCamera>();

    // The countdown's last seconds.
    if (auto* timer = lc.gameObject().GetComponent<Timer>(); timer && timer->timerText) {
        auto* warning = timer->timerText->gameObject().AddComponent<CountdownWarning>();
        warning->timer = timer;
        warning->text = timer->timerText;
        warning->pulsed = lc.timeDisplayer;
        warning->tick = tick;
    }

    // The key hint of the first drive, low in the middle between the wheel and the pedals; on the driving
    // controls, so that it goes with them when a menu or an outcome screen opens. Its label is one line
    // high, so a small window shrinks the type rather than breaking the line out of the pill.
    GameObject* hintParent = c.ui->drivingControlsCanvas ? c.ui->drivingControlsCanvas : c.canvas;
    Image* hintPill = Panel(hintParent, "keyHint", at::kBottom, {0, 46}, {1240, 64}, {0, 0, 0, 0.55f});
    hintPill->raycastTarget = false;
    Text* hintText =
        Label(&hintPill->gameObject(), "keyHintText", LanguageManager::Current().keyHint, at::kCenter, {0, 0},
              {1220, 40}, 23, colors::kWhite, TextAlignment::MiddleCenter, false);
    auto* keyHint = c.canvas->AddComponent<KeyHint>();
    keyHint->hint = &hintPill->gameObject();
    keyHint->text = hintText;

    // Coins while the level's money figure counts up.
    if (Text* money = c.ui->wallet.moneyText) {
        auto* count = money->gameObject().AddComponent<CountSound>();
        count->figure = money;
        count->cue = coin;
    }
}

}  // namespace lw
