// soundgen: synthesises the game's sound clips from the recipes in recipes.json and writes them as
// 16-bit mono WAVE files. Every clip is made by us from envelopes, waves, noise and sweeps, so the
// set carries no recorded sound, and the same recipes always give the same bytes.
//
//   soundgen [--recipes FILE] [--out DIR] [--check]   (defaults: tools/soundgen/recipes.json, assets/Sounds)
// With --check nothing is written: it fails when a file in DIR differs from what its recipe makes.
//
// A clip recipe: {"name", "seconds", "gain", "layers": [layer, ...]} or, for music, {"name", "bpm",
// "bars", "tracks": [track, ...]}. A layer: {"wave": "sine"|"square"|"saw"|"triangle"|"noise",
// "from": Hz, "to": Hz (a sweep, exponential), "start", "attack", "hold", "decay" (seconds), "gain",
// "lowpass": Hz, "vibrato": [Hz, depth]}. A track: a layer whose "notes" ("C4 E4 - G4", "-" a rest,
// each a step of "step" beats) play one after another, looped over the bars.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

// A small generator of our own, so that noise is the same on every machine.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed ? seed : 1u) {}
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

double Wave(const std::string& wave, double phase, Noise& noise) {
    const double p = phase - std::floor(phase);
    if (wave == "sine") return std::sin(2.0 * Pi * p);
    if (wave == "square") return p < 0.5 ? 1.0 : -1.0;
    if (wave == "saw") return 2.0 * p - 1.0;
    if (wave == "triangle") return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    return noise.Next();
}

struct Layer {
    std::string wave = "sine";
    double from = 440, to = 440, start = 0, attack = 0.005, hold = 0, decay = 0.1, gain = 0.5, lowpass = 0;
    double vibratoRate = 0, vibratoDepth = 0;
};

Layer ReadLayer(const nlohmann::json& j) {
    Layer l;
    l.wave = j.value("wave", l.wave);
    l.from = j.value("from", l.from);
    l.to = j.value("to", l.from);
    l.start = j.value("start", l.start);
    l.attack = j.value("attack", l.attack);
    l.hold = j.value("hold", l.hold);
    l.decay = j.value("decay", l.decay);
    l.gain = j.value("gain", l.gain);
    l.lowpass = j.value("lowpass", l.lowpass);
    if (j.contains("vibrato")) {
        l.vibratoRate = j["vibrato"].at(0).get<double>();
        l.vibratoDepth = j["vibrato"].at(1).get<double>();
    }
    return l;
}

// Adds one layer into the mix: attack up, hold, then an exponential-feeling decay to silence.
void Render(const Layer& l, std::vector<double>& mix, uint32_t seed) {
    Noise noise(seed);
    const double length = l.attack + l.hold + l.decay;
    const size_t first = static_cast<size_t>(l.start * Rate);
    const size_t count = static_cast<size_t>(length * Rate);
    if (mix.size() < first + count) mix.resize(first + count, 0.0);
    double phase = 0, filtered = 0;
    const double alpha = l.lowpass > 0 ? 1.0 - std::exp(-2.0 * Pi * l.lowpass / Rate) : 1.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double k = length > 0 ? t / length : 0;
        double freq = l.from * std::pow(l.to / l.from, k);
        if (l.vibratoRate > 0) freq *= 1.0 + l.vibratoDepth * std::sin(2.0 * Pi * l.vibratoRate * t);
        phase += freq / Rate;
        double env;
        if (t < l.attack)
            env = l.attack > 0 ? t / l.attack : 1.0;
        else if (t < l.attack + l.hold)
            env = 1.0;
        else {
            const double d = l.decay > 0 ? (t - l.attack - l.hold) / l.decay : 1.0;
            env = (1.0 - d) * (1.0 - d);
        }
        filtered += alpha * (Wave(l.wave, phase, noise) - filtered);
        mix[first + i] += filtered * env * l.gain;
    }
}

double NoteFrequency(const std::string& note) {
    static const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const std::string pitch = note.substr(0, note.size() - 1);
    const int octave = note.back() - '0';
    for (int i = 0; i < 12; ++i)
        if (pitch == names[i]) return 440.0 * std::pow(2.0, (i - 9) / 12.0 + (octave - 4));
    throw std::runtime_error("unknown note " + note);
}

std::vector<double> Clip(const nlohmann::json& recipe) {
    std::vector<double> mix;
    uint32_t seed = 1;
    if (recipe.contains("layers"))
        for (const auto& layer : recipe["layers"]) Render(ReadLayer(layer), mix, seed++);
    if (recipe.contains("tracks")) {
        const double beat = 60.0 / recipe.at("bpm").get<double>();
        const double seconds = recipe.at("bars").get<double>() * 4.0 * beat;
        mix.resize(static_cast<size_t>(seconds * Rate), 0.0);
        for (const auto& track : recipe["tracks"]) {
            std::vector<std::string> notes;
            std::istringstream in(track.at("notes").get<std::string>());
            for (std::string n; in >> n;) notes.push_back(n);
            const double step = track.value("step", 1.0) * beat;
            Layer base = ReadLayer(track);
            size_t index = 0;
            for (double at = 0; at + 1e-9 < seconds; at += step, ++index) {
                const std::string& n = notes[index % notes.size()];
                if (n == "-") continue;
                Layer l = base;
                l.start = at;
                l.from = l.to = base.wave == "noise" ? 1.0 : NoteFrequency(n);
                Render(l, mix, seed++);
            }
        }
        // The loop point: whatever rang past the end comes back at the start, so the loop is seamless.
        const size_t loop = static_cast<size_t>(seconds * Rate);
        for (size_t i = loop; i < mix.size(); ++i) mix[i - loop] += mix[i];
        mix.resize(loop);
    }
    const double gain = recipe.value("gain", 1.0);
    for (double& s : mix) s *= gain;
    return mix;
}

void Put16(std::string& out, uint16_t v) { out += static_cast<char>(v & 0xff), out += static_cast<char>(v >> 8); }
void Put32(std::string& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff)), Put16(out, static_cast<uint16_t>(v >> 16));
}

std::string Wav(const std::vector<double>& mix) {
    const uint32_t bytes = static_cast<uint32_t>(mix.size() * 2);
    std::string out = "RIFF";
    Put32(out, 36 + bytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, Rate);
    Put32(out, Rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, bytes);
    for (double s : mix) {
        const double clamped = s > 1.0 ? 1.0 : (s < -1.0 ? -1.0 : s);
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0))));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string recipes = "tools/soundgen/recipes.json", out = "assets/Sounds";
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check")
            check = true;
        else if (arg == "--recipes" && i + 1 < argc)
            recipes = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else {
            std::cerr << "soundgen: unknown option " << arg << "\n";
            return 2;
        }
    }
    std::ifstream in(recipes);
    if (!in) {
        std::cerr << "soundgen: cannot read " << recipes << "\n";
        return 1;
    }
    try {
        const nlohmann::json root = nlohmann::json::parse(in);
        size_t total = 0;
        for (const auto& recipe : root.at("clips")) {
            const std::string name = recipe.at("name").get<std::string>();
            const std::string bytes = Wav(Clip(recipe));
            total += bytes.size();
            if (check) {
                std::ifstream existing(out + "/" + name + ".wav", std::ios::binary);
                std::ostringstream read;
                read << existing.rdbuf();
                if (read.str() != bytes) {
                    std::cerr << "soundgen: " << out << "/" << name
                              << ".wav is not what its recipe makes; run soundgen\n";
                    return 1;
                }
                continue;
            }
            std::ofstream file(out + "/" + name + ".wav", std::ios::binary);
            file << bytes;
            if (!file) {
                std::cerr << "soundgen: cannot write " << out << "/" << name << ".wav\n";
                return 1;
            }
            std::cout << name << ".wav " << bytes.size() << " bytes\n";
        }
        std::cout << "total " << total << " bytes\n";
    } catch (const std::exception& e) {
        std::cerr << "soundgen: " << recipes << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
