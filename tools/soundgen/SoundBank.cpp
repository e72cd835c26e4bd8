/*
 * Synthesizes the game's short effects. An effect recipe creates an AudioBuffer, adds tones and
 * noise at start times in seconds, calls Finish last and returns the buffer; Bell, Brass and
 * Sparkles add notes to a buffer their caller owns. Make looks a name up in Recipes and runs what
 * it finds, while Names lists what can be asked for. Only the string joins those two tables, so a
 * new sound needs the same spelling in both. The tables are function-local statics, built once and
 * then only read, so parallel calls to Make can share them.
 */
#include "SoundBank.h"

#include <functional>
#include <map>

#include "MusicComposer.h"

namespace soundgen {

namespace {

using Recipe = std::function<AudioBuffer()>;

// A struck bell-like note with a faint octave shimmer.
void Bell(AudioBuffer& b, double t, int midi, double gain, double decay = 5) {
    // The second tone sounds one octave up at a quarter of the gain, so a gain of 0.4 gets a 0.1
    // shimmer. The 0.9 s length is fixed; Praise leaves exactly that much room after its closing
    // bell starts.
    const double f = Midi(midi);
    b.Add(Tone{t, 0.9, f, f, Wave::Bell, gain, {0.002, decay, 0.05}});
    b.Add(Tone{t, 0.5, f * 2, f * 2, Wave::Sine, gain * 0.25, {0.002, decay * 1.6, 0.05}});
}

// A brass-like note: a saw whose lowpass opens on the attack.
void Brass(AudioBuffer& b, double t, int midi, double length, double gain) {
    const double f = Midi(midi);
    Tone tone{t, length, f, f, Wave::Saw, gain, {0.03, 1.2, 0.08}};
    tone.cutoff0 = 2800;
    tone.cutoff1 = 1200;
    tone.vibratoHz = 5.5;
    tone.vibratoDepth = 0.1;
    b.Add(tone);
}

// Spreads count short notes evenly from `from` up to but not including `to`, with pitches drawn
// from the twelve semitones starting at lowMidi. The same seed gives the same notes, as the state
// is local. Star's call starts its four notes at 0.02, 0.09, 0.16 and 0.23 s.
void Sparkles(AudioBuffer& b, double from, double to, int count, int lowMidi, uint32_t seed) {
    uint32_t s = seed;
    for (int i = 0; i < count; ++i) {
        s = s * 1664525u + 1013904223u;
        const double t = from + (to - from) * i / count;
        // Uses the upper bits because the low bits of a generator modulo 2^32 repeat quickly; the
        // lowest one just alternates here.
        const int note = lowMidi + static_cast<int>((s >> 16) % 12);
        const double f = Midi(note);
        b.Add(Tone{t, 0.2, f, f, Wave::Sine, 0.07, {0.001, 20, 0.02}});
    }
}

AudioBuffer Click() {
    AudioBuffer b(0.09, false, 2);
    b.Add(Noise{0, 0.012, 0.35, {0.0005, 200, 0.004}, 9000, 4000, 1500});
    b.Add(Tone{0, 0.07, 1900, 1100, Wave::Sine, 0.5, {0.001, 55, 0.01}});
    b.Finish(0.7);
    return b;
}

AudioBuffer Delete() {
    AudioBuffer b(0.45, false, 3);
    b.Add(Noise{0, 0.4, 0.35, {0.02, 6, 0.08}, 5000, 400});
    b.Add(Tone{0, 0.35, 620, 180, Wave::Triangle, 0.45, {0.003, 7, 0.05}});
    b.Finish(0.7);
    return b;
}

// Cute pops for tapping animals, each with its own pitch and bounce.
AudioBuffer Item(int variant) {
    AudioBuffer b(0.3, false, 10 + variant);
    switch (variant) {
        case 1:
            b.Add(Tone{0, 0.14, 480, 960, Wave::Sine, 0.6, {0.002, 22, 0.02}});
            break;
        case 2:
            b.Add(Tone{0, 0.1, 700, 1300, Wave::Sine, 0.55, {0.002, 25, 0.02}});
            b.Add(Tone{0.08, 0.12, 1000, 1500, Wave::Sine, 0.4, {0.002, 25, 0.02}});
            break;
        // The braces give boing its own scope; without them the jump to default would cross its
        // initialization, which C++ rejects.
        case 3: {
            Tone boing{0, 0.28, 380, 520, Wave::Triangle, 0.55, {0.002, 10, 0.03}};
            boing.vibratoHz = 18;
            boing.vibratoDepth = 1.5;
            b.Add(boing);
            break;
        }
        // Serves variant 4 and any number without its own case. Three chirps start 0.05 s apart at
        // 900, 1150 and 1400 Hz, each gliding up by a factor of 1.3, so the first ends at 1170 Hz.
        default:
            for (int i = 0; i < 3; ++i) {
                const double f = 900 + i * 250;
                b.Add(Tone{i * 0.05, 0.07, f, f * 1.3, Wave::Sine, 0.45, {0.001, 30, 0.01}});
            }
            break;
    }
    b.Add(Noise{0, 0.01, 0.12, {0.0005, 200, 0.004}, 6000, 3000, 1000});
    b.Finish(0.7);
    return b;
}

AudioBuffer MenuSelect() {
    AudioBuffer b(0.25, false, 8);
    b.Add(
        Tone{0, 0.08, Midi(81), Midi(81), Wave::Square, 0.25, {0.002, 20, 0.02}, 0, 0, 3000, 3000});
    b.Add(Tone{
        0.08, 0.14, Midi(88), Midi(88), Wave::Square, 0.25, {0.002, 18, 0.03}, 0, 0, 3000, 3000});
    b.Finish(0.65);
    return b;
}

AudioBuffer Merge() {
    AudioBuffer b(1.6, false, 9);
    // A whoosh whose colour rises, three swirling voices climbing, then a bright landing.
    b.Add(Noise{0, 1.2, 0.35, {0.5, 0.5, 0.3}, 400, 7000, 200});
    // Voice i starts 0.05 * i late and climbs two octaves: 220 to 880 Hz, 440 to 1760 and 660 to
    // 2640. The last one ends at 0.1 + 1.1 = 1.2 s, together with the whoosh.
    for (int i = 0; i < 3; ++i) {
        Tone swirl{0.05 * i,       1.1,  220.0 * (i + 1), 880.0 * (i + 1),
                   Wave::Triangle, 0.16, {0.4, 0.5, 0.2}};
        swirl.vibratoHz = 7 + i * 2;
        swirl.vibratoDepth = 0.6;
        b.Add(swirl);
    }
    for (int n : {72, 76, 79, 84}) Bell(b, 1.12, n, 0.18, 4);
    Sparkles(b, 1.1, 1.5, 10, 88, 99);
    b.Finish(0.8);
    return b;
}

AudioBuffer Next() {
    AudioBuffer b(0.35, false, 10);
    b.Add(Noise{0, 0.22, 0.4, {0.08, 8, 0.05}, 1200, 6000, 300});
    b.Add(Tone{0.12, 0.14, 700, 1400, Wave::Sine, 0.4, {0.003, 18, 0.03}});
    b.Finish(0.7);
    return b;
}

AudioBuffer Popup() {
    AudioBuffer b(0.22, false, 11);
    b.Add(Tone{0, 0.16, 260, 820, Wave::Sine, 0.6, {0.002, 16, 0.03}});
    b.Add(Noise{0, 0.05, 0.15, {0.001, 50, 0.01}, 3000, 1500});
    b.Finish(0.7);
    return b;
}

// Seven different sparkly reveal arpeggios.
AudioBuffer Reveal(int variant) {
    // root is a MIDI note, steps are semitones above it in playing order, and gap is the time in
    // seconds between note starts.
    struct Shape {
        int root;
        std::vector<int> steps;
        double gap;
    };
    static const Shape shapes[7] = {
        {72, {0, 4, 7, 12, 16}, 0.09},
        {74, {0, 5, 9, 12, 17}, 0.08},
        {70, {0, 4, 7, 11, 14, 19}, 0.07},
        {76, {0, 3, 7, 12, 15, 19}, 0.075},
        {67, {0, 7, 12, 16, 19, 24}, 0.085},
        {77, {0, 2, 4, 7, 9, 12, 14}, 0.06},
        {72, {12, 7, 4, 7, 12, 16, 19, 24}, 0.055},
    };
    // Variants count from 1, and 8 would wrap round to the first shape. Zero must not be passed,
    // as it gives index -1.
    const Shape& s = shapes[(variant - 1) % 7];
    // The extra second covers the closing chord: variant 1 has 5 * 0.09 + 1.0 = 1.45 s, its chord
    // starts at 0.5 s and its 0.9 s bells stop at 1.4 s.
    const double length = s.steps.size() * s.gap + 1.0;
    AudioBuffer b(length, false, 20 + variant);
    b.Add(Noise{0, 0.35, 0.12, {0.15, 6, 0.1}, 2000, 9000, 1500});
    for (size_t i = 0; i < s.steps.size(); ++i) {
        Bell(b, 0.05 + i * s.gap, s.root + s.steps[i], 0.22, 4.5);
    }
    const double end = 0.05 + s.steps.size() * s.gap;
    // A major triad one octave above the root, placed one gap after the last arpeggio note;
    // variant 1 gets notes 84, 88 and 91.
    for (int n : {s.root, s.root + 4, s.root + 7}) Bell(b, end, n + 12, 0.12, 2.5);
    Sparkles(b, end, end + 0.6, 8, s.root + 19, 70 + variant);
    b.Finish(0.8);
    return b;
}

AudioBuffer Save() {
    AudioBuffer b(0.9, false, 30);
    b.Add(Noise{0, 0.18, 0.18, {0.05, 12, 0.05}, 2500, 6000, 800});
    Bell(b, 0.04, 84, 0.35);
    Bell(b, 0.16, 91, 0.35);
    b.Finish(0.75);
    return b;
}

AudioBuffer Star() {
    AudioBuffer b(0.7, false, 31);
    Bell(b, 0, 88, 0.4, 6);
    b.Add(Tone{0, 0.06, 3000, 5000, Wave::Sine, 0.12, {0.001, 40, 0.01}});
    Sparkles(b, 0.02, 0.3, 4, 96, 5);
    b.Finish(0.75);
    return b;
}

AudioBuffer StarsLock() {
    AudioBuffer b(1.2, false, 32);
    b.Add(Tone{0, 0.3, 130, 60, Wave::Sine, 0.7, {0.002, 10, 0.03}});
    b.Add(Noise{0, 0.06, 0.3, {0.001, 40, 0.01}, 3000, 800});
    for (int n : {72, 76, 79, 84}) Bell(b, 0.05, n, 0.16, 2.8);
    Sparkles(b, 0.1, 0.7, 8, 91, 17);
    b.Finish(0.8);
    return b;
}

AudioBuffer ViewList() {
    AudioBuffer b(0.5, false, 33);
    // Climbs in whole tones from MIDI note 76 to 90. Notes start 0.045 s apart but last 0.06 s, so
    // neighbours overlap by 0.015 s.
    for (int i = 0; i < 8; ++i) {
        const double f = Midi(76 + i * 2);
        b.Add(Tone{i * 0.045, 0.06, f, f, Wave::Triangle, 0.3, {0.001, 35, 0.01}});
    }
    b.Finish(0.65);
    return b;
}

// Little congratulation jingles.
AudioBuffer Praise(int variant) {
    struct Line {
        std::vector<int> notes;
        double gap;
    };
    static const std::map<int, Line> lines = {
        {3, {{72, 76, 79, 84}, 0.1}},
        {4, {{79, 77, 79, 84, 88}, 0.09}},
        {6, {{67, 72, 76, 79, 76, 84}, 0.08}},
    };
    // at throws std::out_of_range for a variant other than 3, 4 or 6, so a new line needs its
    // entry in the map before a recipe uses it.
    const Line& l = lines.at(variant);
    AudioBuffer b(l.notes.size() * l.gap + 0.9, false, 40 + variant);
    for (size_t i = 0; i < l.notes.size(); ++i) {
        const double f = Midi(l.notes[i]);
        // Each note lasts 1.6 gaps and runs into the next: with a gap of 0.1 s it sounds for 0.16
        // s.
        Tone lead{i * l.gap, l.gap * 1.6, f, f, Wave::Square, 0.18, {0.003, 6, 0.03}};
        lead.cutoff0 = 3500;
        lead.cutoff1 = 2000;
        b.Add(lead);
    }
    const double end = l.notes.size() * l.gap;
    Bell(b, end, l.notes.back() + 12, 0.2, 3.5);
    Sparkles(b, end, end + 0.5, 6, 93, 60 + variant);
    b.Finish(0.75);
    return b;
}

AudioBuffer ClickFight() {
    AudioBuffer b(0.5, false, 50);
    b.Add(Tone{0, 0.22, 180, 55, Wave::Sine, 0.8, {0.001, 12, 0.02}});
    // Inharmonic partials: a metal clang.
    for (double ratio : {1.0, 2.41, 3.77, 5.2}) {
        b.Add(Tone{0, 0.45, 520 * ratio, 520 * ratio, Wave::Sine, 0.12 / ratio, {0.001, 9, 0.05}});
    }
    b.Add(Noise{0, 0.08, 0.3, {0.001, 30, 0.01}, 8000, 3000, 1200});
    b.Finish(0.8);
    return b;
}

AudioBuffer Fight() {
    AudioBuffer b(0.35, false, 51);
    b.Add(Tone{0, 0.25, 160, 45, Wave::Sine, 1.0, {0.001, 11, 0.02}});
    b.Add(Noise{0, 0.14, 0.7, {0.001, 22, 0.02}, 2500, 300});
    b.Add(Noise{0, 0.02, 0.3, {0.0005, 100, 0.005}, 9000, 6000, 2000});
    b.Finish(0.9);
    return b;
}

AudioBuffer Die() {
    AudioBuffer b(0.95, false, 52);
    Tone fall{0, 0.8, 420, 70, Wave::Saw, 0.35, {0.005, 2.5, 0.1}};
    fall.vibratoHz = 9;
    fall.vibratoDepth = 0.8;
    fall.cutoff0 = 2500;
    fall.cutoff1 = 400;
    b.Add(fall);
    b.Add(Noise{0.05, 0.6, 0.3, {0.05, 5, 0.1}, 3000, 300});
    b.Finish(0.8);
    return b;
}

AudioBuffer Win(int variant) {
    AudioBuffer b(2.4, false, 60 + variant);
    if (variant == 1) {
        // Rising arpeggio into a held major chord.
        const int notes[4] = {60, 64, 67, 72};
        // Each note overlaps the next by 0.04 s, and the fourth ends at 0.42 + 0.18 = 0.6 s,
        // exactly where the chord enters.
        for (int i = 0; i < 4; ++i) Brass(b, i * 0.14, notes[i], 0.18, 0.25);
        for (int n : {60, 64, 67, 72}) Brass(b, 0.6, n, 1.6, 0.14);
    } else {
        // Triplet call, then the tonic chord.
        for (int i = 0; i < 3; ++i) Brass(b, i * 0.11, 67, 0.1, 0.25);
        Brass(b, 0.36, 72, 0.25, 0.25);
        Brass(b, 0.64, 71, 0.12, 0.22);
        for (int n : {64, 67, 72, 76}) Brass(b, 0.78, n, 1.5, 0.13);
    }
    // The low thump and the noise start with the chord, so 0.6 and 0.78 repeat the chord times of
    // the two branches and have to change with them.
    b.Add(Tone{variant == 1 ? 0.6 : 0.78, 0.5, 120, 50, Wave::Sine, 0.5, {0.002, 6, 0.05}});
    b.Add(Noise{variant == 1 ? 0.6 : 0.78, 1.4, 0.12, {0.01, 2.2, 0.2}, 12000, 8000, 5000});
    Sparkles(b, 0.8, 1.8, 14, 88, 80 + variant);
    b.Finish(0.85);
    return b;
}

AudioBuffer Lose() {
    AudioBuffer b(2.2, false, 70);
    // Four falling steps, the last one wobbling down.
    const int notes[4] = {67, 66, 65, 64};
    // Stops after three notes, each 0.36 s long with a 0.02 s rest. The fourth is built by hand at
    // 3 * 0.38 = 1.14 s because Brass holds one pitch and cannot glide.
    for (int i = 0; i < 3; ++i) Brass(b, i * 0.38, notes[i], 0.36, 0.25);
    Tone last{1.14, 1.0, Midi(64), Midi(60), Wave::Saw, 0.25, {0.03, 1.0, 0.2}};
    last.vibratoHz = 5;
    last.vibratoDepth = 0.5;
    last.cutoff0 = 2000;
    last.cutoff1 = 500;
    b.Add(last);
    b.Finish(0.8);
    return b;
}

// Maps each name to a function, so nothing is rendered until Make calls it. The lambdas fix the
// variant number for functions that take one.
const std::map<std::string, Recipe>& Recipes() {
    static const std::map<std::string, Recipe> recipes = {
        {"BG_MUSIC", [] { return MusicComposer::Home(); }},
        {"Click", Click},
        {"Delete", Delete},
        {"Item1", [] { return Item(1); }},
        {"Item2", [] { return Item(2); }},
        {"Item3", [] { return Item(3); }},
        {"Item4", [] { return Item(4); }},
        {"Menu_Select", MenuSelect},
        {"Merge", Merge},
        {"Next", Next},
        {"Popup", Popup},
        {"Reveal1", [] { return Reveal(1); }},
        {"Reveal2", [] { return Reveal(2); }},
        {"Reveal3", [] { return Reveal(3); }},
        {"Reveal4", [] { return Reveal(4); }},
        {"Reveal5", [] { return Reveal(5); }},
        {"Reveal6", [] { return Reveal(6); }},
        {"Reveal7", [] { return Reveal(7); }},
        {"Save", Save},
        {"Star", Star},
        {"Stars_lock", StarsLock},
        {"View_list", ViewList},
        {"Praise3", [] { return Praise(3); }},
        {"Praise4", [] { return Praise(4); }},
        {"Praise6", [] { return Praise(6); }},
        {"Click_fight", ClickFight},
        {"Fight", Fight},
        {"Die", Die},
        {"Win1", [] { return Win(1); }},
        {"Win2", [] { return Win(2); }},
        {"Lose", Lose},
        {"Battle_BGM", [] { return MusicComposer::Battle(); }},
    };
    return recipes;
}

}  // namespace

// The list lives until the program ends, so callers may keep the reference and the name pointers.
const std::vector<SoundName>& SoundBank::Names() {
    static const std::vector<SoundName> names = {
        {1, "BG_MUSIC", true},    {2, "Click", false},        {3, "Delete", false},
        {4, "Item1", false},      {5, "Item2", false},        {6, "Item3", false},
        {7, "Item4", false},      {8, "Menu_Select", false},  {9, "Merge", false},
        {10, "Next", false},      {11, "Popup", false},       {12, "Reveal1", false},
        {13, "Reveal2", false},   {14, "Reveal3", false},     {15, "Reveal4", false},
        {16, "Reveal5", false},   {17, "Reveal6", false},     {18, "Reveal7", false},
        {19, "Save", false},      {20, "Star", false},        {21, "Stars_lock", false},
        {22, "View_list", false}, {23, "Praise3", false},     {24, "Praise4", false},
        {25, "Praise6", false},   {26, "Click_fight", false}, {27, "Fight", false},
        {28, "Die", false},       {29, "Win1", false},        {30, "Win2", false},
        {31, "Lose", false},      {32, "Battle_BGM", true},
    };
    return names;
}

std::optional<AudioBuffer> SoundBank::Make(const std::string& name) {
    // The match is exact, including case. Each call runs the recipe again; nothing is cached here.
    auto it = Recipes().find(name);
    if (it == Recipes().end()) return std::nullopt;
    return it->second();
}

}  // namespace soundgen
