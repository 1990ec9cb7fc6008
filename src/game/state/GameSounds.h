#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OneShotLimiter.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/state/GameSoundType.h"

namespace game {

/// One entry of the sound player's list: what the sound is for, and its clip (editor data). A sound heard
/// over and over (the shot, a hit) may bring variants, the same sound a little higher or lower: each play
/// takes the clip or one of them at random, so a held finger is not a machine gun of identical clicks. A
/// clip may still be being made off the frame thread, or not yet at all: it comes as `Later` (with its
/// name) instead, and its first play on an output that plays samples waits for it (or makes it); an output
/// that only records what is played gets `Label`, a clip of the name alone, and nothing is made for it.
struct GameSound {
    using PendingClip = std::shared_future<std::shared_ptr<const engine::AudioClip>>;

    GameSound() = default;
    GameSound(GameSoundType type, std::shared_ptr<const engine::AudioClip> clip,
              const std::vector<std::shared_ptr<const engine::AudioClip>>& variants = {})
        : Type(type), Clip(std::move(clip)) {
        for (const std::shared_ptr<const engine::AudioClip>& variant : variants)
            Variants.push_back(Made(variant));
    }
    GameSound(GameSoundType type, PendingClip later, std::string laterName, std::vector<PendingClip> variants = {})
        : Type(type), Variants(std::move(variants)), Later(std::move(later)), LaterName(std::move(laterName)) {
        auto label = std::make_shared<engine::AudioClip>();
        label->name = LaterName;
        Label = std::move(label);
    }

    /// A pending clip that is already made.
    static PendingClip Made(std::shared_ptr<const engine::AudioClip> clip) {
        std::promise<std::shared_ptr<const engine::AudioClip>> made;
        made.set_value(std::move(clip));
        return made.get_future().share();
    }

    /// The clip, waiting for it if it is still being made; null when there is none.
    std::shared_ptr<const engine::AudioClip> Ready() const {
        if (Clip || !Later.valid()) return Clip;
        return Later.get();
    }

    /// The clip as an output that plays samples needs it, or as one that only records names does.
    std::shared_ptr<const engine::AudioClip> ReadyFor(bool playsSamples) const {
        return playsSamples || Clip ? Ready() : Label;
    }

    GameSoundType Type = GameSoundType::None;
    std::shared_ptr<const engine::AudioClip> Clip;
    /// The same sound at other pitches; each has the sound's name.
    std::vector<PendingClip> Variants;
    PendingClip Later;
    std::string LaterName;
    std::shared_ptr<const engine::AudioClip> Label;
    /// The music's variations for the streets after the first (street 2 first); a street past the last
    /// one takes them again from street 1. Empty for a sound that is the same everywhere.
    std::vector<GameSound> Streets;

    /// The sound for that street (1 for the first): itself, or its variation for the street.
    const GameSound& ForStreet(int street) const {
        if (Streets.empty() || street < 1) return *this;
        const auto variation = static_cast<std::size_t>(street - 1) % (Streets.size() + 1);
        return variation == 0 ? *this : Streets[variation - 1];
    }
};

/// The scene's sound player: one music channel and one effects channel, playing the standard button click,
/// window open and window close sounds on their events. It sends its sound to the engine's audio output.
///
/// A component of the main scene, built with its list of sounds; the context's instance is set when it
/// wakes. `Init` is a loading step; muting follows the player's settings. A muted channel keeps playing
/// silently, so unmuting brings the music back.
class GameSounds final : public engine::ComponentOf<GameSounds> {
public:
    GameSounds() = default;
    template <class V>
    void Fields(V& v) {
        v(_sounds);
    }

    /// The context's sound player, or null before the main scene is built.
    static GameSounds* Instance();

    /// Subscribes the click, open and close sounds and the settings, then applies the mute switches once.
    void Init();
    /// Mutes the music exactly when the settings say so, and the effects likewise.
    void UpdateSoundsSettings();
    /// Plays the first sound of that type once over the other effects (nothing while sounds are muted), or
    /// one of its variants, drawn from the sound's own random stream. The finger's tap sound starts at most
    /// once per 80 ms of real time; a few others that can come many at once are spaced out likewise.
    void PlaySound(GameSoundType type);
    /// Plays the sound on the context's sound player, when the scene has one (a street model built in a
    /// test may have none).
    static void Play(GameSoundType type);
    /// Puts the first sound of that type on the music channel, looping from its start: its variation for
    /// `street` when it has one (see `GameSound::Streets`). The output passes from the music playing to it
    /// without a click.
    void PlayMusic(GameSoundType type, int street = 1);

    /// Editor data: the sounds by type.
    std::vector<GameSound> _sounds;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const GameSound* Find(GameSoundType type) const;

    engine::OneShotLimiter _limiter;
    std::vector<engine::Event<>::Subscription> _settingsSubscriptions;
    engine::EventToken _clickToken = 0;
    engine::EventToken _openToken = 0;
    engine::EventToken _closeToken = 0;
    bool _initialized = false;
};

}  // namespace game
