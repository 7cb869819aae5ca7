#pragma once
// The sources of the standard programs, written once: one vertex and one fragment source whose vertex
// colour and texture inputs are each switched on by a define, so the three programs (colour and texture,
// colour only, texture only) cannot drift apart.
namespace engine {

class StandardShaders {
public:
    enum Input { kColor = 1, kTexture = 2 };

    // The sources for a program reading the inputs in `inputs` (kColor, kTexture or both); built once,
    // valid for the life of the process.
    static const char* vertexSource(int inputs);
    static const char* fragmentSource(int inputs);
};

}  // namespace engine
