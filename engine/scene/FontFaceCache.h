#pragma once
// TrueType faces by font file, opened once per process. A font that cannot be opened is logged once
// and remembered as missing.
#include <map>
#include <set>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

class FontFaceCache {
public:
    static FontFaceCache* getInstance();
    // The face of a resource name or absolute path, or null. The cache owns the face.
    FT_FaceRec_* faceFor(const std::string& fontFile);
    // Closes every face and forgets missing fonts (tests).
    void purge();

private:
    FontFaceCache() = default;
    FT_LibraryRec_* library_ = nullptr;
    std::map<std::string, FT_FaceRec_*> faces_;
    std::set<std::string> missing_;
};

}  // namespace engine
