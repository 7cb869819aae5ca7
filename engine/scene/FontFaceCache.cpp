/*
 * Keeps FreeType faces in a map keyed by font name, so that repeated requests for one font cost a
 * lookup. The library starts with the first request that needs it. A name that fails goes into a
 * set that is checked before the disk is touched, so it fails fast until the cache is purged.
 */
#include "engine/scene/FontFaceCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

FontFaceCache* FontFaceCache::getInstance() {
    static FontFaceCache instance;
    return &instance;
}

FT_FaceRec_* FontFaceCache::faceFor(const std::string& fontFile) {
    if (auto it = faces_.find(fontFile); it != faces_.end()) return it->second;
    if (missing_.count(fontFile)) return nullptr;
    if (!library_ && FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        missing_.insert(fontFile);
        HW_LOGE("Font %s: the TrueType renderer cannot start", fontFile.c_str());
        return nullptr;
    }
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fontFile);
    FT_Face face = nullptr;
    if (path.empty() || !files->isFileExist(path)) {
        HW_LOGE("Font %s: file not found", fontFile.c_str());
    } else if (FT_New_Face(library_, path.c_str(), 0, &face) != 0) {
        face = nullptr;
        HW_LOGE("Font %s: not a font FreeType can read", fontFile.c_str());
    }
    if (!face) {
        missing_.insert(fontFile);
        return nullptr;
    }
    // The key is the name as given: a resource name and the absolute path of the same file get
    // separate faces.
    faces_[fontFile] = face;
    return face;
}

// Pointers handed out by faceFor() dangle after this. The library stays open for the next request.
void FontFaceCache::purge() {
    for (auto& [name, face] : faces_) FT_Done_Face(face);
    faces_.clear();
    missing_.clear();
}

}  // namespace engine
