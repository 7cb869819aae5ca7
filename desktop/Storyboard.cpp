/*
 * Chooses the frames of a run worth a picture, writes each as a PNG and lists them in an HTML
 * page. look() examines a finished frame and leaves a reason in pending_; the caller sees it
 * through wantsPicture(), has the next frame drawn and hands it to keep(), which clears the reason
 * and writes the files. open() comes first, since it makes the directory. look() and keep() both
 * remember the scene and activity seen, so one change does not ask for two pictures.
 */
#include "desktop/Storyboard.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <system_error>

#include "autoplay/ScreenSurvey.h"
#include "desktop/PngWriter.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"

namespace desktop {

namespace {

const char* const kIndex = "index.html";
// Where an activity puts the burst that ends it.
constexpr int kFinishBurstZOrder = 100;

// The stage name as it may stand in a file name: "CleanScene/BedroomLayer" -> "CleanScene-BedroomLayer".
std::string fileSafe(const std::string& stage) {
    // Different stages may end up with the same text; the sequence number in front still keeps
    // their file names apart.
    std::string safe;
    for (char c : stage) safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return safe;
}

}  // namespace

Storyboard::Storyboard(std::string directory) : directory_(std::move(directory)) {}

// Zero padding makes the names sort in picture order: 12 at 3 s begins "0012-0003.00s-". The stage
// is joined outside the buffer because its length is not bounded. The pattern in open() must
// follow any change to this form.
std::string Storyboard::fileName(int sequence, double time, const std::string& stage) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%07.2fs-", sequence, time);
    return text + fileSafe(stage) + ".png";
}

std::string Storyboard::indexPath() const {
    return (std::filesystem::path(directory_) / kIndex).string();
}

bool Storyboard::open() {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(directory_, error);
    // The return value of create_directories() is no help here: it is false for a directory that
    // already exists, which is fine.
    if (error || !fs::is_directory(directory_)) {
        HW_LOGE("storyboard: cannot make the directory %s", directory_.c_str());
        return false;
    }
    // Only what an earlier storyboard wrote: a later run with fewer pictures must not show stale ones.
    static const std::regex own(R"(\d{4}-\d{4}\.\d\ds-[A-Za-z0-9-]*\.png)");
    for (const fs::directory_entry& entry : fs::directory_iterator(directory_, error)) {
        const std::string name = entry.path().filename().string();
        // The pattern must cover the whole name, so "my-0001-0003.00s-A.png" stays, as does a
        // directory with a matching name.
        if (entry.is_regular_file() && (name == kIndex || std::regex_match(name, own)))
            fs::remove(entry.path(), error);
    }
    return true;
}

void Storyboard::look(const ScreenSurvey& survey, double now) {
    // Nothing is remembered during a transition, so the change is still noticed once the new
    // screen stands.
    if (survey.screen == ScreenSurvey::Screen::None || survey.screen == ScreenSurvey::Screen::Transition)
        return;
    // A new scene or activity replaces a reason already waiting, while the timer asks only when
    // none is. The small allowance stops rounding in the summed time, such as 2.9999999999, from
    // delaying a picture by a frame.
    if (survey.frame != lastFrame_) {
        pending_ = "scene";
    } else if (survey.activity != lastActivity_) {
        pending_ = "activity";
    } else if (pending_.empty() && now - lastPicture_ >= kInterval - 1e-9) {
        pending_ = "time";
    }
    lastFrame_ = survey.frame;
    lastActivity_ = survey.activity;
    // This runs last so that "finish" takes the place of the other reasons.
    watchBurst(survey);
}

engine::ParticleSystem* Storyboard::finishBurst(const engine::Node* activity) {
    if (!activity) return nullptr;
    for (engine::Node* child : activity->getChildren()) {
        // Both the z-order and the type must match, so other children at that z-order are passed
        // over.
        if (child->getZOrder() != kFinishBurstZOrder) continue;
        if (auto* burst = dynamic_cast<engine::ParticleSystem*>(child)) return burst;
    }
    return nullptr;
}

// The periodic pictures fall anywhere in a burst that lasts a second or two; its fullest moment is what
// a player remembers.
void Storyboard::watchBurst(const ScreenSurvey& survey) {
    engine::ParticleSystem* burst = finishBurst(survey.activity);
    // The burst is remembered by address only and never read through it, as it may be gone by the
    // next look. Another address, or null, starts the count afresh.
    if (burst != burst_) {
        burst_ = burst;
        burstParticles_ = 0;
        burstCaught_ = false;
    }
    if (!burst || burstCaught_) return;
    const unsigned int particles = burst->getParticleCount();
    // Counts of 10, 25, 40, 40 ask for the picture at the fourth. A burst that has emitted nothing
    // yet is waited for, not taken as full.
    if (particles > 0 && particles <= burstParticles_) {
        pending_ = "finish";
        burstCaught_ = true;
    }
    burstParticles_ = particles;
}

bool Storyboard::keep(const engine::Image& frame, double now, const ScreenSurvey& survey,
                      const std::string& reason) {
    const std::string why = reason.empty() ? pending_ : reason;
    const std::string stage = survey.stageName();
    // The request is cleared before writing, so a failed write is not tried again on every
    // following frame.
    pending_.clear();
    lastPicture_ = now;
    // The picture shows this screen already: its change needs no picture of its own.
    if (survey.screen != ScreenSurvey::Screen::None && survey.screen != ScreenSurvey::Screen::Transition) {
        lastFrame_ = survey.frame;
        lastActivity_ = survey.activity;
    }
    // Only written pictures are counted, so a failed one leaves its number to the next.
    const std::string name = fileName(static_cast<int>(pictures_.size()) + 1, now, stage);
    const std::string path = (std::filesystem::path(directory_) / name).string();
    if (!PngWriter::writeOpaque(frame, path)) {
        HW_LOGE("storyboard: cannot write %s", path.c_str());
        return false;
    }
    pictures_.push_back({name, now, stage, why});
    // The page is rewritten after every picture, so it is complete even if the run breaks off.
    return writeIndex();
}

bool Storyboard::writeIndex() const {
    const std::string path = indexPath();
    std::ofstream out(path, std::ios::trunc);
    out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Housework storyboard</title>\n"
           "<style>body{font-family:sans-serif;background:#eee}figure{display:inline-block;margin:6px;"
           "background:#fff;padding:4px}img{width:320px;display:block}figcaption{font-size:13px}</style>"
           "</head><body>\n<h1>Housework storyboard</h1>\n";
    int sequence = 0;
    for (const Picture& picture : pictures_) {
        char time[32];
        std::snprintf(time, sizeof time, "%.2f s", picture.time);
        out << "<figure><a href=\"" << picture.file << "\"><img src=\"" << picture.file << "\" alt=\""
            << picture.stage << "\"></a><figcaption>#" << ++sequence << " &middot; " << time << " &middot; "
            << picture.stage << " <small>(" << picture.reason << ")</small></figcaption></figure>\n";
    }
    out << "</body></html>\n";
    // Output is buffered, so a full disk may show only now; the test has to follow the flush.
    out.flush();
    if (!out) {
        HW_LOGE("storyboard: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace desktop
