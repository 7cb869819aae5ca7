#pragma once
// A node that owns an off-screen RGBA texture (a framebuffer object) and a display sprite showing it,
// centred on the node's position (the sprite is drawn flipped, as a framebuffer's rows run bottom-up).
// Draw into it between begin() and end(): nodes visited there are drawn in the texture's own space,
// points (0, 0) to (width, height).
//
// Render textures observe EngineNotifications::comeToBackground / EngineNotifications::comeToForeground to
// save and restore their pixels around a trip to the background; removing those observers opts out.
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {

class Image;
class Sprite;
class Texture2D;

class RenderTexture : public Node {
public:
    enum class PixelFormat { RGBA8888 };
    enum class DepthStencilFormat { None, Depth24Stencil8 };

    // An autoreleased render texture of width x height points, or null when the framebuffer cannot be made.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    virtual bool initWithWidthAndHeight(int width, int height, PixelFormat format, DepthStencilFormat depth);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Clears the whole texture to a colour (premultiplied values 0..1); may be called outside begin/end.
    void clear(float r, float g, float b, float a);

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const;
    // A new autoreleased image of the pixels, rows top to bottom (as an image file would have them).
    Image* newImage() const;
    // Reads the pixels into `pixels`, rows bottom-up as GL holds them (for counts that ignore the order).
    // The buffer is reused: it is only resized, never cleared, so a caller that keeps it pays no allocation.
    void readPixelsInto(std::vector<uint8_t>& pixels) const;
    // Writes the pixels as a PNG file; false (logged) on failure.
    bool saveToFile(const std::string& path) const;

    void visit(Renderer* renderer) override;

    // Before the host may take the GL context away (the GL view calls it at focus loss): every render
    // texture reads its pixels back. After a new context (the GL view calls it): each whose objects died
    // makes them again with those pixels. Observers of the background notifications or not.
    static void keepPixelsOfAll();
    static void contextRestoredForAll();

protected:
    RenderTexture();
    Sprite* sprite_ = nullptr;
    unsigned int framebuffer_ = 0;
    int pixelsWide_ = 0, pixelsHigh_ = 0;

private:
    bool makeFramebuffer();
    std::vector<uint8_t> readRows() const;
    void saveForBackground();
    void restoreFromBackground();
    // What begin() replaced, put back by end().
    int previousFramebuffer_ = 0;
    int previousViewport_[4] = {0, 0, 0, 0};
    bool drawing_ = false;
    // Pixels kept while the application is in the background, rows bottom-up as GL holds them.
    std::vector<uint8_t> backgroundPixels_;
    // The GL context the texture and framebuffer were made in.
    unsigned generation_ = 0;
};

}  // namespace engine
