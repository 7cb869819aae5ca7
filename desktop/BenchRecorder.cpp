/*
 * Collects frame samples under their stage names and reduces them to a JSON report. Nothing is
 * computed while recording: json() later pulls each measure out of the stored samples as a column
 * of doubles and works out its figures. Medians and 95th percentiles are taken by nearest rank, so
 * each is a value that some frame really had, not an average.
 */
#include "desktop/BenchRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace desktop {

namespace {

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// `field` picks one member of a sample; the cast to double lets counts and byte sizes share the
// same statistics as times.
template <typename Field>
std::vector<double> column(const std::vector<BenchRecorder::Sample>& samples, Field field) {
    std::vector<double> values;
    values.reserve(samples.size());
    for (const BenchRecorder::Sample& sample : samples) values.push_back(static_cast<double>(field(sample)));
    return values;
}

std::string medianAndMax(const std::vector<double>& values) {
    // For an empty list max_element returns end(), which must not be dereferenced, hence the 0.
    return "{\"median\":" + number(BenchRecorder::percentile(values, 0.5)) +
           ",\"max\":" + number(values.empty() ? 0 : *std::max_element(values.begin(), values.end())) + "}";
}

}  // namespace

void BenchRecorder::record(const std::string& stage, const Sample& sample) {
    auto it = std::find_if(stages_.begin(), stages_.end(), [&](const Stage& s) { return s.name == stage; });
    // insert returns an iterator to the new stage, valid even if the vector has just grown.
    if (it == stages_.end()) it = stages_.insert(stages_.end(), Stage{stage, {}});
    it->samples.push_back(sample);
}

// `values` is taken by copy because sorting reorders it.
double BenchRecorder::percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Of 10 values, 0.95 gives ceil(9.5) = 10, the largest, and 0.5 gives 5, the lower of the
    // middle two.
    const double rank = std::ceil(share * static_cast<double>(values.size()));
    // A share of 0 gives rank 0, which would wrap around when 1 is subtracted from it unsigned;
    // the clamp makes it 1.
    const size_t index = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(values.size()))) - 1;
    return values[index];
}

std::string BenchRecorder::json(int width, int height) const {
    std::string out =
        "{\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) + ",\"stages\":[";
    for (size_t i = 0; i < stages_.size(); ++i) {
        const std::vector<Sample>& samples = stages_[i].samples;
        const std::vector<double> times = column(samples, [](const Sample& s) { return s.frameMs; });
        const std::vector<double> cpu = column(samples, [](const Sample& s) { return s.cpuMs; });
        const std::vector<double> live = column(samples, [](const Sample& s) { return s.liveNodes; });
        const std::vector<double> bytes = column(samples, [](const Sample& s) { return s.textureBytes; });
        out += i ? "," : "";
        out +=
            "\n  {\"stage\":\"" + stages_[i].name + "\",\"frames\":" + std::to_string(samples.size()) +
            ",\"frameMs\":{\"median\":" + number(percentile(times, 0.5)) +
            ",\"p95\":" + number(percentile(times, 0.95)) + ",\"max\":" + number(percentile(times, 1.0)) +
            "}" + ",\"cpuMs\":{\"median\":" + number(percentile(cpu, 0.5)) +
            ",\"p95\":" + number(percentile(cpu, 0.95)) + ",\"max\":" + number(percentile(cpu, 1.0)) + "}" +
            ",\"drawCalls\":" + medianAndMax(column(samples, [](const Sample& s) { return s.drawCalls; })) +
            ",\"quads\":" + medianAndMax(column(samples, [](const Sample& s) { return s.quads; })) +
            ",\"textureSwitches\":" +
            medianAndMax(column(samples, [](const Sample& s) { return s.textureSwitches; })) +
            ",\"liveNodes\":" + medianAndMax(live) + ",\"textureBytes\":" + medianAndMax(bytes) + "}";
    }
    out += "\n]}\n";
    return out;
}

}  // namespace desktop
