#include "game/state/GameSounds.h"

#include "engine/audio/IAudioOutput.h"
#include "engine/core/Ref.h"
#include "game/core/Context.h"
#include "game/core/EngineServices.h"
#include "game/core/Random.h"
#include "game/state/GameSettings.h"
#include "game/state/InterfaceSounds.h"

namespace game {

namespace game_sounds_detail {

struct GameSoundsSlot {
    engine::Ref<GameSounds> instance;
};

engine::IAudioOutput* Output() {
    return EngineServices::Audio();
}

// The tap sound plays every frame a finger is held; one start per 80 ms keeps it a rattle, not a buzz.
constexpr double TAP_INTERVAL_SECONDS = 0.08;

// Sounds that can come many in one frame (a crowd run over, money from every kill, a held buy button the
// money does not cover) start at most once per such interval.
struct Spacing {
    GameSoundType type;
    const char* name;
    double seconds;
};
constexpr Spacing SPACINGS[] = {
    {GameSoundType::Tap, "Tap", TAP_INTERVAL_SECONDS}, {GameSoundType::ZombieHit, "ZombieHit", 0.05},
    {GameSoundType::ZombieKill, "ZombieKill", 0.04},   {GameSoundType::Pickup, "Pickup", 0.06},
    {GameSoundType::ComboStep, "ComboStep", 0.05},     {GameSoundType::NotEnough, "NotEnough", 0.3},
};

}  // namespace game_sounds_detail

GameSounds* GameSounds::Instance() {
    return Context::Current().Get<game_sounds_detail::GameSoundsSlot>().instance.Get();
}

void GameSounds::Awake() {
    Context::Current().Get<game_sounds_detail::GameSoundsSlot>().instance = engine::Ref<GameSounds>(this);
    for (const game_sounds_detail::Spacing& spacing : game_sounds_detail::SPACINGS)
        _limiter.SetLimit(spacing.name, spacing.seconds);
}

void GameSounds::OnDestroy() {
    if (Context::TryCurrent() == nullptr) return;
    InterfaceSounds::ButtonClicked().Unsubscribe(_clickToken);
    InterfaceSounds::WindowOpened().Unsubscribe(_openToken);
    InterfaceSounds::WindowClosed().Unsubscribe(_closeToken);
}

void GameSounds::Init() {
    if (!_initialized) {
        _initialized = true;
        _clickToken =
            InterfaceSounds::ButtonClicked().Subscribe([this](int) { PlaySound(GameSoundType::ButtonClick); });
        _openToken = InterfaceSounds::WindowOpened().Subscribe([this] { PlaySound(GameSoundType::Open); });
        _closeToken = InterfaceSounds::WindowClosed().Subscribe([this] { PlaySound(GameSoundType::Close); });
        _settingsSubscriptions.emplace_back(GameSettings::Instance().SoundChangedEvent,
                                            [this] { UpdateSoundsSettings(); });
    }
    UpdateSoundsSettings();
}

void GameSounds::UpdateSoundsSettings() {
    engine::IAudioOutput* output = game_sounds_detail::Output();
    if (output == nullptr) return;
    const GameSettings& settings = GameSettings::Instance();
    output->SetMuted(engine::AudioChannel::Music, settings.IsMuteMusic());
    output->SetMuted(engine::AudioChannel::Effects, settings.IsMuteSound());
}

// The first match wins, even when it has no clip. The pointer leads into `_sounds` and holds only
// until that list changes.
const GameSound* GameSounds::Find(GameSoundType type) const {
    for (const GameSound& sound : _sounds) {
        if (sound.Type == type) return &sound;
    }
    return nullptr;
}

void GameSounds::PlaySound(GameSoundType type) {
    if (GameSettings::Instance().IsMuteSound()) return;
    const GameSound* sound = Find(type);
    engine::IAudioOutput* output = game_sounds_detail::Output();
    if (sound == nullptr || output == nullptr) return;
    // An output that records only the names gets them without the sound being made.
    const bool playsSamples = output->PlaysSamples();
    const std::shared_ptr<const engine::AudioClip> main = sound->ReadyFor(playsSamples);
    if (!main) return;
    for (const game_sounds_detail::Spacing& spacing : game_sounds_detail::SPACINGS) {
        if (spacing.type != type) continue;
        const double now = EngineServices::Time().RealtimeSinceStartup();
        if (!_limiter.TryStart(spacing.name, now)) return;
    }
    if (sound->Variants.empty()) {
        output->PlayOneShot(main);
        return;
    }
    const int pick = Random::Sound().Range(0, static_cast<int>(sound->Variants.size()) + 1);
    // A variant has its sound's name: a recorder hears the same name whichever is drawn.
    std::shared_ptr<const engine::AudioClip> clip =
        pick == 0 || !playsSamples ? main : sound->Variants[static_cast<std::size_t>(pick - 1)].get();
    output->PlayOneShot(clip ? std::move(clip) : main);
}

void GameSounds::Play(GameSoundType type) {
    if (GameSounds* sounds = Instance()) sounds->PlaySound(type);
}

void GameSounds::PlayMusic(GameSoundType type, int street) {
    // The music starts even while muted: the switch only silences it, so unmuting lets it be heard.
    const GameSound* found = Find(type);
    engine::IAudioOutput* output = game_sounds_detail::Output();
    if (found == nullptr || output == nullptr) return;
    const GameSound* sound = &found->ForStreet(street);
    // A recorder needs only the name: the music is not made (nor waited for) for it. Music still being made
    // off the frame thread is waited for here, its first use.
    if (std::shared_ptr<const engine::AudioClip> clip = sound->ReadyFor(output->PlaysSamples()))
        output->PlayMusic(std::move(clip));
}

}  // namespace game
