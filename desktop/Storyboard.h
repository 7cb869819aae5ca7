#pragma once
// A picture book of a run: a PNG of the frame after every scene change and every change of activity,
// one at the fullest of every burst that ends an activity, and one every few seconds of game time
// between them, named with a sequence number and the simulated
// time, plus an index.html that shows them in order with the time and the scene. Headless, only the
// frames it keeps are drawn.
#include <string>
#include <vector>

namespace engine {
class Image;
class Node;
class ParticleSystem;
}  // namespace engine

namespace autoplay {
class ScreenSurvey;
}

namespace desktop {

using autoplay::ScreenSurvey;

class Storyboard {
public:
    // Seconds of game time between two pictures when nothing else asks for one.
    static constexpr double kInterval = 3.0;

    struct Picture {
        std::string file;  // name inside the directory
        double time;       // simulated seconds
        std::string stage;
        std::string reason;
    };

    explicit Storyboard(std::string directory);
    // Makes the directory and removes the pictures and index an earlier storyboard left there (only
    // files named as this class names them). False, logged, when the directory cannot be made.
    bool open();

    // After a frame: decides whether the next frame is to be kept.
    void look(const ScreenSurvey& survey, double now);
    bool wantsPicture() const { return !pending_.empty(); }
    // Keeps `frame` (drawn at `now`, showing what `survey` saw) and rewrites the index. False, logged, on
    // failure.
    bool keep(const engine::Image& frame, double now, const ScreenSurvey& survey,
              const std::string& reason = "");

    const std::vector<Picture>& pictures() const { return pictures_; }
    const std::string& directory() const { return directory_; }
    std::string indexPath() const;
    // The file name of picture `sequence` (1, 2, ...) at `time`: "0007-0042.50s-CleanScene.png".
    static std::string fileName(int sequence, double time, const std::string& stage);
    // The burst a finished activity sets off on `activity` (a particle system at z-order 100), or null.
    static engine::ParticleSystem* finishBurst(const engine::Node* activity);

private:
    bool writeIndex() const;
    // Asks for a picture on the first frame the burst's particles stop growing in number.
    void watchBurst(const ScreenSurvey& survey);

    std::string directory_;
    std::vector<Picture> pictures_;
    std::string pending_;  // why the next frame is wanted; empty: it is not
    const void* lastFrame_ = nullptr;
    const void* lastActivity_ = nullptr;
    double lastPicture_ = -1;
    const void* burst_ = nullptr;
    unsigned int burstParticles_ = 0;
    bool burstCaught_ = false;
};

}  // namespace desktop
