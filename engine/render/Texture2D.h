#pragma once
// A GL texture made from an image. Its content size is in points (pixels / the content scale factor, 1 here).
#include <GLES2/gl2.h>

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    // An autoreleased texture with the image's pixels, or null.
    static Texture2D* createWithImage(Image* image);
    // An autoreleased, uninitialised RGBA texture of the given pixel size (render targets), or null.
    static Texture2D* createEmpty(int pixelsWide, int pixelsHigh);
    ~Texture2D() override;

    GLuint getName() const { return name_; }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    Size getContentSize() const;
    bool hasPremultipliedAlpha() const { return true; }
    // Linear (default) or nearest filtering.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    // The file it came from (empty for render targets); the cache reloads from it after a context loss.
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }
    // Re-creates the GL texture from `image` after the context was lost (the old name is not deleted).
    bool reloadWithImage(Image* image);
    // Linear filtering (the default) or nearest (setAliasTexParameters).
    bool isAntiAliased() const { return antiAlias_; }
    // True when every pixel of the picture it was made from is fully opaque (a render target, drawn into
    // later, never is). Opaque quads need no blending: the renderer draws them without.
    bool isOpaque() const { return opaque_; }
    // Bytes of GPU memory (pixels * 4).
    size_t getMemoryBytes() const { return static_cast<size_t>(pixelsWide_) * pixelsHigh_ * 4; }

private:
    Texture2D() = default;
    bool initWithPixels(const void* rgba, int w, int h);
    GLuint name_ = 0;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    bool antiAlias_ = true;
    bool opaque_ = false;
    std::string path_;
};

}  // namespace engine
