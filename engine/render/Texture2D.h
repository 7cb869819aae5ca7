#pragma once
// A GL texture made from an image. Its content size is in points (pixels / the content scale factor, 1 here).
#include <GLES2/gl2.h>

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/TexelCoverage.h"

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    // An autoreleased texture with the image's pixels, or null.
    static Texture2D* createWithImage(Image* image);
    // An autoreleased, uninitialised RGBA texture of the given pixel size (render targets), or null.
    static Texture2D* createEmpty(int pixelsWide, int pixelsHigh);
    // An autoreleased texture of the given size whose pixels are being decoded by `job`: its size is known
    // at once, its pixels arrive through uploadSome, or at the latest when anything asks for its GL name or
    // its opacity (that is, when it is first drawn), which waits for them. A picture that fails to decode
    // shows a plain opaque grey in its place (the decoder's log line names the file). Null without GL.
    static Texture2D* createPending(int pixelsWide, int pixelsHigh, std::shared_ptr<PictureDecoder::Job> job);
    ~Texture2D() override;

    // The GL name; a pending texture first gets all its pixels.
    GLuint getName() const {
        if (pending_) finishLoading();
        return name_;
    }
    // Pixels still to come (see createPending).
    bool isPending() const { return pending_ != nullptr; }
    // If the decode is done, uploads up to `budgetBytes` of its rows (at least one row); returns the bytes
    // uploaded (0 while the decode runs). The texture stops being pending with its last row.
    size_t uploadSome(size_t budgetBytes);
    // While its pixels are still being decoded: gives the texture its driver storage now (true), so that
    // their upload later only copies rows. False when there was nothing to do. The driver clears new storage,
    // which costs about as much as copying a picture several times over: done ahead, a frame can afford it.
    bool prepareStorage();
    // Whether the driver's storage is made (always, once every pixel is up).
    bool hasStorage() const { return hasStorage_; }
    // Waits for the decode and uploads every row left.
    void finishLoading() const;
    // How many pending textures, since the process began, had to be loaded whole because something asked
    // for their name or opacity (drew them) before their rows were all up: each is a frame's wait.
    static unsigned long loadsWaitedFor() { return loadsWaitedFor_; }
    // Writes the decode's log lines out once it is done (no GL, never blocks).
    void reportDecode() const {
        if (pending_) pending_->job->reportIfDone();
    }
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
    bool isOpaque() const {
        if (pending_) finishLoading();
        return opaque_;
    }
    // Where the picture it was made from is clear, opaque or in between (empty: not measured, or not
    // worth drawing in parts).
    const TexelCoverage& coverage() const {
        if (pending_) finishLoading();
        return coverage_;
    }
    // Bytes of GPU memory (pixels * 4).
    size_t getMemoryBytes() const { return static_cast<size_t>(pixelsWide_) * pixelsHigh_ * 4; }

private:
    Texture2D() = default;
    // Without `withStorage` only the name and its parameters: the texture gets its storage ahead of its
    // pixels (prepareStorage) or with its first rows, unless a picture takes storage from the pool.
    bool initWithPixels(const void* rgba, int w, int h, bool withStorage = true);
    void makeStorage() const;  // the texture bound
    // Uploads rows of the finished decode; with `all`, every row left.
    size_t uploadRows(size_t budgetBytes, bool all) const;
    struct Pending {
        std::shared_ptr<PictureDecoder::Job> job;
        int rowsDone = 0;
    };
    // Loading a pending texture changes what it shows, not what it is: allowed on a const texture.
    mutable std::unique_ptr<Pending> pending_;
    static unsigned long loadsWaitedFor_;  // main thread only, as every texture call
    GLuint name_ = 0;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    bool antiAlias_ = true;
    mutable bool opaque_ = false;
    mutable TexelCoverage coverage_;
    mutable bool hasStorage_ = false;
    // Made from a picture (not a render target): its storage may come from the storage pool and goes back
    // to it when the texture dies.
    bool picture_ = false;
    std::string path_;
};

}  // namespace engine
