/*
 * Turns a vertex and a fragment source into a linked GL program, taking a stored binary from
 * ProgramCache when it is accepted and compiling otherwise. On a fresh object Build leaves
 * program_ either at a linked program or at 0, and Use, Loc and the destructor work on that one
 * handle. A GL context must be current for Build and for destroying an object that holds a
 * program.
 */
#include "platform/sdl/render/ShaderProgram.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/sdl/render/ProgramCache.h"

namespace lw {

namespace {

#ifdef __EMSCRIPTEN__
// The sources are written for GLSL 3.30 core within what GLSL ES 3.00 has; WebGL 2 takes them with the ES
// version line and default precisions (a shader's own precision line still comes after these).
std::string ForWebGl(const char* source) {
    std::string text(source);
    const std::string desktop = "#version 330 core";
    // Only a source that starts with exactly this text is changed; a leading blank line would
    // leave it as it is.
    if (text.compare(0, desktop.size(), desktop) == 0)
        text.replace(0, desktop.size(),
                     "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                     "precision highp sampler2D;\nprecision highp sampler2DShadow;");
    return text;
}
#endif

GLuint Compile(GLenum type, const char* source, const char* name) {
    GLuint s = glCreateShader(type);
#ifdef __EMSCRIPTEN__
    // Must stay alive until glShaderSource has copied the text, since `source` points into it from
    // here on.
    const std::string es = ForWebGl(source);
    source = es.c_str();
#endif
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // Keeps at least one zeroed byte, so log.data() is a valid empty string when GL reports no
        // log.
        std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        Log::Error(std::string("Shader ") + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " failed to compile: " + log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(const char* name, const char* vs, const char* fs) {
    if (ProgramCache::active()) {
        program_ = glCreateProgram();
        if (ProgramCache::Load(name, vs, fs, program_)) return true;
        glDeleteProgram(program_);  // a refused binary is not worth building on
        program_ = 0;
    }
    GLuint v = Compile(GL_VERTEX_SHADER, vs, name);
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, name);
    // Both stages are compiled before this test, so one run logs the errors of both.
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return false;
    }
    program_ = glCreateProgram();
    // The hint takes effect at the next link, so it has to come before glLinkProgram.
    if (ProgramCache::active()) glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glAttachShader(program_, v);
    glAttachShader(program_, f);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        Log::Error(std::string("Shader ") + name + " failed to link: " + log);
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    ProgramCache::Store(name, vs, fs, program_);
    return true;
}

}  // namespace lw
