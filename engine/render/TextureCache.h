#pragma once
// Textures by file: each file is decoded once per process.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();
    // The texture of a resource name or absolute path (decoded on first use), or null (logged) when the
    // file is missing or not a picture. The cache holds the texture; the pointer stays valid until purged.
    // The file is read and its header checked at once; its pixels are decoded on a worker thread and
    // arrive through uploadPending, or when the texture is first drawn (see Texture2D::createPending).
    Texture2D* addImage(const std::string& path);
    // Has the files of the pictures not cached yet read into the system's file cache in the background
    // (see FileReadAhead), so that addImage, a little later, does not wait for the disk.
    void readAhead(const std::vector<std::string>& paths) const;
    // Uploads the rows of finished decodes, up to `budgetBytes` in all (the director calls it once a frame,
    // after the frame's drawing, so that a scene built during a fade gets its pictures a slice at a time),
    // and readies the driver's storage of pictures still decoding. New storage, for rows or ahead of them,
    // comes to about three times the budget's bytes a call (at least one picture's); storage goes ahead of
    // the rows only while the pictures that have it and still wait for rows come to less than that (such a
    // picture is held twice, decoded and in the driver). Returns the bytes uploaded. Until then a texture
    // has no storage, so a picture waiting for its upload is held once, as decoded pixels.
    size_t uploadPending(size_t budgetBytes);
    // Whether any picture may still wait for its storage or its rows (one that was drawn, and so got them
    // all, counts until the next uploadPending).
    bool hasPendingUploads() const;
    // How many pictures may still wait (as hasPendingUploads counts them).
    size_t pendingUploadCount() const;
    // Writes out the log lines of the decodes that have finished (no GL: the director calls it every
    // frame, drawn or not, so that a broken picture is reported even if it is never drawn).
    void reportFinishedDecodes();
    // On: a picture that cannot be loaded (missing, empty, damaged) gets a stand-in texture, plain opaque
    // grey, of the size its header gives or else 64 x 64, so whatever is built of it still works (the file's
    // one log line says why). Off (the default): addImage gives null for it.
    void setStandInsForBrokenPictures(bool on) { standIns_ = on; }
    // Where the picture's own header cannot tell, this may (true, with the size in pixels): the game knows
    // where a twin of the same picture lies.
    using SizeHint = std::function<bool(const std::string& path, int& width, int& height)>;
    void setStandInSizeHint(SizeHint hint) { sizeHint_ = std::move(hint); }
    // Off: addImage decodes at once, as before any worker existed (tests of the decoders' log lines).
    void setDecodeInBackground(bool on) { background_ = on; }
    Texture2D* textureForKey(const std::string& path) const;
    void removeTextureForKey(const std::string& path);
    void removeAllTextures();
    // Lets go of every texture that nothing but the cache holds (no sprite, frame or batch retains it).
    // A texture preloaded for a scene to come must be retained by whoever preloaded it to survive.
    void removeUnusedTextures();
    // The same a share at a time: lets go of unused textures until `budgetBytes` of them have gone (at
    // least one); false once no unused texture is left. The director calls it once a frame after a scene
    // change, once the old scene is gone: the driver frees each texture's storage, and a whole scene's at
    // once made one long frame.
    bool removeUnusedTextures(size_t budgetBytes);
    // After the GL context was lost and recreated: every cached texture is loaded again from its file,
    // then every reload listener is called (textures made from no file, such as a label's, redraw there).
    void reloadAllTextures();
    // `owner` identifies the listener (weak: remove it before the owner dies); one listener per owner.
    void addReloadListener(const void* owner, std::function<void()> listener);
    void removeReloadListener(const void* owner);
    // Sum of the cached textures' GPU memory, in bytes.
    size_t getTotalMemoryBytes() const;

private:
    TextureCache();
    void forgetPending(Texture2D* texture);
    Texture2D* standIn(const std::string& key, const std::string& path, int width, int height);
    struct State;
    State* state_;
    bool background_ = true;
    bool standIns_ = false;
    SizeHint sizeHint_;
};

}  // namespace engine
