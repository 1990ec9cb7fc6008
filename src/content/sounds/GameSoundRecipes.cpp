/*
 * Describes each sound as a named list of synthesised tones, then turns those descriptions into
 * clips and pairs them with the game's sound types. Tone and Recipe fill in the plain structs, and
 * StreetMusic computes its tones in loops where the short effects are written out. BuildGameSounds
 * feeds the recipes to a clip library and reads the clips back by name, so the recipe name is the
 * only link between the two halves.
 */
#include "content/sounds/GameSoundRecipes.h"

#include <string>

#include "engine/audio/ClipLibrary.h"

namespace content {

namespace game_sound_recipes_detail {

// Times are in seconds, and start counts from the beginning of the recipe, so tones in one recipe
// can overlap or follow each other. Equal start and end frequencies hold the pitch; different ones
// make a sweep.
engine::ToneSegment Tone(engine::Waveform wave, double start, double duration, double startHz, double endHz,
                         float volume, double decay = 0.0) {
    engine::ToneSegment tone;
    tone.wave = wave;
    tone.startSeconds = start;
    tone.durationSeconds = duration;
    tone.startHz = startHz;
    tone.endHz = endHz;
    tone.volume = volume;
    tone.attackSeconds = 0.002;
    // Short tones get a release in proportion, so attack and release still fit inside them: the
    // 0.012 s tick releases over 0.0048 s. Both branches give 0.02 at 0.05 s, so there is no jump
    // there.
    tone.releaseSeconds = duration < 0.05 ? duration * 0.4 : 0.02;
    tone.decayPerSecond = decay;
    return tone;
}

// The recipes with a noise tone each pass their own seed; the purely pitched ones keep the
// default.
engine::SoundRecipe Recipe(std::string name, std::vector<engine::ToneSegment> tones, double length = 0.0,
                           std::uint32_t seed = 1) {
    engine::SoundRecipe recipe;
    recipe.name = std::move(name);
    recipe.tones = std::move(tones);
    recipe.lengthSeconds = length;
    recipe.noiseSeed = seed;
    return recipe;
}

// Eight bars at 120 beats a minute over a minor progression: bass on the beats, a square-wave arpeggio on
// the eighths. Exactly 16 seconds, so the loop keeps time.
engine::SoundRecipe StreetMusic() {
    using engine::Waveform;
    const double roots[8] = {110.0, 110.0, 87.31, 87.31, 130.81, 130.81, 98.0, 123.47};  // A A F F C C G B
    const double beat = 0.5;
    std::vector<engine::ToneSegment> tones;
    for (int bar = 0; bar < 8; ++bar) {
        const double root = roots[bar];
        for (int b = 0; b < 4; ++b) {
            const double t = (bar * 4 + b) * beat;
            tones.push_back(Tone(Waveform::Triangle, t, beat * 0.9, root, root, 0.35f, 2.0));
            // Multiples of the bar's root: even beats play 2 and 3 times it, odd beats 2.5 and 4.
            // Over 110 Hz that gives 220, 330, 275, 440.
            const double steps[2] = {b % 2 == 0 ? 2.0 : 2.5, b % 2 == 0 ? 3.0 : 4.0};
            for (int e = 0; e < 2; ++e) {
                tones.push_back(Tone(Waveform::Square, t + e * beat / 2, beat / 2 * 0.8, root * steps[e],
                                     root * steps[e], 0.08f, 6.0));
            }
        }
        tones.push_back(Tone(Waveform::Noise, bar * 4 * beat, 0.06, 6000.0, 6000.0, 0.05f, 30.0));
    }
    // The last notes start at 15.5 and 15.75 s and both end at 15.95 s, inside the stated length.
    return Recipe("Background", std::move(tones), 16.0, 6);
}

}  // namespace game_sound_recipes_detail

std::vector<engine::SoundRecipe> GameSoundRecipes() {
    using engine::Waveform;
    using game_sound_recipes_detail::Recipe;
    using game_sound_recipes_detail::Tone;
    return {
        Recipe("ButtonClick", {Tone(Waveform::Square, 0.0, 0.035, 1200.0, 1200.0, 0.3f)}),
        Recipe("Tap", {Tone(Waveform::Noise, 0.0, 0.012, 9000.0, 4000.0, 0.25f, 80.0)}, 0.0, 2),
        Recipe("Open", {Tone(Waveform::Sine, 0.0, 0.09, 520.0, 980.0, 0.35f)}),
        Recipe("Close", {Tone(Waveform::Sine, 0.0, 0.09, 980.0, 520.0, 0.35f)}),
        Recipe("Pickup", {Tone(Waveform::Square, 0.0, 0.05, 1320.0, 1320.0, 0.25f),
                          Tone(Waveform::Square, 0.05, 0.08, 1760.0, 1760.0, 0.25f, 10.0)}),
        Recipe("Police", {Tone(Waveform::Saw, 0.0, 0.25, 740.0, 740.0, 0.2f),
                          Tone(Waveform::Saw, 0.25, 0.25, 587.0, 587.0, 0.2f)}),
        Recipe("Crush", {Tone(Waveform::Noise, 0.0, 0.3, 1800.0, 300.0, 0.45f, 9.0)}, 0.0, 3),
        game_sound_recipes_detail::StreetMusic(),
    };
}

std::vector<game::GameSound> BuildGameSounds() {
    // One library per process: the clips are the same for every session, and made on first use.
    static engine::ClipLibrary library = [] {
        engine::ClipLibrary made;
        // The loop variable is a non-const reference because each recipe is moved out of the
        // temporary vector, which lives until the loop ends.
        for (engine::SoundRecipe& recipe : GameSoundRecipes())
            made.Add(std::move(recipe));
        return made;
    }();
    // Each string must match a recipe name exactly, as nothing checks the pairing at compile time.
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
        {game::GameSoundType::Background, "Background"},
    };
    std::vector<game::GameSound> sounds;
    for (const auto& entry : entries)
        sounds.push_back(game::GameSound{entry.type, library.Get(entry.recipe)});
    return sounds;
}

}  // namespace content
