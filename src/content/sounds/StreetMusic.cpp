#include "content/sounds/StreetMusic.h"

#include <string>
#include <vector>

#include "content/sounds/SoundNotes.h"

namespace content {

namespace street_music_detail {

using engine::ToneSegment;
using engine::Waveform;

constexpr int BARS = 32;

// What makes each street's loop its own: the key, the tempo (a beat whose loop is a whole number of
// samples), the lead's wave and a busier drum part. The first street plays the loop as written.
struct Variation {
    int transpose;  // semitones
    double beat;    // seconds
    Waveform lead;
    float leadVolume;
    bool drivingKick;  // a kick on the off-beat before each bar's last beat
    bool eighthHats;   // hats on every eighth, also in the first section
};

constexpr Variation VARIATIONS[] = {
    {0, 0.5, Waveform::Square, 1.0f, false, false},
    {2, 0.48, Waveform::Square, 1.0f, true, false},
    {-2, 0.52, Waveform::Triangle, 2.2f, false, true},
    {3, 0.46, Waveform::Square, 0.9f, true, true},
};
constexpr int STREET_VARIATIONS = static_cast<int>(sizeof(VARIATIONS) / sizeof(VARIATIONS[0]));

// The whole piece's level: the music sits about 6 dB under the effects, a bed they stand out over.
constexpr float LEVEL = 0.55f;

struct Chord {
    int root;  // the bass note
    bool minor;
};

// Two progressions of eight bars: the theme's (A A F F C C G E) and the bridge's (D D A A F G A E).
constexpr Chord THEME[8] = {{45, true},  {45, true},  {41, false}, {41, false},
                            {48, false}, {48, false}, {43, false}, {40, false}};
constexpr Chord BRIDGE[8] = {{38, true},  {38, true},  {45, true}, {45, true},
                             {41, false}, {43, false}, {45, true}, {40, false}};

int ChordTone(const Chord& chord, int index) {
    const int third = chord.minor ? 3 : 4;
    const int steps[3] = {0, third, 7};
    const int octave = index >= 0 ? index / 3 : -1 - (-1 - index) / 3;
    return chord.root + steps[((index % 3) + 3) % 3] + 12 * octave;
}

// The pad: the chord held for the whole bar on soft triangles, each note fading into the next bar's.
void Pad(std::vector<ToneSegment>& tones, double start, const Chord& chord, const Variation& v) {
    const double barLength = 4 * v.beat;
    for (int i = 0; i < 3; ++i) {
        const double hz = NoteHz(ChordTone(chord, 3 + i) + 12);
        tones.push_back(Tone(Waveform::Triangle, start, barLength + 0.12, hz, hz, 0.045f, 0.0, 0.08, 0.14));
    }
}

// The bass: eighths on the root, its octave and its fifth, each note reaching into the next one.
void Bass(std::vector<ToneSegment>& tones, double start, const Chord& chord, int section, const Variation& v) {
    const double eighth = v.beat / 2;
    static const int WALK[2][8] = {{0, 0, 12, 0, 7, 0, 12, 7}, {0, 12, 0, 7, 0, 12, 10, 7}};
    for (int e = 0; e < 8; ++e) {
        const double hz = NoteHz(chord.root + WALK[section == 2 ? 1 : 0][e]);
        tones.push_back(Tone(Waveform::Triangle, start + e * eighth, eighth + 0.02, hz, hz, 0.24f, 2.5, 0.004, 0.025));
    }
}

// The lead: a square-wave line on the eighths, a different figure in each section.
void Lead(std::vector<ToneSegment>& tones, double start, const Chord& chord, int section, int bar, const Variation& v) {
    const double beat = v.beat;
    const double eighth = beat / 2;
    static const int ARP[8] = {0, 1, 2, 3, 2, 1, 0, 1};
    static const int TURN[8] = {2, 1, 0, 1, 2, 3, 4, 3};
    static const int LEAP[8] = {0, 3, 1, 4, 2, 5, 3, 1};
    if (section == 2) {
        // The bridge sings longer notes: a quarter, two eighths, and a held note.
        static const struct {
            double at;
            double length;
            int tone;
        } LINE[4] = {{0.0, 1.0, 2}, {1.0, 0.5, 3}, {1.5, 0.5, 4}, {2.0, 2.0, bar % 2 == 0 ? 3 : 5}};
        for (const auto& note : LINE) {
            const double hz = NoteHz(ChordTone(chord, note.tone) + 24);
            tones.push_back(Tone(v.lead, start + note.at * beat, note.length * beat - 0.03, hz, hz,
                                 0.045f * v.leadVolume, 1.2, 0.01, 0.05));
        }
        return;
    }
    const int* figure = section == 0 ? ARP : (section == 1 && bar % 2 == 1 ? TURN : (section == 3 ? LEAP : ARP));
    for (int e = 0; e < 8; ++e) {
        const double hz = NoteHz(ChordTone(chord, figure[e]) + 24);
        tones.push_back(
            Tone(v.lead, start + e * eighth, eighth * 0.85, hz, hz, 0.05f * v.leadVolume, 4.0, 0.005, 0.03));
    }
}

void Kick(std::vector<ToneSegment>& tones, double at) {
    tones.push_back(Tone(Waveform::Sine, at, 0.16, 140.0, 42.0, 0.42f, 14.0, 0.003, 0.03));
}

void Snare(std::vector<ToneSegment>& tones, double at, float volume) {
    tones.push_back(Tone(Waveform::Noise, at, 0.14, 3600.0, 1600.0, volume, 22.0, 0.003, 0.04));
    tones.push_back(Tone(Waveform::Triangle, at, 0.07, 200.0, 170.0, volume * 0.7f, 30.0, 0.003, 0.02));
}

void Hat(std::vector<ToneSegment>& tones, double at) {
    tones.push_back(Tone(Waveform::Noise, at, 0.035, 7000.0, 6000.0, 0.025f, 60.0, 0.003, 0.012));
}

void Drums(std::vector<ToneSegment>& tones, double start, int section, int bar, const Variation& v) {
    const double beat = v.beat;
    const double eighth = beat / 2;
    for (int b = 0; b < 4; ++b) {
        const double at = start + b * beat;
        if (b % 2 == 0 || section == 2) Kick(tones, at);
        if (b % 2 == 1) Snare(tones, at, 0.11f);
        if (section > 0 || v.eighthHats) Hat(tones, at + eighth);
        if (v.eighthHats && section > 0) Hat(tones, at);
    }
    if (v.drivingKick && section != 2) Kick(tones, start + 2 * beat + eighth);
    // The last bar of the loop ends on a fill of snares that leads back to the top.
    if (section == 3 && bar == 7) {
        for (int e = 4; e < 8; ++e)
            Snare(tones, start + e * eighth + eighth / 2, 0.06f + 0.015f * static_cast<float>(e - 4));
    }
}

}  // namespace street_music_detail

int StreetMusicVariations() {
    return street_music_detail::STREET_VARIATIONS;
}

std::string StreetMusicName(int street) {
    const int variation = StreetMusicVariation(street);
    return variation == 0 ? std::string("Background") : "Background" + std::to_string(variation + 1);
}

int StreetMusicVariation(int street) {
    const int count = street_music_detail::STREET_VARIATIONS;
    return street < 1 ? 0 : (street - 1) % count;
}

engine::SoundRecipe StreetMusic(int street) {
    namespace d = street_music_detail;
    const d::Variation& v = d::VARIATIONS[StreetMusicVariation(street)];
    const double bar = 4 * v.beat;
    std::vector<engine::ToneSegment> tones;
    for (int n = 0; n < d::BARS; ++n) {
        const int section = n / 8;
        d::Chord chord = section == 2 ? d::BRIDGE[n % 8] : d::THEME[n % 8];
        chord.root += v.transpose;
        const double start = n * bar;
        d::Pad(tones, start, chord, v);
        d::Bass(tones, start, chord, section, v);
        d::Lead(tones, start, chord, section, n % 8, v);
        d::Drums(tones, start, section, n % 8, v);
    }
    for (engine::ToneSegment& tone : tones)
        tone.volume *= d::LEVEL;
    engine::SoundRecipe recipe;
    recipe.name = StreetMusicName(street);
    recipe.lengthSeconds = d::BARS * bar;
    recipe.loops = true;
    recipe.noiseSeed = 6;
    recipe.tones = std::move(tones);
    return recipe;
}

}  // namespace content
