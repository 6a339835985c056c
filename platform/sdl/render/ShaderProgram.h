#pragma once
// A linked GLSL program and its uniform locations.
#include <string>

#include "platform/sdl/render/GlHeaders.h"

namespace lw {

class ShaderProgram {
  public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; on failure logs the compiler's message and returns false.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(program_); }
    GLint Loc(const char* uniform) const { return glGetUniformLocation(program_, uniform); }
    GLuint id() const { return program_; }

  private:
    GLuint program_ = 0;
};

// Sources of the renderer's programs (GLSL 3.30 core, kept within what GLSL ES 3.00 offers).
namespace shaders {
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kColorVertex;
extern const char* const kColorFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
}  // namespace shaders

}  // namespace lw
