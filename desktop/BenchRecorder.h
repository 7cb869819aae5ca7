#pragma once
// Frame statistics per stage of the game (a scene, or a chore scene with its activity): the wall time
// of each frame including its drawing, the draw calls and quads it drew, the live nodes and the texture
// memory. Printed as JSON at the end of a run, stages in the order they were first seen.
#include <cstddef>
#include <string>
#include <vector>

namespace desktop {

class BenchRecorder {
public:
    struct Sample {
        double frameMs = 0;
        unsigned int drawCalls = 0;
        unsigned int quads = 0;
        unsigned int textureSwitches = 0;
        size_t liveNodes = 0;
        size_t textureBytes = 0;
        // The main thread's own processor time in the frame: what the engine and the game cost, whatever
        // else the machine is doing (the software rasterizer's threads are not in it).
        double cpuMs = 0;
    };

    // One frame of `stage`.
    void record(const std::string& stage, const Sample& sample);
    // {"width":..,"height":..,"stages":[{"stage":"CleanScene/BedroomLayer","frames":..,
    //  "frameMs":{"median":..,"p95":..},"drawCalls":{"median":..,"max":..},"quads":{..},
    //  "textureSwitches":{..},"liveNodes":{"max":..},"textureBytes":{"max":..}}, ...]}
    std::string json(int width, int height) const;

    // The value below which `share` (0..1) of `values` lie (nearest rank; the median for 0.5). 0 when
    // empty.
    static double percentile(std::vector<double> values, double share);

private:
    struct Stage {
        std::string name;
        std::vector<Sample> samples;
    };
    std::vector<Stage> stages_;
};

}  // namespace desktop
