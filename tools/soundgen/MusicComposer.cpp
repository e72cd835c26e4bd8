/*
 * Composes two loops of eight four-beat bars from note tables and small drum helpers. Each method
 * turns beat positions into seconds, adds bass, chords, drums and a lead to a looping AudioBuffer,
 * then calls Finish once everything is in. Notes that ring past the end wrap into the opening, so
 * the last bar has to lead back to the first. The fixed seeds and the fixed order of calls make
 * the noise repeatable.
 */
#include "MusicComposer.h"

#include <vector>

namespace soundgen {

namespace {

// A sine dropping from 140 to 42 Hz gives the thump, and 20 ms of noise at a quarter of the gain
// gives the attack. The braces fill the fields by position, so the member order of Tone and Noise
// matters.
void Kick(AudioBuffer& b, double t, double gain) {
    Tone body{t, 0.32, 140, 42, Wave::Sine, gain, {0.002, 9, 0.02}};
    b.Add(body);
    Noise click{t, 0.02, gain * 0.25, {0.0005, 90, 0.005}, 4000, 2000};
    b.Add(click);
}

// The highpass at 900 thins out the noise, leaving the low part to the triangle.
void Snare(AudioBuffer& b, double t, double gain) {
    Noise rattle{t, 0.2, gain, {0.001, 16, 0.02}, 7000, 3500, 900};
    b.Add(rattle);
    Tone body{t, 0.12, 220, 170, Wave::Triangle, gain * 0.5, {0.001, 25, 0.01}};
    b.Add(body);
}

// An open hat differs only in length: 0.18 s with a slower decay instead of 0.05 s.
void Hat(AudioBuffer& b, double t, double gain, bool open) {
    Noise hiss{t, open ? 0.18 : 0.05, gain, {0.0005, open ? 14.0 : 60.0, 0.01}, 14000, 11000, 7000};
    b.Add(hiss);
}

struct Note {
    double beat;
    int midi;
    double beats;
};

}  // namespace

AudioBuffer MusicComposer::Home() {
    // Half a second per beat is 120 beats a minute, so 32 beats fill 16 seconds.
    const double beat = 0.5;
    const int bars = 8;
    AudioBuffer b(bars * 4 * beat, true, 1201);

    const int roots[bars] = {48, 45, 41, 43, 48, 45, 41, 43};
    // Each row fits the root of the same bar. The last one has 65 in place of 67, a seventh over
    // the G bass that pulls back to the opening C.
    const int chords[bars][3] = {{60, 64, 67}, {60, 64, 69}, {60, 65, 69}, {59, 62, 67},
                                 {60, 64, 67}, {60, 64, 69}, {60, 65, 69}, {59, 62, 65}};
    for (int bar = 0; bar < bars; ++bar) {
        const double t0 = bar * 4 * beat;
        // Bass: root, root, fifth, octave.
        const int steps[4] = {0, 0, 7, 12};
        for (int k = 0; k < 4; ++k) {
            const double f = Midi(roots[bar] + steps[k]);
            b.Add(Tone{t0 + k * beat, beat * 0.9, f, f, Wave::Triangle, 0.32, {0.004, 3.5, 0.05}});
        }
        // Off-beat chord stabs.
        for (int k = 0; k < 4; ++k) {
            for (int n : chords[bar]) {
                const double f = Midi(n);
                Tone stab{t0 + k * beat + beat / 2, 0.16, f, f, Wave::Square, 0.05,
                          {0.003, 12, 0.03}};
                stab.cutoff0 = 3200;
                stab.cutoff1 = 1200;
                b.Add(stab);
            }
        }
        // Drums.
        Kick(b, t0, 0.75);
        Kick(b, t0 + 2 * beat, 0.75);
        // An extra kick in every second bar pushes into the next.
        if (bar % 2 == 1) Kick(b, t0 + 3.5 * beat, 0.5);
        Snare(b, t0 + beat, 0.22);
        Snare(b, t0 + 3 * beat, 0.22);
        for (int k = 0; k < 8; ++k) Hat(b, t0 + k * beat / 2, k % 2 == 0 ? 0.05 : 0.08, k == 7);
    }
    // A bright melody that lands back on the first bar's tonic.
    const std::vector<Note> melody = {
        {0, 72, 1},     {1, 76, 0.5},    {1.5, 79, 0.5}, {2, 76, 1},      {3, 74, 0.5},
        {3.5, 72, 0.5}, {4, 69, 1},      {5, 72, 0.5},   {5.5, 76, 1.5},  {7, 74, 1},
        {8, 72, 0.5},   {8.5, 74, 0.5},  {9, 77, 1},     {10, 76, 0.5},   {10.5, 74, 0.5},
        {11, 72, 1},    {12, 71, 1},     {13, 74, 1},    {14, 79, 1.5},   {15.5, 77, 0.5},
        {16, 76, 1},    {17, 79, 0.5},   {17.5, 84, 1},  {18.5, 83, 0.5}, {19, 81, 1},
        {20, 79, 0.5},  {20.5, 76, 0.5}, {21, 72, 1},    {22, 76, 1},     {23, 74, 1},
        {24, 72, 1},    {25, 77, 0.5},   {25.5, 81, 1},  {26.5, 79, 0.5}, {27, 77, 1},
        {28, 76, 0.5},  {28.5, 74, 0.5}, {29, 71, 1},    {30, 74, 1},     {31, 67, 1},
    };
    for (const Note& n : melody) {
        const double f = Midi(n.midi);
        // The extra 0.25 s lets notes overlap. The last one starts at 15.5 s and lasts 0.75 s, so
        // 0.25 s of it sounds over the start of the loop.
        Tone lead{n.beat * beat, n.beats * beat + 0.25, f, f, Wave::Bell, 0.2, {0.006, 2.5, 0.08}};
        lead.vibratoHz = 5.5;
        lead.vibratoDepth = 0.08;
        b.Add(lead);
        // A quiet octave-up echo adds sparkle.
        b.Add(Tone{n.beat * beat + 0.375,
                   n.beats * beat,
                   f * 2,
                   f * 2,
                   Wave::Sine,
                   0.035,
                   {0.005, 4, 0.05}});
    }
    b.Finish(0.8);
    return b;
}

AudioBuffer MusicComposer::Battle() {
    // At 128 beats a minute, 32 beats take exactly 15 seconds.
    const double beat = 60.0 / 128.0;
    const int bars = 8;
    AudioBuffer b(bars * 4 * beat, true, 1282);

    const int roots[bars] = {45, 41, 43, 40, 45, 41, 43, 40};
    // One pattern per chord, used twice over the eight bars. The 68 in the last is the leading
    // tone to A.
    const int arps[4][4] = {{69, 72, 76, 72}, {69, 72, 77, 72}, {71, 74, 79, 74}, {68, 71, 76, 71}};
    for (int bar = 0; bar < bars; ++bar) {
        const double t0 = bar * 4 * beat;
        // Eighth-note bass with octave kicks up: the engine of the track.
        const int steps[8] = {0, 0, 12, 0, 0, 0, 12, 7};
        for (int k = 0; k < 8; ++k) {
            const double f = Midi(roots[bar] + steps[k]);
            Tone bass{t0 + k * beat / 2, beat * 0.45, f, f, Wave::Saw, 0.3, {0.003, 6, 0.02}};
            bass.cutoff0 = 1400;
            bass.cutoff1 = 350;
            b.Add(bass);
        }
        // Power-chord pad, root and fifth.
        for (int n : {roots[bar] + 12, roots[bar] + 19, roots[bar] + 24}) {
            const double f = Midi(n);
            Tone pad{t0, 4 * beat, f, f, Wave::Saw, 0.05, {0.05, 0.6, 0.1}};
            pad.cutoff0 = 900;
            pad.cutoff1 = 2200;
            b.Add(pad);
        }
        // Staccato arpeggio in sixteenths.
        for (int k = 0; k < 16; ++k) {
            // Bars 5 to 8 play their second half an octave higher: bar index 6 with k = 9 gives 74
            // + 12 = 86.
            const double f = Midi(arps[bar % 4][k % 4] + (k >= 8 && bar >= 4 ? 12 : 0));
            Tone arp{t0 + k * beat / 4, beat * 0.2, f, f, Wave::Square, 0.045, {0.002, 18, 0.01}};
            arp.cutoff0 = 4000;
            arp.cutoff1 = 1500;
            b.Add(arp);
        }
        // Four on the floor, backbeat, sixteenth hats.
        for (int k = 0; k < 4; ++k) Kick(b, t0 + k * beat, 0.8);
        Snare(b, t0 + beat, 0.3);
        Snare(b, t0 + 3 * beat, 0.3);
        // Two snare hits of growing strength fill the end of bars 4 and 8.
        if (bar % 4 == 3) {
            Snare(b, t0 + 3.5 * beat, 0.2);
            Snare(b, t0 + 3.75 * beat, 0.25);
        }
        for (int k = 0; k < 16; ++k) Hat(b, t0 + k * beat / 4, k % 4 == 2 ? 0.09 : 0.04, false);
    }
    // The second half carries a held lead that rises to the leading tone.
    const int lead[4] = {81, 77, 79, 80};
    // One note per bar from beat 16 on. The last, 80, ends with the loop, and the A of the first
    // bar resolves it.
    for (int i = 0; i < 4; ++i) {
        const double f = Midi(lead[i]);
        Tone t{(16 + i * 4) * beat, 4 * beat, f, f, Wave::Saw, 0.09, {0.04, 0.4, 0.1}};
        t.vibratoHz = 6;
        t.vibratoDepth = 0.15;
        t.cutoff0 = 2500;
        t.cutoff1 = 1800;
        b.Add(t);
    }
    b.Finish(0.8);
    return b;
}

}  // namespace soundgen
