#pragma once
// Shader programs by name. The standard programs are compiled while loading (a shader's first draw is
// dear on the software renderer), never on first use.
#include <string>

namespace engine {

class GLProgram;

class ShaderCache {
public:
    static constexpr const char* kPositionTextureColor = "ShaderPositionTextureColor";
    static constexpr const char* kPositionColor = "ShaderPositionColor";
    // Texture only, for quads whose colour is opaque white (the renderer picks it; same pixels, less work).
    static constexpr const char* kPositionTexture = "ShaderPositionTexture";

    static ShaderCache* getInstance();
    void loadDefaultPrograms();
    // After a context loss: rebuilds the standard programs and every cached program from its sources.
    void reloadDefaultPrograms();
    // The program cached under `name`, or null. The cache holds it.
    GLProgram* getProgram(const std::string& name) const;
    // Caches `program` under `name` (retained), replacing any earlier one.
    void addProgram(GLProgram* program, const std::string& name);
    void purge();

private:
    ShaderCache();
    struct State;
    State* state_;
};

}  // namespace engine
