#include "content/sounds/GameSoundRecipes.h"

#include <future>
#include <map>
#include <string>

#include "content/sounds/SoundNotes.h"
#include "content/sounds/StreetMusic.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

namespace content {

namespace game_sound_recipes_detail {

using engine::ToneSegment;
using engine::Waveform;

engine::SoundRecipe Recipe(std::string name, std::vector<ToneSegment> tones, std::uint32_t seed = 1) {
    engine::SoundRecipe recipe;
    recipe.name = std::move(name);
    recipe.tones = std::move(tones);
    recipe.noiseSeed = seed;
    return recipe;
}

// A few notes one after the other, each `step` seconds on and ringing for `length`.
std::vector<ToneSegment> Notes(Waveform wave, const std::vector<double>& notes, double step, double length,
                               float volume, double decay) {
    std::vector<ToneSegment> tones;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double hz = NoteHz(notes[i]);
        tones.push_back(Tone(wave, static_cast<double>(i) * step, length, hz, hz, volume, decay, 0.004, 0.03));
    }
    return tones;
}

std::vector<ToneSegment> Joined(std::vector<ToneSegment> a, const std::vector<ToneSegment>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The same sound with every frequency times `ratio`: a variant a little higher or lower.
engine::SoundRecipe Transposed(engine::SoundRecipe recipe, double ratio) {
    for (ToneSegment& tone : recipe.tones) {
        tone.startHz *= ratio;
        tone.endHz *= ratio;
    }
    return recipe;
}

// The variants of the sounds heard over and over, by name: their pitch ratios.
struct VariantSet {
    const char* name;
    double ratios[4];
};
constexpr VariantSet VARIANTS[] = {
    {"Tap", {0.94, 0.97, 1.03, 1.06}},
    {"ZombieHit", {0.9, 0.95, 1.05, 1.1}},
    {"ZombieKill", {0.92, 0.96, 1.04, 1.08}},
    {"BossTouch", {0.95, 0.98, 1.02, 1.05}},
};

// A clip made from `recipe` by whoever first waits for it.
game::GameSound::PendingClip Later(engine::SoundRecipe recipe) {
    return std::async(std::launch::deferred,
                      [recipe = std::move(recipe)] { return engine::SoundSynth::Render(recipe); })
        .share();
}

// The effects and their variants, made like the music: only for an output that plays them, on the sound
// thread or at their first play. One set per process: the clips are the same for every session.
struct MadeEffects {
    MadeEffects() {
        for (engine::SoundRecipe& recipe : GameSoundRecipes()) {
            if (recipe.loops) continue;
            std::vector<game::GameSound::PendingClip>& variants = byName[recipe.name].variants;
            for (const VariantSet& set : VARIANTS) {
                if (recipe.name != set.name) continue;
                for (double ratio : set.ratios)
                    variants.push_back(Later(Transposed(recipe, ratio)));
            }
            std::string name = recipe.name;
            byName[name].clip = Later(std::move(recipe));
        }
    }
    struct Effect {
        game::GameSound::PendingClip clip;
        std::vector<game::GameSound::PendingClip> variants;
    };
    std::map<std::string, Effect, std::less<>> byName;
};

MadeEffects& Effects() {
    static MadeEffects effects;
    return effects;
}

// The music, a minute of sound for each street's variation, is made only for an output that plays it: on a
// thread of its own once `StartMakingSounds` asks for it (the first street's first), else when it is first
// played.
struct MadeMusic {
    MadeMusic() {
        for (int variation = 0; variation < StreetMusicVariations(); ++variation) {
            clips.push_back(std::async(std::launch::deferred, [variation] {
                                return engine::SoundSynth::Render(StreetMusic(variation + 1));
                            }).share());
        }
    }
    std::vector<game::GameSound::PendingClip> clips;
    // The thread making them, joined when the process ends.
    std::future<void> maker;
};

MadeMusic& Music() {
    static MadeMusic music;
    return music;
}

}  // namespace game_sound_recipes_detail

std::vector<engine::SoundRecipe> GameSoundRecipes() {
    using engine::Waveform;
    using game_sound_recipes_detail::Joined;
    using game_sound_recipes_detail::Notes;
    using game_sound_recipes_detail::Recipe;
    return {
        // Interface: a soft blip, rising and falling sweeps for windows.
        Recipe("ButtonClick", {Tone(Waveform::Triangle, 0.0, 0.035, 1200.0, 1150.0, 0.3f, 40.0),
                               Tone(Waveform::Sine, 0.0, 0.03, 2400.0, 2300.0, 0.08f, 60.0)}),
        Recipe("Open", {Tone(Waveform::Sine, 0.0, 0.09, 520.0, 980.0, 0.3f, 0.0, 0.006, 0.03),
                        Tone(Waveform::Triangle, 0.0, 0.09, 1040.0, 1960.0, 0.06f, 0.0, 0.006, 0.03)}),
        Recipe("Close", {Tone(Waveform::Sine, 0.0, 0.09, 980.0, 520.0, 0.3f, 0.0, 0.006, 0.03),
                         Tone(Waveform::Triangle, 0.0, 0.09, 1960.0, 1040.0, 0.06f, 0.0, 0.006, 0.03)}),
        // The finger's gun: a short pop of noise on a falling thump.
        Recipe("Tap",
               {Tone(Waveform::Noise, 0.0, 0.06, 4200.0, 900.0, 0.3f, 45.0, 0.003, 0.02),
                Tone(Waveform::Square, 0.0, 0.05, 260.0, 110.0, 0.16f, 40.0, 0.003, 0.02)},
               2),
        // Money: the two-note coin.
        Recipe("Pickup", {Tone(Waveform::Square, 0.0, 0.05, 1318.5, 1318.5, 0.14f, 0.0, 0.003, 0.01),
                          Tone(Waveform::Square, 0.045, 0.12, 1760.0, 1760.0, 0.14f, 14.0, 0.003, 0.05)}),
        Recipe("Police", {Tone(Waveform::Saw, 0.0, 0.25, 740.0, 740.0, 0.15f, 0.0, 0.01, 0.02),
                          Tone(Waveform::Saw, 0.24, 0.25, 587.0, 587.0, 0.15f, 0.0, 0.01, 0.03)}),
        Recipe("Crush", {Tone(Waveform::Noise, 0.0, 0.3, 1800.0, 300.0, 0.4f, 9.0, 0.004, 0.05)}, 3),
        // A zombie run over by the car: a dull thud.
        Recipe("ZombieHit",
               {Tone(Waveform::Sine, 0.0, 0.1, 170.0, 60.0, 0.4f, 25.0, 0.003, 0.03),
                Tone(Waveform::Noise, 0.0, 0.06, 1400.0, 500.0, 0.18f, 40.0, 0.003, 0.02)},
               4),
        // A zombie shot down: a wet splat that falls away.
        Recipe("ZombieKill",
               {Tone(Waveform::Noise, 0.0, 0.16, 2600.0, 400.0, 0.32f, 16.0, 0.003, 0.05),
                Tone(Waveform::Triangle, 0.0, 0.12, 320.0, 90.0, 0.26f, 14.0, 0.003, 0.04)},
               5),
        // A touch on the boss: a heavy, slightly metallic knock.
        Recipe("BossTouch",
               {Tone(Waveform::Square, 0.0, 0.07, 190.0, 140.0, 0.13f, 25.0, 0.003, 0.03),
                Tone(Waveform::Triangle, 0.0, 0.18, 95.0, 70.0, 0.3f, 12.0, 0.003, 0.05),
                Tone(Waveform::Noise, 0.0, 0.05, 3000.0, 1500.0, 0.14f, 50.0, 0.003, 0.02)},
               7),
        // The boss goes down: a long falling growl over a rumble, ending on a thump.
        Recipe("BossKill",
               {Tone(Waveform::Saw, 0.0, 0.7, 420.0, 55.0, 0.16f, 2.5, 0.01, 0.15),
                Tone(Waveform::Noise, 0.0, 0.9, 900.0, 120.0, 0.3f, 3.0, 0.02, 0.25),
                Tone(Waveform::Sine, 0.55, 0.3, 120.0, 40.0, 0.45f, 8.0, 0.004, 0.08)},
               8),
        // One more member of a horde in a row: two bright notes going up.
        Recipe("ComboStep", Notes(Waveform::Triangle, {81, 88}, 0.045, 0.07, 0.22f, 20.0)),
        // Bought: an upgrade rises over a triad, a car and a street get longer fanfares.
        Recipe("UpgradeBought", Joined(Notes(Waveform::Square, {72, 76, 79, 84}, 0.05, 0.09, 0.08f, 12.0),
                                       Notes(Waveform::Triangle, {60, 64, 67, 72}, 0.05, 0.12, 0.16f, 8.0))),
        Recipe("CarBought", Joined(Notes(Waveform::Square, {67, 72, 76, 79, 84}, 0.09, 0.16, 0.08f, 5.0),
                                   Notes(Waveform::Triangle, {48, 55, 60, 64, 72}, 0.09, 0.35, 0.18f, 3.0))),
        Recipe("StreetBought",
               Joined(Joined(Notes(Waveform::Square, {69, 72, 76, 81, 79, 84}, 0.11, 0.2, 0.08f, 4.0),
                             Notes(Waveform::Triangle, {45, 52, 57, 60, 55, 60}, 0.11, 0.4, 0.18f, 2.5)),
                      {Tone(Waveform::Triangle, 0.66, 0.5, NoteHz(72), NoteHz(72), 0.12f, 3.0, 0.01, 0.2),
                       Tone(Waveform::Triangle, 0.66, 0.5, NoteHz(76), NoteHz(76), 0.1f, 3.0, 0.01, 0.2)})),
        // Not enough money: a low, dull double buzz.
        Recipe("NotEnough", {Tone(Waveform::Square, 0.0, 0.09, 146.8, 146.8, 0.1f, 4.0, 0.005, 0.02),
                             Tone(Waveform::Square, 0.0, 0.09, 155.6, 155.6, 0.06f, 4.0, 0.005, 0.02),
                             Tone(Waveform::Square, 0.11, 0.12, 110.0, 110.0, 0.1f, 4.0, 0.005, 0.04),
                             Tone(Waveform::Square, 0.11, 0.12, 116.5, 116.5, 0.06f, 4.0, 0.005, 0.04)}),
        StreetMusic(),
    };
}

void StartMakingSounds() {
#ifndef __EMSCRIPTEN__
    // The web build runs without threads: there the music is made when it is first played.
    game_sound_recipes_detail::MadeMusic& music = game_sound_recipes_detail::Music();
    if (music.maker.valid()) return;
    // The effects first: they are short and heard at once.
    std::vector<game::GameSound::PendingClip> clips;
    for (const auto& [name, effect] : game_sound_recipes_detail::Effects().byName) {
        clips.push_back(effect.clip);
        clips.insert(clips.end(), effect.variants.begin(), effect.variants.end());
    }
    clips.insert(clips.end(), music.clips.begin(), music.clips.end());
    music.maker = std::async(std::launch::async, [clips = std::move(clips)] {
        for (const game::GameSound::PendingClip& clip : clips)
            clip.wait();
    });
#endif
}

std::vector<game::GameSound> BuildGameSounds() {
    namespace d = game_sound_recipes_detail;
    // Nothing is made here: see `StartMakingSounds` and `GameSound`.
    d::Music();
    const d::MadeEffects& made = d::Effects();
    const struct {
        game::GameSoundType type;
        const char* recipe;
    } entries[] = {
        {game::GameSoundType::ButtonClick, "ButtonClick"},
        {game::GameSoundType::Tap, "Tap"},
        {game::GameSoundType::Pickup, "Pickup"},
        {game::GameSoundType::Open, "Open"},
        {game::GameSoundType::Close, "Close"},
        {game::GameSoundType::Police, "Police"},
        {game::GameSoundType::Crush, "Crush"},
        {game::GameSoundType::ZombieHit, "ZombieHit"},
        {game::GameSoundType::ZombieKill, "ZombieKill"},
        {game::GameSoundType::BossTouch, "BossTouch"},
        {game::GameSoundType::BossKill, "BossKill"},
        {game::GameSoundType::ComboStep, "ComboStep"},
        {game::GameSoundType::UpgradeBought, "UpgradeBought"},
        {game::GameSoundType::CarBought, "CarBought"},
        {game::GameSoundType::StreetBought, "StreetBought"},
        {game::GameSoundType::NotEnough, "NotEnough"},
        {game::GameSoundType::Background, "Background"},
    };
    std::vector<game::GameSound> sounds;
    for (const auto& entry : entries) {
        if (entry.type == game::GameSoundType::Background) {
            const std::vector<game::GameSound::PendingClip>& clips = d::Music().clips;
            game::GameSound music{entry.type, clips.front(), entry.recipe};
            for (std::size_t street = 1; street < clips.size(); ++street)
                music.Streets.emplace_back(entry.type, clips[street], StreetMusicName(static_cast<int>(street) + 1));
            sounds.push_back(std::move(music));
            continue;
        }
        auto found = made.byName.find(entry.recipe);
        if (found == made.byName.end()) {
            engine::Log::Error(std::string("audio: no sound named '") + entry.recipe + "'");
            sounds.emplace_back(entry.type, nullptr);
            continue;
        }
        sounds.emplace_back(entry.type, found->second.clip, entry.recipe, found->second.variants);
    }
    return sounds;
}

}  // namespace content
